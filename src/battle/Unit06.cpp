#include "battle/UnitController.h"

namespace lanehold {

// Flamer: short-lived flame bursts fired without a shot animation, so a playing one never holds
// it back; upgraded, a second burst 0.3 s after the first.
class Unit06 : public UnitController {
 protected:
  void Shoot() override {
    if (!CanFire(false)) return;
    CountShot(true);
    SetTimeToShoot();
    LogShot(status.IsUpgraded ? 2 : 1);
    CreateBullet(kLifetime);
    if (status.IsUpgraded) CreateBulletAfter(0.3f, kLifetime);
  }

 private:
  static constexpr float kLifetime = 0.4f;
};

LANEHOLD_REGISTER_COMPONENT(Unit06);

}  // namespace lanehold
