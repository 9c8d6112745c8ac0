// Enemy05, the Rock Lobber: it strikes from afar with a thrown rock.
#pragma once

#include "battle/effects/EffectFrames.h"
#include "battle/zombies/EnemyController.h"
#include "platform/base/Vec2.h"
#include "platform/time/Tween.h"

namespace lanehold {

// The rock lobber: its strike throws a rock that flies 200 units to the left of where it
// leaves the hand. The flying body is "WeaponCollier"; the weapon, the rock's picture, rides on
// it. A lobber that dies throws nothing more, and the rock it has in the air goes with it.
class Enemy05 : public EnemyController {
 public:
  static constexpr float kThrowDelay = 0.3f;
  static constexpr float kFlightDistance = 200;
  static constexpr float kFlightSeconds = 0.7f;
  static constexpr float kLandedDelay = 0.2f;
  static constexpr float kShakeSeconds = 0.17f;
  static constexpr FrameRun kRockFrames{"Textures/Characters/Enemies/Enemy_05/Attack/Rocks", 0, 5,
                                        0.045f, false};

  Ref<GameObject> weaponCollider;
  Vec2 firstPosWeaponCollider;

 protected:
  void OnAwake() override;
  void Attack() override;
  void Dead() override;

 private:
  void Throw();
  void PutTheRockAway();

  TweenId flight_;
};

}  // namespace lanehold
