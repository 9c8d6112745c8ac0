#include "battle/units/BurstingUnit.h"

namespace lanehold {

void BurstingUnit::Shoot() {
  if (!CanFire(false)) return;
  CountShot(true);
  SetTimeToShoot();
  LogShot(status.IsUpgraded ? 2 : 1);
  CreateBullet(burstSeconds_);
  if (status.IsUpgraded) CreateBulletAfter(secondBurstDelay_, burstSeconds_);
}

}  // namespace lanehold
