#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Slider;
class UnitController;

// A unit's health as it shows and is taken: the bar of its health and the bar of its shots
// towards the upgrade, the group holding them, and the zombie weapons that hurt and freeze it.
// The tick finds a unit without health dead. The unit owns this; each call is handed the unit.
class UnitHealth {
 public:
  UnitHealth() = default;
  explicit UnitHealth(Ref<Slider> healthBar) : healthBar_(std::move(healthBar)) {}

  // Every timeUpdate / 10 once placed, while the unit lives.
  void Tick(UnitController& unit) const;
  // A zombie's weapon touched the unit: its damage, and a freeze when it is a freezing one.
  static void StruckBy(UnitController& unit, const GameObject& weapon);

 private:
  void ShowShots(const UnitController& unit, float shots) const;

  Ref<Slider> healthBar_;
};

}  // namespace lanehold
