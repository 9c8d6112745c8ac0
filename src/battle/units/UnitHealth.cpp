// What happens to a unit's health: its bars, zombie weapons that hurt and freeze it, and its
// death, after which it fades away.
#include "battle/effects/FadeAway.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/units/UnitController.h"
#include "battle/zombies/EnemyController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

namespace {

constexpr float kFreezeFillTime = 0.6f;
constexpr float kFreezeSoundVolume = 0.7f;
constexpr float kDeathFadeSeconds = 1.0f;

}  // namespace

void UnitController::HealthController() {
  if (action.Dead) return;
  const float ratio = status.CurrentHealth / data.Health;
  ShowHealth(ratio);
  ShowShots(static_cast<float>(status.CurrentShoot) /
            static_cast<float>(data.NumberOfShootToUpgrade));
  if (!isHoldingTouch) {
    const float shown = healthBar ? healthBar->value : ratio;
    SetShown(healthShootBar, !(ratio == 1 || shown <= 0));
  }
  if (status.CurrentHealth <= 0) Dead();
}

// The bar drains gradually and jumps up at once.
void UnitController::ShowHealth(float ratio) {
  if (!healthBar) return;
  if (healthBar->value > ratio) {
    healthBar->SetValue(healthBar->value - GetEngine().GetClock().DeltaTime());
  } else {
    healthBar->SetValue(ratio);
  }
}

// The bar climbs gradually and drops at once.
void UnitController::ShowShots(float shots) {
  if (!shootBar) return;
  if (shots > shootBar->value) {
    shootBar->SetValue(shootBar->value + GetEngine().GetClock().DeltaTime());
  } else {
    shootBar->SetValue(shots);
  }
}

void UnitController::CollisionController(GameObject& other) {
  if (!other.CompareTag("WeaponEnemy")) return;
  const GameObject* striker = other.Parent();
  const auto* zombie = striker ? striker->GetComponent<EnemyController>() : nullptr;
  if (!zombie) return;
  GetHit(zombie->data.Damage);
  if (other.Name() == "WeaponEnemyFreeze") GetFreeze(freezeTime);
}

void UnitController::GetHit(float damage) {
  status.CurrentHealth -= damage;
  EmitEvent("unit_hit", {{"damage", static_cast<double>(damage)},
                         {"health", static_cast<double>(status.CurrentHealth)}});
}

void UnitController::GetFreeze(float timeFreeze) {
  Master::PlaySound("snd_freeze", kFreezeSoundVolume);
  SetShown(freezeEffect, true);
  status.IsFreezing = true;
  if (Master::Effect && freezeEffect) {
    Master::Effect->Fill(freezeEffect, kFreezeFillTime, 0, 1, nullptr);
  }
  EmitEvent("unit_frozen", {{"seconds", static_cast<double>(timeFreeze)}});
  thaw_.Freeze(SelfRef(), timeFreeze, [this] {
    status.IsFreezing = false;
    SetAnimationSpeed(1);
    SetShown(freezeEffect, false);
  });
}

void UnitController::Dead() {
  if (action.Dead) return;
  status.IsFreezing = false;
  SetStatus("Dead");
  SetAnimationSpeed(1);
  SetShown(general, false);
  if (Battle::Lane) Battle::Lane->RemoveCharacterAtLane(status.CurrentLane, Object());
  EmitEvent("unit_dead",
            {{"unit", data.UnitID}, {"lane", static_cast<std::int64_t>(status.CurrentLane)}});
  if (GameplayController* gameplay = Battle::Gameplay.Get()) {
    gameplay->CountDeadUnit();
    gameplay->CheckLevelComplete();
  }
  Master::PlaySound("snd_unitDead");
  if (Battle::Screen) Battle::Screen->FlashUnitsLost();
  PlayAnimation("Dead", [this] { FadeAwayAndDestroy(); });
}

void UnitController::FadeAwayAndDestroy() {
  lanehold::FadeAwayAndDestroy(Object(), spriteRenderer, kDeathFadeSeconds);
}

}  // namespace lanehold
