#pragma once

#include <vector>

#include "art/Svg.h"

// The battle's effect pictures: markers on the zombies, their health bar, and the numbered
// frame sequences of the thrown rock, the jamming waves and the explosion.
namespace lanehold::art {

inline constexpr int kRockFrames = 6;
inline constexpr int kWaveFrames = 10;
inline constexpr int kExplosionFrames = 12;
inline constexpr int kBlastFrames = 4;

Document GroundShadow();    // 90 x 24
Document CriticalMarker();  // 80 x 80
// The ice block over a frozen character, on a 140 x 160 canvas.
std::vector<Element> IceBlock();
Document FreezeBlock();      // 140 x 160
Document FreezeImmune();     // 64 x 64
Document HealthBarGroove();  // 80 x 12
Document HealthBarFill();    // 80 x 12, sits inside the groove

Document FlyingRock(int frame);   // 48 x 48
Document JammingWave(int frame);  // 120 x 120, loops from the last frame to the first
// The explosion's frames as shapes on a 220 x 220 canvas, centred near (110, 118).
std::vector<Element> ExplosionShapes(int frame);
Document Explosion(int frame);    // 220 x 220
Document BomberBlast(int frame);  // 240 x 240, loops from the last frame to the first

}  // namespace lanehold::art
