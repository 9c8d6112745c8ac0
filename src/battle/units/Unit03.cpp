// Unit03, the Rifleman: one long-range bullet; upgraded, a beam.
#include "battle/units/UnitController.h"

namespace lanehold {

// Rifleman: one long-range bullet; upgraded, a beam that lasts a quarter of a second.
class Unit03 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(true)) return;
    CountShot(true);
    PlayShot(1);
    LogShot(1);
    CreateBullet(status.IsUpgraded ? 0.25f : -1);
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit03);

}  // namespace lanehold
