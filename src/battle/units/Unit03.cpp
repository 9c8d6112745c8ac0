// Unit03, the Rifleman: one long-range bullet; upgraded, a beam.
#include "battle/units/UnitController.h"

namespace lanehold {

// Rifleman: one long-range bullet; upgraded, a beam that lasts `beamLifetime` seconds.
class Unit03 : public UnitController {
 public:
  float beamLifetime = -1;

  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    UnitController::DescribeFields(fields);
    fields.Add("beamLifetime", &Unit03::beamLifetime);
  }

 protected:
  float BulletLifetime() const override { return IsUpgraded() ? beamLifetime : bulletLifetime; }
};

LANEHOLD_REGISTER_COMPONENT(Unit03);

}  // namespace lanehold
