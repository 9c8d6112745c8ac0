/*
 * Draws one quest as a row and turns a touch on a complete row into a claim. SetAttribute is the
 * way in: it finds the widgets, keeps a copy of the quest, works out isComplete and has SetButton
 * colour the row and open it to touches. OnTouchIn relies on that flag and that copy, so a touch
 * before SetAttribute does nothing. A claim pays first, then moves the quest on, reports it and
 * rebuilds the panel last.
 */
#include "ui/widgets/QuestItemController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/GameCameras.h"
#include "core/Master.h"
#include "platform/base/Saturating.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "ui/panels/QuestPanelController.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerMenu.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(QuestItemController);

namespace {

void RebuildQuestPanel() {
  if (auto* quests = PanelOfMenu<QuestPanelController>(UIControllerMenu::Quests)) {
    quests->SetListQuest();
  }
}

}  // namespace

void QuestItemController::Awake() {
  On("OnTouchIn", [this](const Message&) { OnTouchIn(); });
}

void QuestItemController::FindWidgets() {
  GameObject* row = &Object();
  bgTexture = Master::GetComponentOfChild<TextureWidget>(row, "BG");
  iconTexture = Master::GetComponentOfChild<TextureWidget>(row, "Icon");
  questNameLabel = Master::GetComponentOfChild<Label>(row, "QuestName");
  progressSlider = Master::GetComponentOfChild<Slider>(row, "ProgressBar");
  progressValueLabel = Master::GetComponentOfChild<Label>(row, "ProgressValue");
  starValueLabel = Master::GetComponentOfChild<Label>(row, "StarValueLabel");
  gemValueLabel = Master::GetComponentOfChild<Label>(row, "GemValueLabel");
}

void QuestItemController::SetAttribute(const QuestDataController::QuestData& quest) {
  FindWidgets();
  questData = quest;
  const int progress = quest.CurrentProgressValue;
  const int required = quest.RequireValue.Value;
  // Reaching the requirement is enough: 10 of 10 is complete, 9 of 10 is not. A counter past it,
  // say 12 of 10, is complete too and is written as it stands, "12/10".
  isComplete = required <= progress;
  if (iconTexture) iconTexture->texture = kIconFolder + quest.QuestID;
  SetText(questNameLabel, quest.QuestName);
  if (progressSlider) {
    // The casts come before the division: 3 / 10 in whole numbers would give 0 instead of 0.3.
    progressSlider->SetValue(static_cast<float>(progress) / static_cast<float>(required));
  }
  SetText(progressValueLabel, std::to_string(progress) + "/" + std::to_string(required));
  SetText(starValueLabel, std::to_string(quest.Reward.Star));
  SetText(gemValueLabel, std::to_string(quest.Reward.Gem));
  SetButton();
}

void QuestItemController::SetButton() {
  if (bgTexture) bgTexture->SetColor(isComplete ? kCompleteColor : kIncompleteColor);
  // The row's own box, the size of its plate, takes the touch that claims it.
  if (auto* area = Object().GetComponent<Collider>()) area->SetEnabled(isComplete);
  if (GameObject* hint = Master::GetChildByName(&Object(), "ClaimHint"))
    hint->SetActive(isComplete);
}

bool QuestItemController::PointerOnVisibleRow() const {
  const Camera* camera = GameCameras::Screen(GetEngine());
  if (!camera || !bgTexture) return true;  // nothing clips a row without its background
  return bgTexture->ContainsScreenPoint(*camera, GetEngine().GetInput().PointerPosition());
}

void QuestItemController::OnTouchIn() {
  QuestDataController* quests = QuestDataController::Registered();
  // The checks come before any change, so a touch refused for its place leaves the flag set and
  // the row can still be claimed.
  if (!isComplete || !quests || !PointerOnVisibleRow()) return;
  isComplete = false;  // one claim for one completion, however the touch arrives
  PayReward();
  quests->IncreaseStep(questData.QuestID);
  quests->LoadQuestData();
  // Read from the row's own copy, which the reload above does not replace, so the event and the
  // dialog tell the amounts PayReward used and not those of the next step.
  const int gems = questData.Reward.Gem;
  const int stars = questData.Reward.Star;
  GetEngine().Events().Emit(
      "quest_claimed",
      {{"quest", questData.QuestID}, {"gems", std::int64_t{gems}}, {"stars", std::int64_t{stars}}});
  if (UIController* screen = Screens::UI.Get()) {
    screen->ShowDialog(UIController::Dialog::ListDialogs::GotRewardDialog, kRewardDialogSeconds,
                       {std::to_string(gems), std::to_string(stars)}, nullptr, nullptr,
                       DialogController::ShowDialogType::FromTop, true, false, true);
  }
  RebuildQuestPanel();  // this row goes with the others
}

void QuestItemController::PayReward() const {
  StatsController* stats = Profile::Stats.Get();
  if (!stats) return;
  // The sum saturates, so a balance near the top of its range stops there instead of overflowing.
  stats->Gem(SaturatingAdd(stats->Gem(), questData.Reward.Gem));
  stats->Star(SaturatingAdd(stats->Star(), questData.Reward.Star));
}

}  // namespace lanehold
