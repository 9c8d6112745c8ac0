/*
 * Runs the home panel's level map, its audio switches, quest alert and free reward button. Awake
 * finds the descendants and subscribes to messages; the "OnOpen" message then refreshes everything
 * from the profile and the tables, and may come more than once. Filling the map can start a spring
 * towards the next level's slot. Update watches the map's position and ends a spring that carries
 * it past either end.
 */
#include "ui/panels/HomePanelController.h"

#include <optional>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/QuestDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/FreeRewardController.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerMenu.h"
#include "ui/widgets/AudioSwitches.h"
#include "ui/widgets/LevelButton.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(HomePanelController);

namespace {

constexpr const char* kLevelButtonTemplate = "UI/LevelButton";
constexpr float kFreeRewardDialogSeconds = 0.4f;

// The variable exists only for its initialiser, which registers the reset at program start. The
// reset empties the static instance, so it does not carry over once the engine resets class state.
[[maybe_unused]] const bool kInstanceReset =
    Engine::AddClassStateReset([] { HomePanelController::instance = {}; });

// The level a slot stands for: its name is the level number.
std::optional<int> LevelOfSlot(const GameObject& slot) {
  // A slot named "12" stands for level 12. "0", a negative number or a name that is no number
  // gives nothing, and SetLevelButton logs and skips that slot.
  const auto level = ParseInt(slot.Name());
  return level && *level >= 1 ? level : std::nullopt;
}

}  // namespace

void HomePanelController::Awake() {
  instance = RefAs<HomePanelController>();
  GameObject* panel = &Object();
  levelButtons = RefOf(Master::GetChildByName(panel, "LevelButtons"));
  levelSelectPanel = RefOf(Master::GetChildByName(panel, "LevelSelect"));
  soundTexture = Master::GetComponentOfChild<TextureWidget>(panel, "Sound");
  musicTexture = Master::GetComponentOfChild<TextureWidget>(panel, "Music");
  alertQuestCompleteIcon = RefOf(Master::GetChildByName(panel, "AlertQuestCompleteIcon"));
  // Only reported: the methods that use these two check them again, so a panel without a map still
  // has its other buttons.
  if (!levelButtons || !levelSelectPanel) {
    Log::Error("level map \"" + panel->Name() +
               "\": expected the descendants \"LevelSelect\" and \"LevelButtons\"");
  }
  ListenToButtons();
}

void HomePanelController::ListenToButtons() {
  On("OnOpen", [this](const Message&) { OnOpen(); });
  On("ToggleAudioSettingButton_OnClick", [this](const Message& message) {
    const auto* button = message.PayloadAs<Ref<GameObject>>();
    if (button && *button) ToggleAudioSettingButton_OnClick(**button);
  });
  On("FreeRewardButton_OnClick", [this](const Message&) { FreeRewardButton_OnClick(); });
}

void HomePanelController::OnOpen() {
  SetSettings();
  SetLevelButton();
  CheckAlertQuestComplete();
  OfferTutorials();
}

// Starts at most one tutorial per opening, in order of priority: building a unit, upgrading, free
// reward. The first one that reports a start ends the search.
void HomePanelController::OfferTutorials() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!tutorial || tutorial->CheckAndStartTutorial(TutorialsIndex::BuildUnitInGameplay)) return;
  const StatsController* stats = Profile::Stats.Get();
  // The stars are compared first, so the upgrade tutorial is not even asked for while the player
  // holds too few. In that case the free reward is tried next.
  if (stats && stats->Star() >= TutorialController::kStarsForUpgradeTutorial &&
      tutorial->CheckAndStartTutorial(TutorialsIndex::UpgradeStatsOfUnit)) {
    return;
  }
  // Offered only when no waiting time is left, as the tutorial leads to a reward that must be
  // ready to take.
  if (FreeRewardController::TimeRemainingFreeReward(GetEngine()) == 0) {
    tutorial->CheckAndStartTutorial(TutorialsIndex::GetFreeReward);
  }
}

void HomePanelController::SetSettings() {
  ShowAudioCrosses(soundTexture, musicTexture);
}

void HomePanelController::SetLevelButton() {
  const LevelDataController* levels = Tables::LevelData.Get();
  const auto blueprint = Master::GetGameObjectInPrefabs(kLevelButtonTemplate);
  if (!levelButtons || !levels || !blueprint) return;
  // The level after the last one recorded: with lastLevel 7 the slot named "8" is the one to glide
  // to.
  const int next = levels->lastLevel + 1;
  // Stays 0 when no slot carries the next number, and a glide then heads for the start of the map.
  float nextX = 0;
  for (const auto& slot : levelButtons->Children()) {
    if (slot->IsDestroyed()) continue;
    const auto level = LevelOfSlot(*slot);
    if (!level) {
      Log::Error("level map: the slot \"" + slot->Name() + "\" is named by no level number");
      continue;
    }
    // On a repeated opening the slot still holds the button of the previous one. It is destroyed
    // immediately, so the slot does not hold two when the new button is made.
    if (GameObject* earlier = slot->Child(0)) GetEngine().DestroyImmediate(earlier->SelfRef());
    const Ref<GameObject> button = GetEngine().Instantiate(*blueprint, slot.get());
    button->SetName("LevelSelect_" + std::to_string(*level));
    if (auto* levelButton = button->GetComponent<LevelButton>()) levelButton->SetAttribute(*level);
    // Slots are matched by number, not by their order among the children, so they may be arranged
    // freely.
    if (*level == next) nextX = slot->LocalPosition().x;
  }
  Log::Info(std::to_string(levels->lastLevel) + " | " + FormatFloat(nextX));
  // Below this many levels the map is left where it is.
  if (levels->lastLevel >= kLevelsBeforeGlide) GlideToSlot(nextX);
}

void HomePanelController::GlideToSlot(float slotX) {
  if (ScrollView* mover = levelSelectPanel ? levelSelectPanel->GetComponent<ScrollView>() : nullptr)
    mover->SpringTo({-slotX, 0}, kGlideStrength);
}

void HomePanelController::Update() {
  KeepMapInRange();
}

void HomePanelController::KeepMapInRange() {
  GameObject* map = levelSelectPanel.Get();
  if (!map) return;
  const float x = map->LocalPosition().x;
  // The map may lie anywhere from kMapScrollEnd up to 0, both included. At x 30 it is past the
  // start and goes back to 0; below kMapScrollEnd it goes back to that value.
  if (x <= 0 && x >= kMapScrollEnd) return;
  const bool pastStart = x > 0;
  map->SetLocalPosition({pastStart ? 0 : kMapScrollEnd, 0});
  // A spring whose target lies out of range would otherwise pull the map out again on the
  // following frames. GlideToSlot does not limit its target, so it relies on this.
  if (auto* mover = map->GetComponent<ScrollView>()) mover->StopSpring();
  // The position was set directly, so the clip offset has to be set to match. It has its own end
  // value, apart from that of the position.
  if (auto* clip = map->GetComponent<Panel>())
    clip->clipOffset = {pastStart ? 0 : kMapScrollEndClip, 0};
}

void HomePanelController::CheckAlertQuestComplete() {
  // Sets the icon both ways, so it also disappears at the next check after the last finished quest
  // has been claimed.
  if (alertQuestCompleteIcon) alertQuestCompleteIcon->SetActive(HasQuestToClaim());
}

bool HomePanelController::HasQuestToClaim() {
  // Without a registered quest controller there is nothing to claim, and the icon stays hidden.
  QuestDataController* quests = QuestDataController::Registered();
  return quests && quests->isHaveQuestComplete();
}

void HomePanelController::ToggleAudioSettingButton_OnClick(GameObject& button) {
  ToggleAudioSwitch(button, {"Sound", "Music"});
  // Redraws the crosses after the toggle, so they show the new setting.
  SetSettings();
}

void HomePanelController::FreeRewardButton_OnClick() {
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    // Moves the free reward tutorial on before the dialog opens. Without a tutorial controller the
    // button still opens the dialog.
    tutorial->CheckAndContinueNextStepTutorial(TutorialsIndex::GetFreeReward, -1);
  }
  Master::PlaySoundButtonClick();
  if (UIControllerMenu* menu = Screens::UIMenu.Get()) {
    menu->ShowDialog(UIController::Dialog::ListDialogs::FreeRewardDialog, kFreeRewardDialogSeconds,
                     {}, nullptr, nullptr, DialogController::ShowDialogType::FromTop, true, false,
                     true);
  }
}

// Gives the same answer as IsActionAvailable without arguments, which fixes the values passed to
// the longer overload.
bool HomePanelController::IsAvailableToShow() {
  return IsActionAvailable();
}

bool HomePanelController::IsActionAvailable() {
  return IsActionAvailable(GetEngine(), "rewarded_video", 120, true);
}

}  // namespace lanehold
