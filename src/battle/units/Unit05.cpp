// Unit05, the Cannoneer: a cannonball a shot.
#include "battle/units/UnitController.h"

namespace lanehold {

// Cannoneer: the ball leaves at the first moment of the shot, before the recoil plays.
class Unit05 : public UnitController {
 public:
  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    DescribeKindFields(fields);
    fields.Add("shotAnimationSpeed", &UnitController::shotAnimationSpeed);
  }

 protected:
  void Shoot() override {
    if (!CanFire(true)) return;
    LogShot(1);
    CreateBullet(BulletLifetime());
    CountShot();
    PlayShot(shotAnimationSpeed);
  }
};

LANEHOLD_REGISTER_COMPONENT(Unit05);

}  // namespace lanehold
