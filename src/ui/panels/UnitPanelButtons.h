#pragma once

#include "platform/scene/Component.h"

namespace lanehold {

// The touch of a unit's button in the unit upgrade panel: the click sound, then the panel shows
// that unit when it is unlocked. It sits on a direct child of the button "Unit_" + id + "_" +
// state, whose Button sends it "OnClick".
class UnitSelectButtonController : public Component {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

// The touch of a stat's upgrade button in the unit upgrade panel: the purchase sound, then the
// panel buys the stat's next level. It sits three levels below the stat's row.
class UpgradeUnitButton : public Component {
 public:
  static constexpr float kBuyVolume = 0.8f;

  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace lanehold
