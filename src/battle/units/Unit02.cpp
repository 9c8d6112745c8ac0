// Unit02, the Pitchfork Farmer: a slash in front of him; no ammunition.
#include "battle/units/UnitController.h"

namespace lanehold {

// Pitchfork Farmer: a slash that lives a moment in front of him and uses no ammunition (the
// timings in his template).
class Unit02 : public UnitController {};

LANEHOLD_REGISTER_COMPONENT(Unit02);

}  // namespace lanehold
