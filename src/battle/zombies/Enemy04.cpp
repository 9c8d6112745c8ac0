#include "battle/zombies/Enemy04.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy04);

}  // namespace lanehold
