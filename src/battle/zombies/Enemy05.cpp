// Enemy05, the Rock Lobber: it strikes from afar with a thrown rock.
#include "battle/zombies/Enemy05.h"

#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/time/Tween.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy05);

void Enemy05::OnAwake() {
  if (GameObject* rock = Master::GetChildByName(&Object(), "WeaponCollier")) {
    weaponCollider = rock->SelfRef();
    firstPosWeaponCollider = rock->LocalPosition();
    rock->SetActive(false);
  }
}

// The attack animation's end only sends the lobber back to idle: the strike lasts until the
// rock is put away.
void Enemy05::Attack() {
  if (IsOutOfAction() || !status.IsCanAttack) return;
  BeginStrike();
  PlayAnimation("Attack", [this] { Idle(); });
  Master::WaitAndDo(
      kThrowDelay, [this] { Throw(); }, SelfRef());
}

void Enemy05::Throw() {
  // The target may have gone in the meantime, or the lobber died: then nothing is thrown.
  if (IsOutOfAction() || !status.IsCanAttack || !weapon || !weaponCollider) {
    status.IsAttacking = false;
    return;
  }
  Master::PlaySound("snd_enemy05_attack", 0.2f);
  EmitEvent("enemy_throw");
  weapon->SetActive(true);
  weaponCollider->SetActive(true);
  weaponCollider->SetLocalPosition(firstPosWeaponCollider);
  TweenOptions flight;
  flight.duration = kFlightSeconds;
  flight_ = MoveAxisTo(weaponCollider, Axis::X, firstPosWeaponCollider.x - kFlightDistance,
                       Space::Local, flight);
  ShakeBattleCamera(kShakeSeconds);
  PlayFrames(
      *weapon, kRockFrames,
      [this] {
        Master::WaitAndDo(
            kLandedDelay, [this] { PutTheRockAway(); }, SelfRef());
      },
      SelfRef());
}

// The base hides the rock's picture; its body must not fly on unseen.
void Enemy05::Dead() {
  EnemyController::Dead();
  PutTheRockAway();
}

void Enemy05::PutTheRockAway() {
  GetEngine().Tweens().Cancel(flight_);
  if (weaponCollider) {
    weaponCollider->SetLocalPosition(firstPosWeaponCollider);
    weaponCollider->SetActive(false);
  }
  if (weapon) weapon->SetActive(false);
  status.IsAttacking = false;
}

}  // namespace lanehold
