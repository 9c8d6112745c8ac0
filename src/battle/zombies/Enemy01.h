// Enemy01, the Shambler: the plain zombie that walks and strikes.
#pragma once

#include "battle/zombies/EnemyController.h"

namespace lanehold {

// The shambler: a plain walker and striker; only its table row and its pictures set it apart.
class Enemy01 : public EnemyController {};

}  // namespace lanehold
