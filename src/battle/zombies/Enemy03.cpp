// Enemy03, the Hothead: it cannot be frozen.
#include "battle/zombies/Enemy03.h"

#include "core/Master.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy03);

void Enemy03::OnAwake() {
  if (GameObject* marker = Master::GetChildByName(&Object(), "CanNotEffectSkill2")) {
    canNotEffectSkill2 = marker->SelfRef();
    marker->SetActive(false);
  }
}

// The freeze is refused whatever its length: no sound, no freeze picture, no stop.
void Enemy03::GetFreeze(float) {
  EmitEvent("freeze_refused");
  if (!canNotEffectSkill2) return;
  canNotEffectSkill2->SetActive(true);
  Master::WaitAndDo(
      kMarkerSeconds,
      [this] {
        if (canNotEffectSkill2) canNotEffectSkill2->SetActive(false);
      },
      SelfRef());
}

}  // namespace lanehold
