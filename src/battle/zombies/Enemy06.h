// Enemy06, the Bomber: its strike is its own explosion.
#pragma once

#include "battle/zombies/EnemyController.h"

namespace lanehold {

// The bomber: its strike is its own explosion. At the end of its attack animation its weapon,
// the blast, shows and it dies; the blast stays until the death animation has played. A bomber
// killed before it strikes never shows its blast.
class Enemy06 : public EnemyController {
 public:
  static constexpr float kStrikeAnimationSpeed = 0.7f;
  static constexpr float kShakeSeconds = 0.2f;

 protected:
  void OnStart() override;
  void Attack() override;
  void Dead() override;

 private:
  void Explode();
};

}  // namespace lanehold
