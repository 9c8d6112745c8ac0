#pragma once

#include "data/QuestDataController.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Label;
class Slider;
class TextureWidget;

// One row of the quest panel (the template "UI/QuestItem"): the quest's icon and name, its
// progress as a bar and as "counter/requirement", and the stars and gems it pays. A complete row
// is blue and can be touched; touching it claims the reward: the gems and stars are paid, the
// quest moves to its next step, the reward dialog shows what was paid and the panel is rebuilt
// with the next step's values. An incomplete row is grey and cannot be touched.
class QuestItemController : public Component {
 public:
  static constexpr Color kCompleteColor{60 / 255.0f, 115 / 255.0f, 158 / 255.0f, 1};
  static constexpr Color kIncompleteColor{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1};
  static constexpr const char* kIconFolder = "Textures/Quests/quest_icon_";
  static constexpr float kRewardDialogSeconds = 0.5f;

  QuestDataController::QuestData questData;
  Ref<TextureWidget> bgTexture;
  Ref<TextureWidget> iconTexture;
  Ref<Label> questNameLabel;
  Ref<Slider> progressSlider;
  Ref<Label> progressValueLabel;
  Ref<Label> starValueLabel;
  Ref<Label> gemValueLabel;
  bool isComplete = false;

  // Shows the quest (as the table loaded it, scaled to its step).
  void SetAttribute(const QuestDataController::QuestData& quest);
  // Colours the row and lets it be touched exactly while the quest is complete.
  void SetButton();
  // The claim, when the row is complete and the touch fell on the row where it shows.
  void OnTouchIn();

 protected:
  void Awake() override;

 private:
  void FindWidgets();
  // Whether the pointer lies on the row's visible part: a row scrolled out of its list's view
  // still has its touch area behind the screen's other widgets.
  bool PointerOnVisibleRow() const;
  void PayReward() const;
};

}  // namespace lanehold
