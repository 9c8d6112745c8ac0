/*
 * Sets up one map button for a level number and decides what a touch on it does. SetAttribute
 * compares the number with the last completed level and the size of the table, keeps the outcome
 * in isActive and dresses the button to match. A click relies on that stored flag, so SetAttribute
 * has to run again for the button to follow new progress. An open level then has to pass the
 * energy check before the curtain starts.
 */
#include "ui/widgets/LevelButton.h"

#include <algorithm>
#include <string>

#include "core/HintToast.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerMenu.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LevelButton);

namespace {

constexpr float kCurtainSeconds = 0.6f;
constexpr float kCurtainHold = 0.2f;
constexpr float kEnergyDialogSeconds = 0.3f;
constexpr const char* kGoToLevel = "GoToLevel";

}  // namespace

void LevelButton::Awake() {
  On("onClick", [this](const Message&) { onClick(); });
}

std::string LevelButton::StarTextureOf(bool completed, int starsEarned) {
  if (!completed) return std::string(kStarsFolder) + "0";
  // A completed level shows at least one star (a record of 0 included), and at most three.
  return std::string(kStarsFolder) + std::to_string(std::clamp(starsEarned, 1, 3));
}

void LevelButton::SetAttribute(int level) {
  levelIndex = level;
  GameObject* self = &Object();
  bgTexture = Master::GetComponentOfChild<TextureWidget>(self, "BG");
  starTexture = Master::GetComponentOfChild<TextureWidget>(self, "Star");
  levelIndexLabel = Master::GetComponentOfChild<Label>(self, "LevelIndex");
  if (levelIndexLabel) levelIndexLabel->text = std::to_string(level);
  const LevelDataController* levels = Tables::LevelData.Get();
  const int lastLevel = levels ? levels->lastLevel : 0;
  const bool inTable = levels && level <= levels->totalLevel;
  // With lastLevel 4 and totalLevel 10, levels 1 to 5 are open, 6 to 10 locked and 11 beyond the
  // table. Once level 10 is won, 11 would pass the second test, and inTable keeps it shut.
  isActive = inTable && level <= lastLevel + 1;
  if (bgTexture) bgTexture->texture = isActive ? kActiveBackground : kInactiveBackground;
  const bool completed = isActive && level <= lastLevel;
  if (starTexture) {
    // The table is dereferenced only for a completed level, which implies isActive and therefore a
    // table that exists.
    starTexture->texture = StarTextureOf(completed, completed ? levels->GetStarAtLevel(level) : 0);
    starTexture->Object().SetActive(isActive);
  }
  if (isActive) return;
  // A locked level of the table stays on its stone behind its lock and says what opens it; a slot
  // beyond the table has no level to play and is hidden.
  self->SetName(kLockedName + std::to_string(level));
  if (levelIndexLabel) levelIndexLabel->Object().SetActive(false);
  if (inTable) return;
  MakeUntouchable(*self);
  self->SetActive(false);
}

void LevelButton::MakeUntouchable(GameObject& object) {
  for (const auto& component : object.Components()) {
    if (dynamic_cast<Button*>(component.get()) || dynamic_cast<Collider*>(component.get())) {
      // Disabled as well as destroyed, so the component is already off whenever its removal takes
      // effect.
      component->SetEnabled(false);
      GetEngine().DestroyComponent(component->SelfRef());
    }
    if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->raycastTarget = false;
  }
  for (const auto& child : object.Children()) MakeUntouchable(*child);
}

void LevelButton::onClick() {
  Master::PlaySoundButtonClick();
  if (!isActive) {
    const LevelDataController* levels = Tables::LevelData.Get();
    // With lastLevel 4, a touch on level 7 names level 5, the next one to win; without a table it
    // names level 1.
    const int open = levels ? levels->lastLevel + 1 : 1;
    HintToast::Show(GetEngine(), "level_locked", {{"level", std::to_string(open)}});
    return;
  }
  const StatsController* stats = Profile::Stats.Get();
  // Energy is only tested here, not spent. For level 7 the dialog receives "GoToLevel" and "7",
  // the place to go on to.
  if (stats && stats->Energy() <= 0) {
    if (UIControllerMenu* menu = Screens::UIMenu.Get()) {
      menu->ShowDialog(UIController::Dialog::ListDialogs::FillEnergyDialog, kEnergyDialogSeconds,
                       {kGoToLevel, std::to_string(levelIndex)}, nullptr, nullptr,
                       DialogController::ShowDialogType::FromTop, true, false, true);
    }
    return;
  }
  UIController* screen = Screens::UI.Get();
  if (!screen) return;
  // Placed after the checks above, so a click on a locked level or without energy does not move
  // the tutorial on.
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndContinueNextStepTutorial(TutorialsIndex::BuildUnitInGameplay, 1);
  }
  Engine& engine = GetEngine();
  const int level = levelIndex;
  screen->Transition(
      [&engine, level] {
        // The level is written before the scene is loaded, so it is in place when the battle
        // starts.
        if (LevelDataController* levels = Tables::LevelData.Get()) levels->currentLevel = level;
        engine.LoadScene("Play");
      },
      nullptr, kCurtainSeconds, kCurtainHold);
}

}  // namespace lanehold
