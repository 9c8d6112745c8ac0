// Enemy07, the Fuse Belly: its corpse explodes after a countdown.
#include "battle/zombies/Enemy07.h"

#include "core/Master.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Slider.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy07);

void Enemy07::OnAwake() {
  if (GameObject* blast = Master::GetChildByName(&Object(), "Explosion")) {
    explosion = blast->SelfRef();
    blast->SetActive(false);
  }
}

// Like the base's death, except that the shadow and the weapon stay, the freeze picture and
// the health bar go, and the corpse counts down instead of fading.
void Enemy07::Dead() {
  if (IsOutOfAction()) return;
  SetActionStatus(State::Dead);
  RemoveAllEffect();
  if (healthBar) healthBar->Object().SetActive(false);
  LeaveBattle();
  PlayAnimation("Dead", [this] { Countdown(); });
}

void Enemy07::Countdown() {
  Master::PlaySound("snd_countdownBomb", 0.25f);
  Master::WaitAndDo(kCountdownSeconds, [self = RefAs<Enemy07>()] {
    if (self) self->Explode();
  });
}

void Enemy07::Explode() {
  if (!explosion) {
    GetEngine().Destroy(Object().SelfRef());
    return;
  }
  explosion->SetActive(true);
  if (spriteRenderer) spriteRenderer->Object().SetActive(false);
  ShakeBattleCamera(kShakeSeconds);
  Master::PlaySound("snd_explosion");
  EmitEvent("enemy_explode");
  PlayFrames(
      *explosion, kExplosionFrames,
      [self = Object().SelfRef()] {
        if (self) self->GetEngine().Destroy(self);
      },
      SelfRef());
}

}  // namespace lanehold
