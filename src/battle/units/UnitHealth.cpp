// What happens to a unit's health: its bars, zombie weapons that hurt and freeze it, and its
// death, after which it fades away.
#include "battle/units/UnitHealth.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/units/UnitController.h"
#include "battle/zombies/EnemyController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

namespace {

constexpr float kFreezeFillTime = 0.6f;

}  // namespace

void UnitHealth::Tick(UnitController& unit) const {
  if (unit.IsDead()) return;
  const float ratio = unit.status.CurrentHealth / unit.data.Health;
  if (healthBar_) unit.life_.ShowHealth(*healthBar_, ratio, 1);
  ShowShots(unit, static_cast<float>(unit.status.CurrentShoot) /
                      static_cast<float>(unit.data.NumberOfShootToUpgrade));
  // While a finger holds the unit, the group stays as OnTouching left it, so the bars of an unhurt
  // unit can be seen.
  if (!unit.isHoldingTouch()) {
    const float shown = healthBar_ ? healthBar_->value : ratio;
    // At 30 of 40 health the ratio is 0.75 and the group shows; at full health it hides. The lower
    // end goes by the value on the bar, so the group stays until the bar itself is down.
    UnitController::SetShown(unit.healthShootBar, !(ratio == 1 || shown <= 0));
  }
  // GetHit only subtracts, so health may fall below 0 and several hits between two ticks still
  // give one death.
  if (unit.status.CurrentHealth <= 0) unit.Dead();
}

// The bar climbs gradually and drops at once.
void UnitHealth::ShowShots(const UnitController& unit, float shots) const {
  Slider* bar = unit.shootBar.Get();
  if (!bar) return;
  if (shots > bar->value) {
    // A step past the target is put right by the next tick: from 0.49 towards 0.5, a 0.016 s frame
    // gives 0.506, then 0.5.
    bar->SetValue(bar->value + unit.GetEngine().GetClock().DeltaTime());
  } else {
    bar->SetValue(shots);
  }
}

void UnitHealth::StruckBy(UnitController& unit, const GameObject& weapon) {
  if (!weapon.CompareTag("WeaponEnemy")) return;
  // The weapon is a child object of its zombie, whose data holds the damage; without that parent
  // the touch does nothing.
  const GameObject* striker = weapon.Parent();
  const auto* zombie = striker ? striker->GetComponent<EnemyController>() : nullptr;
  if (!zombie) return;
  unit.GetHit(zombie->data.Damage);
  if (weapon.Name() == "WeaponEnemyFreeze") unit.GetFreeze(unit.freezeTime);
}

void UnitController::GetHit(float damage) {
  status.CurrentHealth -= damage;
  EmitEvent("unit_hit", {{"damage", static_cast<double>(damage)},
                         {"health", static_cast<double>(status.CurrentHealth)}});
}

void UnitController::GetFreeze(float timeFreeze) {
  life_.Freeze(timeFreeze, "unit_frozen", [this] {
    if (Master::Effect && freezeEffect) {
      Master::Effect->Fill(freezeEffect, kFreezeFillTime, 0, 1, nullptr);
    }
  });
}

void UnitController::Dead() {
  if (IsDead()) return;
  // The freeze ends and the speed returns to 1 before the death animation starts; at speed 0 it
  // would not reach its end, where the unit is faded and destroyed.
  life_.StopFreeze();
  SetState(State::Dead);
  SetAnimationSpeed(1);
  SetShown(general, false);
  life_.LeaveLane(status.CurrentLane);
  EmitEvent("unit_dead",
            {{"unit", data.UnitID}, {"lane", static_cast<std::int64_t>(status.CurrentLane)}});
  if (GameplayController* gameplay = Battle::Gameplay.Get()) {
    // The loss is counted before the level check, so that the check can take it into account.
    gameplay->CountDeadUnit();
    gameplay->CheckLevelComplete();
  }
  Master::PlaySound("snd_unitDead");
  if (Battle::Screen) Battle::Screen->FlashUnitsLost();
  PlayAnimation("Dead", [this] { FadeAwayAndDestroy(); });
}

void UnitController::FadeAwayAndDestroy() {
  life_.FadeAwayAndDestroy(spriteRenderer);
}

}  // namespace lanehold
