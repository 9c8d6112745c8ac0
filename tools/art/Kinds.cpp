/*
 * Builds the nine kinds afresh on each call, in id order.
 */
#include "art/Kinds.h"

namespace lanehold::art {

std::vector<Kind> AllKinds() {
  return {Walker(), Hardhat(), Ember(), Runner(), Thrower(),
          Bomber(), Bloater(), Brute(), Jammer()};
}

}  // namespace lanehold::art
