// Enemy02, the Hardhat: a plain walker and striker, tougher than the Shambler.
#include "battle/zombies/Enemy02.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy02);

}  // namespace lanehold
