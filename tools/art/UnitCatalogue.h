#pragma once

#include <vector>

#include "art/Catalogue.h"

namespace lanehold::art {

// The player's side: every unit kind's frames, portraits and cards, the card row's parts, the
// unit overlay, the bullets, the coin and the build position marker.
void AddUnitPictures(std::vector<Picture>& pictures);

}  // namespace lanehold::art
