// Unit01, the Twin Gunner: one bullet from each pistol a shot.
#include "battle/units/UnitController.h"
#include "core/Master.h"

namespace lanehold {

// Twin Gunner: each shot fires one bullet from each pistol, a share of the damage each, the second
// a moment after the first; upgraded, the shot animation plays at its own speed.
class Unit01 : public UnitController {
 public:
  float upgradedShotAnimationSpeed = 1;
  float secondBulletDelay = 0;     // seconds from the first pistol's bullet to the second's
  float bulletDamageShare = 0.5f;  // of the unit's damage, carried by each bullet

  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    UnitController::DescribeFields(fields);
    fields.Add("upgradedShotAnimationSpeed", &Unit01::upgradedShotAnimationSpeed)
        .Add("secondBulletDelay", &Unit01::secondBulletDelay)
        .Add("bulletDamageShare", &Unit01::bulletDamageShare);
  }

 protected:
  void OnStart() override { data.Damage *= bulletDamageShare; }

  void Shoot() override {
    if (!CanFire(true)) return;
    CountShot();
    PlayShot(IsUpgraded() ? upgradedShotAnimationSpeed : shotAnimationSpeed);
    LogShot(2);
    Master::WaitAndDo(
        bulletDelay,
        [this] {
          CreateBullet(BulletLifetime());
          CreateBulletAfter(secondBulletDelay, BulletLifetime());
        },
        SelfRef());
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit01);

}  // namespace lanehold
