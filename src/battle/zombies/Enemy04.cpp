// Enemy04, the Sprinter: a plain walker and striker, and fast.
#include "battle/zombies/Enemy04.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy04);

}  // namespace lanehold
