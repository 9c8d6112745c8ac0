// Unit05, the Cannoneer: a cannonball a shot.
#include "battle/units/UnitController.h"

namespace lanehold {

// Cannoneer: the ball leaves at the first moment of the shot, before the recoil plays.
class Unit05 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(true)) return;
    LogShot(1);
    CreateBullet(-1);
    CountShot(true);
    PlayShot(0.5f);
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit05);

}  // namespace lanehold
