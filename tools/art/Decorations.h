#pragma once

#include "art/Svg.h"

// The moving decorations of the scenes: clouds that drift, birds and crows that flap.
namespace lanehold::art {

inline constexpr int kWingFrames = 4;

Document CloudWide();      // cloud_1, 260 x 120
Document CloudTall();      // cloud_2, 260 x 120
Document Bird(int frame);  // 48 x 32, frames 0..3 loop
Document Crow(int frame);  // 56 x 40, frames 0..3 loop

}  // namespace lanehold::art
