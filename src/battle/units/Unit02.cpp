// Unit02, the Pitchfork Farmer: a slash in front of him; no ammunition.
#include "battle/units/UnitController.h"

namespace lanehold {

// Pitchfork Farmer: a slash that lives half a second in front of him; it uses no ammunition.
class Unit02 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(true)) return;
    CountShot(false);
    PlayShot(0.5f);
    LogShot(1);
    CreateBullet(0.5f);
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit02);

}  // namespace lanehold
