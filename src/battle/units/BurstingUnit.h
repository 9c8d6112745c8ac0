#pragma once

#include "battle/units/UnitController.h"

namespace lanehold {

// A unit whose shots are short-lived bursts fired without a shot animation, so a playing one
// never holds them back (the flamer's flames, the tesla engineer's arcs); upgraded, a second
// burst follows the first.
class BurstingUnit : public UnitController {
 protected:
  BurstingUnit(float burstSeconds, float secondBurstDelay)
      : burstSeconds_(burstSeconds), secondBurstDelay_(secondBurstDelay) {}

  void Shoot() override;

 private:
  float burstSeconds_;
  float secondBurstDelay_;
};

}  // namespace lanehold
