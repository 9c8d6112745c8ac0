#include "battle/zombies/Enemy02.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy02);

}  // namespace lanehold
