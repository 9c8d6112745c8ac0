#pragma once

#include <string>
#include <vector>

#include "art/Svg.h"

// What the units fire: each bullet's flight frames and the frames of its hit, drawn flying to
// the right with the picture's middle on the line of flight.
namespace lanehold::art {

using FrameDrawing = Document (*)(int frame);

struct BulletLook {
  std::string name;  // "Bullet_01", "Bullet_01_Upgrade", …: the folder under Textures/Bullets
  int flyFrames;
  FrameDrawing fly;
  bool flyLoops;  // false for a bullet that plays its flight once (a swoosh, a beam)
  double flyFps;
  int hitFrames;  // 0: the bullet never hits (the beam)
  FrameDrawing hit;
  double hitFps;
};

// Every bullet, in the order of the units.
std::vector<BulletLook> AllBullets();

// The small spark any hit may show, 32 x 32.
inline constexpr int kHitSparkFrames = 4;
Document HitSpark(int frame);

// Shots: 01's bullet, 03's tracer and laser beam, 04's pellets.
Document PistolBullet(int frame);  // 24 x 12
Document GoldenBullet(int frame);  // 34 x 16
Document BrassSpark(int frame);    // 40 x 40
Document GoldenBurst(int frame);   // 56 x 56
Document Tracer(int frame);        // 56 x 10
Document OrangeSpark(int frame);   // 40 x 40
Document LaserBeam(int frame);     // 960 x 40, from the muzzle at its left edge
Document Pellet(int frame);        // 16 x 10
Document PelletSpark(int frame);   // 28 x 28
Document HotPellet(int frame);     // 18 x 12
Document PelletFlare(int frame);   // 32 x 32

// Blasts: 05's cannonballs and 07's rockets.
Document Cannonball(int frame);      // 36 x 28
Document CannonBlast(int frame);     // 120 x 120
Document HotShot(int frame);         // 52 x 36
Document BigCannonBlast(int frame);  // 160 x 160
Document RocketFlight(int frame);    // 72 x 28
Document RocketBlast(int frame);     // 150 x 150
Document MissileFlight(int frame);   // 86 x 32
Document MissileBlast(int frame);    // 190 x 190

// Fire and lightning: 02's swoosh, 06's flames, 08's sparks.
Document Swoosh(int frame);          // 90 x 100
Document SlashHit(int frame);        // 48 x 48
Document GoldenSwoosh(int frame);    // 100 x 110
Document GoldenSlashHit(int frame);  // 56 x 56
Document FlameBurst(int frame);      // 90 x 48
Document FlameHit(int frame);        // 56 x 56
Document BlueFlameBurst(int frame);  // 110 x 56
Document BlueFlameHit(int frame);    // 64 x 64
Document SparkBall(int frame);       // 44 x 44
Document ZapHit(int frame);          // 64 x 64
Document StormBall(int frame);       // 60 x 60
Document StormHit(int frame);        // 84 x 84

}  // namespace lanehold::art
