// Unit07, the Rocketeer: a rocket a shot.
#include "battle/units/UnitController.h"

namespace lanehold {

// Rocketeer: the rocket leaves a moment into the shot and flies until it hits (the timings in
// his template).
class Unit07 : public UnitController {};

LANEHOLD_REGISTER_COMPONENT(Unit07);

}  // namespace lanehold
