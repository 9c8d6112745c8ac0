/*
 * Decides when a unit fires and when it needs a reload. Tick first works out whether a zombie is
 * in reach, then fires at once on a new target and by countdown after that, calling the unit's
 * Shoot, which asks CanFire here before it spends a shot. CueTick watches for an empty magazine,
 * and Reload fills it when its animation ends. A magazine size of -1 means no limit.
 */
#include "battle/units/UnitShooting.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/Battle.h"
#include "battle/flow/LaneController.h"
#include "battle/units/UnitController.h"
#include "core/Master.h"
#include "data/Tables.h"
#include "platform/scene/GameObject.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"

namespace lanehold {

namespace {

constexpr float kReloadAnimationSpeed = 0.6f;

float UnitTuning(float UnitDataController::*setting, float fallback) {
  return Tables::UnitData ? Tables::UnitData.Get()->*setting : fallback;
}

bool HasLimitedMagazine(const UnitController& unit) {
  return unit.data.NumberOfAmmoToReload != -1;
}

}  // namespace

void UnitShooting::Tick(UnitController& unit) {
  if (unit.IsDead() || unit.IsFreezing()) return;
  CheckInReach(unit);
  if (!inReach_) {
    // Losing the target clears this, so the next zombie in reach is shot at without waiting for
    // the countdown.
    firstShotFired_ = false;
    return;
  }
  if (!firstShotFired_) {
    unit.Shoot();
    firstShotFired_ = true;
    return;
  }
  timeToShoot_ -= unit.timeUpdate;
  if (timeToShoot_ <= 0) unit.Shoot();
}

float UnitShooting::Wait(const UnitController& unit) {
  const float wait =
      UnitTuning(&UnitDataController::maxTimeToShoot, 7) - unit.data.AttackSpeed * 0.1f;
  // With a maximum of 7, an AttackSpeed of 30 waits 7 - 3 = 4 s; from 70 up the difference is no
  // longer positive and the minimum applies.
  return wait > 0 ? wait : UnitTuning(&UnitDataController::minTimeToShoot, 0.05f);
}

// The countdown moves in steps of timeUpdate, so the wait rounds up to whole steps, one at least.
float UnitShooting::Interval(const UnitController& unit) {
  if (unit.timeUpdate <= 0) return Wait(unit);
  constexpr float kRoundingSlack = 1e-4f;
  // A wait of 0.5 s in steps of 0.2 s is 2.5 steps, so 3 steps or 0.6 s. The slack keeps a
  // quotient a hair above a whole number, through float rounding, from costing an extra step.
  const float steps = std::ceil(Wait(unit) / unit.timeUpdate - kRoundingSlack);
  return std::max(1.0f, steps) * unit.timeUpdate;
}

void UnitShooting::CheckInReach(const UnitController& unit) {
  // An empty magazine or a running reload counts as nothing in reach, which stops the shooting and
  // readies an immediate first shot.
  const bool emptied = unit.status.CurrentAmmo <= 0 && HasLimitedMagazine(unit);
  inReach_ =
      !emptied && unit.GetState() != UnitController::State::Reload && FindsZombieInReach(unit);
}

// Only zombies level with the unit or to its right count.
bool UnitShooting::FindsZombieInReach(const UnitController& unit) const {
  const LaneController* lanes = Battle::Lane.Get();
  const int lane = unit.status.CurrentLane;
  if (!lanes || !lanes->isExistCharacterByTagInLane(lane, "Enemy")) return false;
  const Vec2 here = unit.Object().Position();
  return std::ranges::any_of(
      lanes->GetCharactersInLaneByTag(lane, "Enemy"), [&](const auto& enemy) {
        const Vec2 there = enemy->Position();
        // Distance times 100 matches Range: a zombie 4 units away counts as 400, within a Range of
        // 500.
        return here.x <= there.x && (there - here).Length() * 100 < unit.data.Range;
      });
}

bool UnitShooting::CanFire(const UnitController& unit, bool refuseWhileShooting) const {
  const bool heldByLastShot =
      refuseWhileShooting && unit.GetState() == UnitController::State::Shoot && timeToShoot_ > 0;
  return !unit.IsDead() && inReach_ && !unit.IsFreezing() && !heldByLastShot;
}

void UnitShooting::CueTick(UnitController& unit) {
  if (unit.IsDead() || unit.IsFreezing()) return;
  const bool empty = unit.status.CurrentAmmo <= 0 &&
                     unit.GetState() != UnitController::State::Reload && HasLimitedMagazine(unit);
  if (!empty) {
    UnitController::SetShown(unit.reloadAlert, false);
    reloadCueGiven_ = false;
    return;
  }
  UnitController::SetShown(unit.reloadAlert, true);
  // The alert is set at each tick, but the tutorial, sound and event come once for each emptied
  // magazine; the flag clears when shots are back or a reload starts.
  if (reloadCueGiven_) return;
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndStartTutorial(TutorialsIndex::ReloadUnit, unit.TutorialArrowPosition(), false,
                                    -1);
  }
  Master::PlaySound("snd_unitNeedReload");
  reloadCueGiven_ = true;
  unit.EmitEvent("unit_needs_reload");
}

void UnitShooting::Reload(UnitController& unit) {
  if (unit.IsDead() || unit.GetState() == UnitController::State::Reload || unit.IsFreezing())
    return;
  Master::PlaySound("snd_unitReload");
  unit.SetAnimationSpeed(kReloadAnimationSpeed);
  unit.SetState(UnitController::State::Reload);
  unit.PlayAnimation("Reload", [this, &unit] {
    // The magazine fills only once the animation has played through, and the cleared flag lets the
    // unit fire at its next tick with a zombie in reach.
    unit.status.CurrentAmmo = unit.data.NumberOfAmmoToReload;
    unit.Idle();
    firstShotFired_ = false;
    unit.EmitEvent("unit_reloaded");
  });
}

}  // namespace lanehold
