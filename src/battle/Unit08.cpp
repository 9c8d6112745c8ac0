#include "battle/UnitController.h"

namespace lanehold {

// Tesla Engineer: short electric arcs fired without a shot animation; upgraded, a second arc
// 0.25 s after the first.
class Unit08 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(false)) return;
    CountShot(true);
    SetTimeToShoot();
    LogShot(status.IsUpgraded ? 2 : 1);
    CreateBullet(kLifetime);
    if (status.IsUpgraded) CreateBulletAfter(0.25f, kLifetime);
  }

 private:
  static constexpr float kLifetime = 0.3f;
};

LANEHOLD_REGISTER_COMPONENT(Unit08);

}  // namespace lanehold
