// Unit08, the Tesla Engineer: bursts of electric arcs.
#include "battle/units/BurstingUnit.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

// Tesla Engineer: electric arcs of 0.3 s; upgraded, a second one 0.25 s after the first.
class Unit08 : public BurstingUnit {
 public:
  Unit08() : BurstingUnit(0.3f, 0.25f) {}
};

LANEHOLD_REGISTER_COMPONENT(Unit08);

}  // namespace lanehold
