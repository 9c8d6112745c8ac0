// Enemy03, the Hothead: it cannot be frozen.
#pragma once

#include "battle/zombies/EnemyController.h"

namespace lanehold {

// The hothead: it cannot be frozen. A freeze leaves it walking and shows its marker for 2 s.
class Enemy03 : public EnemyController {
 public:
  static constexpr float kMarkerSeconds = 2;

  Ref<GameObject> canNotEffectSkill2;

  void GetFreeze(float timeFreeze) override;

 protected:
  void OnAwake() override;
};

}  // namespace lanehold
