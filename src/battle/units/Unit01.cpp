// Unit01, the Twin Gunner: one bullet from each pistol a shot.
#include "battle/units/UnitController.h"
#include "core/Master.h"

namespace lanehold {

// Twin Gunner: each shot fires one half-damage bullet from each pistol, 0.3 s apart.
class Unit01 : public UnitController {
 protected:
  void OnStart() override { data.Damage *= 0.5f; }

  void Shoot() override {
    if (!CanFire(true)) return;
    CountShot(true);
    PlayShot(status.IsUpgraded ? 0.22f : 0.28f);
    LogShot(2);
    Master::WaitAndDo(
        0.15f,
        [this] {
          CreateBullet(kLifetime);
          CreateBulletAfter(0.3f, kLifetime);
        },
        SelfRef());
  }

 private:
  static constexpr float kLifetime = 3;
};

LANEHOLD_REGISTER_COMPONENT(Unit01);

}  // namespace lanehold
