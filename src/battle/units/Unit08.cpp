// Unit08, the Tesla Engineer: bursts of electric arcs.
#include "battle/units/BurstingUnit.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

// Tesla Engineer: electric arcs; upgraded, a second one shortly after the first (the timings in
// his template).
class Unit08 : public BurstingUnit {};

LANEHOLD_REGISTER_COMPONENT(Unit08);

}  // namespace lanehold
