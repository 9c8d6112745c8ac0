/*
 * Fires bursts without entering the Shoot state, so nothing but reach, freezing, death and the
 * restarted countdown holds a shot back.
 */
#include "battle/units/BurstingUnit.h"

#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(BurstingUnit);

void BurstingUnit::Shoot() {
  if (!CanFire(false)) return;
  CountShot();
  SetTimeToShoot();
  LogShot(IsUpgraded() ? 2 : 1);
  CreateBullet(BulletLifetime());
  if (IsUpgraded()) CreateBulletAfter(secondBurstDelay, BulletLifetime());
}

}  // namespace lanehold
