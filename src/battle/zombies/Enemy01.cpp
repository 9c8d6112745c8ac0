// Enemy01, the Shambler: the plain zombie that walks and strikes.
#include "battle/zombies/Enemy01.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy01);

}  // namespace lanehold
