#pragma once

#include <vector>

#include "art/Svg.h"

// The battle's gold: the coin a zombie drops, spinning, and the coin symbol on price plates;
// and the build position's marker.
namespace lanehold::art {

inline constexpr int kCoinFrames = 8;

// A gold coin with the shield of the gold counter's icon, turned `turn` degrees about its
// upright axis (0 faces the viewer, 90 shows its edge).
std::vector<Element> Coin(Vec2 centre, double radius, double turn);

Document GoldDrop(int frame);  // 48 x 48, a half turn over the frames, looping
Document PositionMarker();     // 100 x 90, a soft disc on the ground with a faint plus

}  // namespace lanehold::art
