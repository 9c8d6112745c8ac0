#include "art/Bullets.h"

namespace lanehold::art {

std::vector<BulletLook> AllBullets() {
  return {
      {"Bullet_01", 2, PistolBullet, true, 12, 4, BrassSpark, 16},
      {"Bullet_01_Upgrade", 2, GoldenBullet, true, 12, 4, GoldenBurst, 16},
      // The swoosh lives half a second: it plays once over that time.
      {"Bullet_02", 5, Swoosh, false, 10, 4, SlashHit, 16},
      {"Bullet_02_Upgrade", 5, GoldenSwoosh, false, 10, 4, GoldenSlashHit, 16},
      {"Bullet_03", 2, Tracer, true, 12, 4, OrangeSpark, 16},
      // The beam lives a quarter of a second and never hits: it plays once.
      {"Bullet_03_Upgrade", 4, LaserBeam, false, 16, 0, nullptr, 0},
      {"Bullet_04", 1, Pellet, true, 1, 3, PelletSpark, 16},
      {"Bullet_04_Upgrade", 2, HotPellet, true, 12, 3, PelletFlare, 16},
      {"Bullet_05", 4, Cannonball, true, 12, 6, CannonBlast, 14},
      {"Bullet_05_Upgrade", 4, HotShot, true, 12, 6, BigCannonBlast, 14},
      {"Bullet_06", 4, FlameBurst, true, 14, 4, FlameHit, 14},
      {"Bullet_06_Upgrade", 4, BlueFlameBurst, true, 14, 4, BlueFlameHit, 14},
      {"Bullet_07", 3, RocketFlight, true, 14, 7, RocketBlast, 14},
      {"Bullet_07_Upgrade", 3, MissileFlight, true, 14, 7, MissileBlast, 14},
      {"Bullet_08", 4, SparkBall, true, 14, 4, ZapHit, 16},
      {"Bullet_08_Upgrade", 4, StormBall, true, 14, 4, StormHit, 16},
  };
}

}  // namespace lanehold::art
