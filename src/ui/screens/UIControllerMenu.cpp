/*
 * Drives the main menu from button messages and a per-frame refresh. A panel button leads to
 * OpenPanel, which records the requested index at once, and then to SwitchPanel, which hides the
 * old panel and shows the new one. On start the switch runs directly; after a click it runs from a
 * callback given to the curtain transition. The balances are read afresh from the profile's stats
 * on each update, so nothing has to notify the menu when they change.
 */
#include "ui/screens/UIControllerMenu.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"
#include "ui/screens/Screens.h"
#include "ui/widgets/CountdownText.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UIControllerMenu);

namespace {

constexpr float kCurtainSeconds = 0.6f;
constexpr float kCurtainHold = 0.2f;
constexpr float kEnergyDialogSeconds = 0.4f;

// The clicked button's object, the payload of the buttons' messages.
GameObject* ClickedButton(const Message& message) {
  // A message without this payload, or with an empty reference, gives nullptr, and the listener
  // then ignores the click.
  const auto* button = message.PayloadAs<Ref<GameObject>>();
  return button ? button->Get() : nullptr;
}

}  // namespace

void UIControllerMenu::DescribeFields(FieldList<UIControllerMenu>& fields) {
  fields.Add("panels", &UIControllerMenu::panels);
}

void UIControllerMenu::AssignObject() {
  GameObject* root = uiRoot.Get();
  // These links are made by child name, so a child renamed in the scene has to be renamed here
  // too.
  starLabel = Master::GetComponentOfChild<Label>(root, "StarLabel");
  gemLabel = Master::GetComponentOfChild<Label>(root, "GemLabel");
  energyLabel = Master::GetComponentOfChild<Label>(root, "EnergyLabel");
  backButton = RefOf(Master::GetChildByName(root, "BackButton"));
  titlePanel = Master::GetComponentOfChild<Label>(root, "TitleUpperBar");
  timeCountdownEnergyLabel = Master::GetComponentOfChild<Label>(root, "TimeCountdownEnergy");
  plusEnergyButton = RefOf(Master::GetChildByName(root, "PlusEnergyButton"));
}

void UIControllerMenu::OnAwake() {
  Master::RegisterIfEmpty<UIController>(Screens::UI, *this);
  Screens::UIMenu = RefAs<UIControllerMenu>();
  // The menu takes its own slot in Screens, which PanelOfMenu reads, and empties the battle's, so
  // a lookup there no longer finds an earlier battle screen.
  Screens::UIGameplay = {};
  // A wrong count is only logged and the menu carries on, which is why OpenPanel and SwitchPanel
  // test an index before using it.
  if (panels.size() != titleOfPanel.size()) {
    Log::Error(
        "main menu: expected six panels (map, units, skills, quests, shop, library), "
        "found " +
        std::to_string(panels.size()));
  }
  ListenToButtons();
}

void UIControllerMenu::ListenToButtons() {
  On("OpenPanel_OnClick", [this](const Message& message) {
    if (GameObject* button = ClickedButton(message)) OpenPanel_OnClick(*button);
  });
  On("GoToShopButton_OnClick", [this](const Message&) { GoToShopButton_OnClick(); });
  On("FillFullEnergyButton_OnClick", [this](const Message&) { FillFullEnergyButton_OnClick(); });
}

void UIControllerMenu::OnStart() {
  // Returns the clock to normal speed, whatever scale was in force before the menu started.
  GetEngine().GetClock().SetTimeScale(1);
  for (const auto& panel : panels) {
    if (panel) panel->SetActive(true);
  }
  // The panel asked for is good for one visit: it is read first and then reset, so a value of 1
  // opens Units this time and the next menu opens on the map. Without a transition the switch
  // finishes inside this call, leaving one of the panels activated above visible.
  OpenPanel(Master::defaultPanelMenu, "", false);
  Master::defaultPanelMenu = 0;
  if (Master::Audio) Master::Audio->PlayBackgroundMusic("bg_menu", 1, false);
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::UpgradeUnitInGameplay);
  }
}

void UIControllerMenu::OnDestroy() {
  StopMenuTutorials();
  UIController::OnDestroy();
}

void UIControllerMenu::StopMenuTutorials() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!tutorial) return;
  tutorial->StopTutorial(TutorialsIndex::UpgradeStatsOfUnit);
  tutorial->StopTutorial(TutorialsIndex::GetFreeReward);
}

void UIControllerMenu::OnUpdate() {
  ShowBalances();
}

void UIControllerMenu::ShowBalances() {
  const StatsController* stats = Profile::Stats.Get();
  if (!stats) return;
  SetText(starLabel, std::to_string(stats->Star()));
  SetText(gemLabel, std::to_string(stats->Gem()));
  SetText(energyLabel, std::to_string(stats->Energy()) + "/" + std::to_string(stats->MaxEnergy()));
  // With 3 of 5 points the label reads "3/5" and the countdown and plus button show; at 5 of 5, or
  // above the maximum, both are hidden and the countdown text is no longer updated.
  const bool missing = stats->Energy() < stats->MaxEnergy();
  if (timeCountdownEnergyLabel) timeCountdownEnergyLabel->Object().SetActive(missing);
  if (plusEnergyButton) plusEnergyButton->SetActive(missing);
  if (missing)
    SetText(timeCountdownEnergyLabel, CountdownText(stats->timeRemainingCountdownEnergy));
}

// The names compared here must match the button objects in the scene; a button with another name
// plays the click and opens nothing.
void UIControllerMenu::OpenPanel_OnClick(GameObject& button) {
  Master::PlaySoundButtonClick();
  const std::string& name = button.Name();
  if (name == "UnitButton") {
    AdvanceUpgradeTutorial();
    OpenPanel(Units, "", true);
  } else if (name == "SkillButton") {
    OpenPanel(Skills, "", true);
  } else if (name == "QuestButton") {
    OpenPanel(Quests, "", true);
  } else if (name == "ShopButton") {
    OpenPanel(Shop, "", true);
  } else if (name == "LibraryButton") {
    OpenPanel(Library, "", true);
  } else if (name == "BackButton") {
    // This tests the panel last requested, not the one still visible behind the curtain: Back from
    // Shop (4) sets currentPanel to 0 before the map appears.
    if (currentPanel == Home) {
      GoToFirstMenu();
    } else {
      OpenPanel(Home, "", true);
    }
  }
}

void UIControllerMenu::GoToShopButton_OnClick() {
  Master::PlaySoundButtonClick();
  OpenPanel(Shop, "Shop", true);
}

void UIControllerMenu::FillFullEnergyButton_OnClick() {
  Master::PlaySoundButtonClick();
  ShowDialog(Dialog::ListDialogs::FillEnergyDialog, kEnergyDialogSeconds, {}, nullptr, nullptr,
             DialogController::ShowDialogType::FromTop, true, false, true);
}

void UIControllerMenu::OpenPanel(int requested, const std::string& titlePanelStr,
                                 bool isTransition) {
  // The range tests come before the indexing. With six panels, 0 to 5 are accepted if their
  // reference is set, while -1, 6 or an empty slot fall back to Home.
  const bool known = requested >= 0 && static_cast<std::size_t>(requested) < panels.size() &&
                     panels[static_cast<std::size_t>(requested)];
  // A scene short of panels was reported when the menu woke.
  if (!known && panels.size() == titleOfPanel.size()) {
    Log::Error("main menu: there is no panel " + std::to_string(requested) + "; the map shows");
  }
  const int index = known ? requested : Home;
  currentPanel = index;
  if (!isTransition) {
    SwitchPanel(index, titlePanelStr);
    return;
  }
  // The callback can run after this call has returned, so it holds a reference it can test in case
  // the menu is gone by then, and its own copies of the index and title.
  const Ref<UIControllerMenu> self = RefAs<UIControllerMenu>();
  Transition(
      [self, index, titlePanelStr] {
        if (self) self->SwitchPanel(index, titlePanelStr);
      },
      nullptr, kCurtainSeconds, kCurtainHold);
}

void UIControllerMenu::SwitchPanel(int index, const std::string& title) {
  const auto shown = static_cast<std::size_t>(index);
  // The fallback to Home is not checked by OpenPanel, so Home itself may be absent. Returning
  // before the loop leaves the panels as they were.
  if (shown >= panels.size() || !panels[shown]) return;  // a scene without its panels
  for (const auto& panel : panels) {
    if (panel) panel->SetActive(false);
  }
  panels[shown]->SetActive(true);
  // Sent after activation, so the panel handles "OnOpen" while already active.
  panels[shown]->SendMessage("OnOpen");
  const auto ownTitle = titleOfPanel.find(index);
  const std::string name = ownTitle != titleOfPanel.end() ? ownTitle->second : std::string();
  // A title passed in replaces only the text on the bar; the event below carries the panel's own
  // name either way.
  SetText(titlePanel, title.empty() ? name : title);
  GetEngine().Events().Emit("panel", {{"name", name}});
}

void UIControllerMenu::AdvanceUpgradeTutorial() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (tutorial && tutorial->IsRunning(TutorialsIndex::UpgradeStatsOfUnit)) {
    tutorial->GoToNextStep(-1);
  }
}

void UIControllerMenu::GoToFirstMenu() {
  AdvanceUpgradeTutorial();
  Engine& engine = GetEngine();
  // The callback captures the engine and not the menu, so it does not depend on this component
  // still existing.
  Transition([&engine] { engine.LoadScene("FirstMenu"); }, nullptr, kCurtainSeconds, kCurtainHold);
}

}  // namespace lanehold
