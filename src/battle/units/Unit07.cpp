// Unit07, the Rocketeer: a rocket a shot.
#include "battle/units/UnitController.h"

namespace lanehold {

// Rocketeer: the rocket leaves 0.1 s into the shot and flies until it hits.
class Unit07 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(true)) return;
    CountShot(true);
    PlayShot(0.6f);
    LogShot(1);
    CreateBulletAfter(0.1f, -1);
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit07);

}  // namespace lanehold
