// Unit04, the Shotgunner: a group of pellets a shot.
#include "battle/units/UnitController.h"

namespace lanehold {

// Shotgunner: one group of pellets a shot, gone after 4 s.
class Unit04 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(true)) return;
    CountShot(true);
    PlayShot(1);
    LogShot(1);
    CreateBullet(4);
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit04);

}  // namespace lanehold
