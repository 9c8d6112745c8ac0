#pragma once

#include "art/Svg.h"

// The ending's story after the last level, one picture a slide, 1280 x 720 each, with the
// player's units and the zombies of the battle on the farm of the first stage.
namespace lanehold::art {

inline constexpr int kEndingSlides = 3;

// 0: the last stand at night, the whole horde against the barricade; 1: the victory, the
// horde fallen and flares over the field; 2: dawn over the farm, the defenders at rest.
Document EndingSlide(int slide);

}  // namespace lanehold::art
