// Unit04, the Shotgunner: a group of pellets a shot.
#include "battle/units/UnitController.h"

namespace lanehold {

// Shotgunner: one group of pellets a shot, gone after the lifetime in his template.
class Unit04 : public UnitController {};

LANEHOLD_REGISTER_COMPONENT(Unit04);

}  // namespace lanehold
