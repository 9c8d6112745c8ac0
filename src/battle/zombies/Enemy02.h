// Enemy02, the Hardhat: a plain walker and striker, tougher than the Shambler.
#pragma once

#include "battle/zombies/EnemyController.h"

namespace lanehold {

// The hardhat: a plain walker and striker; only its table row and its pictures set it apart.
class Enemy02 : public EnemyController {};

}  // namespace lanehold
