// Enemy07, the Fuse Belly: its corpse explodes after a countdown.
#pragma once

#include "battle/effects/EffectFrames.h"
#include "battle/zombies/EnemyController.h"

namespace lanehold {

// The fuse belly: when its death animation has played a countdown ticks, and 0.8 s later the
// corpse explodes. The explosion is a striking body of its own, so units that touch it are
// hurt; the zombie goes once the explosion's frames have played.
class Enemy07 : public EnemyController {
 public:
  static constexpr float kCountdownSeconds = 0.8f;
  static constexpr float kShakeSeconds = 0.19f;
  static constexpr FrameRun kExplosionFrames{"Textures/Effects/Explosion", 0, 11, 0.05f, false};

  Ref<GameObject> explosion;

 protected:
  void OnAwake() override;
  void Dead() override;

 private:
  void Countdown();
  void Explode();
};

}  // namespace lanehold
