/*
 * Shows the number of one chosen level and, on go, makes it the current level and loads the "Play"
 * scene behind a curtain. RefusedArguments and OnOpen rest on the same argument check, so a caller
 * that asks first gets the answer the dialog itself will act on. The two buttons share closing_:
 * whichever is taken first shuts out the other. The go path has a fixed order: slide out, set the
 * level, start the curtain, load the scene.
 */
#include "ui/dialogs/LevelSelectDialog.h"

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LevelSelectDialog);

namespace {

constexpr float kCurtainSeconds = 0.6f;
constexpr float kCurtainHold = 0.2f;

int LevelCount() {
  // Without a level table the count is 0, so LevelOf refuses every number.
  return Tables::LevelData ? Tables::LevelData->totalLevel : 0;
}

// The level the arguments name: their only one, a level of the table.
std::optional<int> LevelOf(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return std::nullopt;
  const auto level = ParseInt(arguments.front());
  // With 40 levels "1" and "40" pass, while "0", "41" and text that gives no number are refused.
  if (!level || *level < 1 || *level > LevelCount()) return std::nullopt;
  return level;
}

}  // namespace

void LevelSelectDialog::AssignObjects() {
  levelTitleLabel = Master::GetComponentOfChild<Label>(&Object(), "Title");
}

void LevelSelectDialog::OnAwake() {
  On("GoButton_OnClick", [this](const Message&) { GoButton_OnClick(); });
  On("CloseButton_OnClick", [this](const Message&) { CloseButton_OnClick(); });
}

std::optional<std::string> LevelSelectDialog::RefusedArguments(
    const std::vector<std::string>& arguments) {
  if (LevelOf(arguments)) return std::nullopt;
  return "one level number from 1 to " + std::to_string(LevelCount());
}

void LevelSelectDialog::OnOpen(const std::vector<std::string>& arguments,
                               std::function<void()> closeAction) {
  DialogController::OnOpen(arguments, std::move(closeAction));
  const auto level = LevelOf(arguments);
  levelIndex = level.value_or(1);
  if (!level) {
    // The dereference holds because RefusedArguments returns a text exactly when LevelOf finds no
    // level, which is the case here.
    Log::Error("level select dialog: expected " + *RefusedArguments(arguments) +
               " as its argument; it shows level 1");
  }
  if (levelTitleLabel) levelTitleLabel->text = "Level " + std::to_string(levelIndex);
}

void LevelSelectDialog::GoButton_OnClick() {
  UIController* screen = Screens::UI.Get();
  // The screen is checked before closing_ is set, so a tap that finds no screen leaves the dialog
  // usable.
  if (closing_ || !screen) return;
  closing_ = true;
  Master::PlaySoundButtonClick();
  Engine& engine = GetEngine();
  // The closing action runs later, so it gets copies of the level and the screen reference and
  // does not need the dialog to be alive by then.
  const int level = levelIndex;
  const Ref<UIController> curtainOwner = Screens::UI;
  screen->CloseDialog(
      &Object(), kCloseSeconds,
      [&engine, level, curtainOwner] {
        // The level is set before the transition starts, so it is in place when the "Play" scene
        // loads.
        if (LevelDataController* levels = Tables::LevelData.Get()) levels->currentLevel = level;
        if (!curtainOwner) return;
        curtainOwner->Transition([&engine] { engine.LoadScene("Play"); }, nullptr, kCurtainSeconds,
                                 kCurtainHold);
      },
      CloseDialogType::ToTop, true, false, true);
}

void LevelSelectDialog::CloseButton_OnClick() {
  if (closing_) return;
  closing_ = true;
  Master::PlaySoundButtonClick();
  Close();
}

}  // namespace lanehold
