// Enemy09, the Jammer: it never strikes; standing, it blocks the unit cards.
#include "battle/zombies/Enemy09.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/Master.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Enemy09);

void Enemy09::OnAwake() {
  audioSource = Object().GetComponentRef<AudioSource>();
}

// Silent once the battle is over or while the game is paused.
void Enemy09::OnUpdate() {
  if (Master::isLevelComplete || GetEngine().GetClock().TimeScale() <= 0) StopSound();
}

// In place of the reach test and the strikes: it can "attack" once it stands at its spot, and
// then it jams unless it is frozen.
void Enemy09::AttackController() {
  if (IsOutOfAction()) return;
  status.IsCanAttack = Object().LocalPosition().x <= kJamX;
  Jam(status.IsCanAttack && !IsFreezing());
}

// Written on every check, so with two jammers the last one to check decides.
void Enemy09::Jam(bool on) {
  if (weapon) weapon->SetActive(on);
  // The waves loop for the rest of its life from the first time they show; hidden, they hold.
  if (on && weapon && !wavesStarted_) {
    PlayFrames(*weapon, kWaveFrames, nullptr, SelfRef());
    wavesStarted_ = true;
  }
  if (Battle::Gameplay) Battle::Gameplay->isBlockUnitSelectByEnemy = on;
  if (!on) {
    StopSound();
  } else if (!isPlayedSound && !Master::isLevelComplete && audioSource) {
    audioSource->Play();
    isPlayedSound = true;
  }
  if (on != jamming_) EmitEvent("jam", {{"on", on}});
  jamming_ = on;
}

void Enemy09::StopSound() {
  if (audioSource) audioSource->Stop();
  isPlayedSound = false;
}

void Enemy09::Dead() {
  if (IsOutOfAction()) return;
  StopSound();
  EnemyController::Dead();
  if (Battle::Gameplay) Battle::Gameplay->isBlockUnitSelectByEnemy = false;
  if (jamming_) EmitEvent("jam", {{"on", false}});
  jamming_ = false;
}

}  // namespace lanehold
