// Enemy04, the Sprinter: a plain walker and striker, and fast.
#pragma once

#include "battle/zombies/EnemyController.h"

namespace lanehold {

// The sprinter: a plain walker and striker; only its table row and its pictures set it apart.
class Enemy04 : public EnemyController {};

}  // namespace lanehold
