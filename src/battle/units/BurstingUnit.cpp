#include "battle/units/BurstingUnit.h"

namespace lanehold {

void BurstingUnit::Shoot() {
  if (!CanFire(false)) return;
  CountShot(true);
  SetTimeToShoot();
  LogShot(IsUpgraded() ? 2 : 1);
  CreateBullet(burstSeconds_);
  if (IsUpgraded()) CreateBulletAfter(secondBurstDelay_, burstSeconds_);
}

}  // namespace lanehold
