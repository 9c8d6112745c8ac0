/*
 * Builds the nine kinds afresh on every call, in id order.
 */
#include "art/Kinds.h"

namespace lanehold::art {

std::vector<Kind> AllKinds() {
  return {Shambler(), Hardhat(),   Hothead(), Sprinter(), RockLobber(),
          Bomber(),   FuseBelly(), Brute(),   Jammer()};
}

}  // namespace lanehold::art
