#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/EnemyDataController.h"
#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class GameObject;
class Label;
class Slider;
class TextureWidget;

// The information of one zombie kind (its id is the first argument): its card slides in alone,
// then moves aside while its name, its four stats as bars and its ability fade in beside it. A
// bar is full for the kind of the table that is strongest in that stat. Opened from the battle
// (a second argument, "Gameplay"), it pauses the battle while it shows and resumes it once closed.
class EnemyInfoDialog : public DialogController {
 public:
  static constexpr float kSidesSeconds = 0.4f;
  // The second argument of the battle's new-enemy button.
  static constexpr const char* kInBattle = "Gameplay";

  std::string enemyID;
  EnemyDataController::EnemyData enemyData;  // the table's row, unscaled
  Ref<GameObject> enemyCard;
  Ref<GameObject> enemyInfo;
  Ref<TextureWidget> card;
  Ref<Label> enemyName;
  Ref<Slider> healthValueSlider;
  Ref<Slider> damageValueSlider;
  Ref<Slider> moveSpeedValueSlider;
  Ref<Slider> attackSpeedValueSlider;
  Ref<Label> ability;
  std::array<Ref<GameObject>, 2> pos;  // where the card and the information slide to
  bool isOpenInGameplay = false;

  // What the dialog expects when it cannot show `arguments` (a kind of the enemy table, then
  // "Gameplay" or nothing); nothing when it can.
  static std::optional<std::string> RefusedArguments(const std::vector<std::string>& arguments);

  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;
  void OnShowComplete() override;
  // Fills the stat's bar: the kind's value over the largest value of the table.
  void SetStatsSlider(EnemyDataController::StatsType statsType);

 protected:
  void AssignObjects() override;
  void OnAwake() override;

 private:
  void ShowKind();
  Ref<Slider> SliderOf(EnemyDataController::StatsType statsType) const;
};

}  // namespace lanehold
