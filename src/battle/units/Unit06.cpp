// Unit06, the Flamer: bursts of flame.
#include "battle/units/BurstingUnit.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

// Flamer: flame bursts of 0.4 s; upgraded, a second one 0.3 s after the first.
class Unit06 : public BurstingUnit {
 public:
  Unit06() : BurstingUnit(0.4f, 0.3f) {}
};

LANEHOLD_REGISTER_COMPONENT(Unit06);

}  // namespace lanehold
