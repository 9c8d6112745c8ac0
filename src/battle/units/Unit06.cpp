// Unit06, the Flamer: bursts of flame.
#include "battle/units/BurstingUnit.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

// Flamer: flame bursts; upgraded, a second one shortly after the first (the timings in his
// template).
class Unit06 : public BurstingUnit {};

LANEHOLD_REGISTER_COMPONENT(Unit06);

}  // namespace lanehold
