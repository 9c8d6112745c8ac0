// Enemy06, the Bomber: its strike is its own explosion.
#include "battle/zombies/Enemy06.h"

#include "core/Master.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy06);

void Enemy06::OnStart() {
  timeToAttack = 0;
}

// The strike does not hold the walk check (it is not "attacking"); its action keeps the walk
// check from sending it to idle.
void Enemy06::Attack() {
  SetAnimationSpeed(kStrikeAnimationSpeed);
  SetActionStatus(State::Attack);
  SetTimeToAttack();
  EmitEvent("enemy_attack");
  PlayAnimation("Attack", [this] { Explode(); });
}

// A bomber shot dead during its strike does not explode: its attack watch may still fire once
// the death animation has played.
void Enemy06::Explode() {
  if (IsOutOfAction()) return;
  ShakeBattleCamera(kShakeSeconds);
  Master::PlaySound("snd_explosion");
  EmitEvent("enemy_explode");
  if (weapon) weapon->SetActive(true);
  Dead();
}

// Like the base's death, except that the blast keeps its visibility until the death animation
// has played.
void Enemy06::Dead() {
  if (IsOutOfAction()) return;
  SetActionStatus(State::Dead);
  if (general) general->SetActive(false);
  LeaveBattle();
  PlayAnimation("Dead", [this] {
    if (weapon) weapon->SetActive(false);
    FadeAwayAndDestroy();
  });
}

}  // namespace lanehold
