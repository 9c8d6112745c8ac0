/*
 * Takes a unit from its shots to a paid, one-time upgrade. Tick moves the stage from collecting to
 * ready and, while a finger is held, starts the short wait before the bar; Fill then advances the
 * bar frame by frame and calls Finish when it is full. Fill relies on enoughGold_ as the last Tick
 * left it. Once the stage is Upgraded, nothing here leads out of it.
 */
#include "battle/units/UnitUpgrade.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/units/UnitController.h"
#include "core/Master.h"
#include "data/Tables.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"

namespace lanehold {

namespace {

constexpr float kHoldBeforeUpgradeBar = 0.1f;
constexpr Color kPriceAffordable{1, 237.0f / 255, 0, 1};
constexpr Color kPriceTooDear{1, 0, 0, 1};

}  // namespace

int UnitUpgrade::Price(const UnitController& unit) {
  // A price of 75 gives 75 * 200 / 100 = 150; the cast cuts off any fraction.
  return static_cast<int>(static_cast<float>(unit.data.Price) * percentUpgradePrice / 100);
}

void UnitUpgrade::ShowPrice(const UnitController& unit) const {
  if (unit.priceUpgrade) unit.priceUpgrade->text = std::to_string(Price(unit));
}

void UnitUpgrade::Release() {
  // Lets the next touch start its own 0.1 s wait. The bar and the stage stay as they are until the
  // next Tick resets them in FollowHold.
  holdStarted_ = false;
  held_ = false;
}

void UnitUpgrade::Tick(UnitController& unit) {
  if (unit.IsDead() || unit.IsFreezing()) return;
  if (stage_ == Stage::Collecting && unit.status.CurrentShoot >= unit.data.NumberOfShootToUpgrade)
    stage_ = Stage::Ready;
  ShowCue(unit);
  if (IsUpgraded()) UnitController::SetShown(unit.shootBar, false);
  FollowHold(unit);
  const GameplayController* gameplay = Battle::Gameplay.Get();
  enoughGold_ = gameplay && Price(unit) <= gameplay->gold;
  if (unit.priceUpgrade)
    unit.priceUpgrade->SetColor(enoughGold_ ? kPriceAffordable : kPriceTooDear);
}

// The upgrade cue replaces the shoot bar, unless the reload cue is showing: that one wins.
void UnitUpgrade::ShowCue(UnitController& unit) const {
  // This also hides the cue while the bar fills; the shoot bar then stays as the last Ready tick
  // set it.
  if (stage_ != Stage::Ready) {
    UnitController::SetShown(unit.upgradeAlert, false);
    return;
  }
  const bool reloadShowing = unit.reloadAlert && unit.reloadAlert->ActiveSelf();
  UnitController::SetShown(unit.upgradeAlert, !reloadShowing);
  UnitController::SetShown(unit.shootBar, reloadShowing);
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!reloadShowing && tutorial && !tutorial->isDoingTutorial) {
    tutorial->CheckAndStartTutorial(TutorialsIndex::UpgradeUnitInGameplay,
                                    unit.TutorialArrowPosition(), false, -1);
  }
}

// A finger that stays down 0.1 s starts the bar; a lifted finger empties and hides it. The bar
// shows at 0.1 s even when the finger was lifted before, until the next tick hides it again.
void UnitUpgrade::FollowHold(UnitController& unit) {
  if (!held_) {
    if (stage_ == Stage::Filling) stage_ = Stage::Ready;
    UnitController::SetShown(unit.upgradeBar, false);
    if (unit.upgradeBar) unit.upgradeBar->SetValue(0);
    return;
  }
  // One wait per touch: without holdStarted_, each tick during the 0.1 s would queue another.
  if (stage_ != Stage::Ready || holdStarted_) return;
  holdStarted_ = true;
  Master::WaitAndDo(
      kHoldBeforeUpgradeBar,
      [this, &unit] {
        // MarkUpgraded may have been called during the wait, and that stage must stand.
        if (stage_ == Stage::Ready) stage_ = Stage::Filling;
        UnitController::SetShown(unit.upgradeBar, true);
      },
      unit.SelfRef());
}

// A frozen or dead unit does not upgrade.
void UnitUpgrade::Fill(UnitController& unit) {
  // Freeze and death are tested here too, because Tick returns early for them and leaves the stage
  // at Filling.
  const bool filling = stage_ == Stage::Filling && held_ && enoughGold_ && !unit.IsFreezing() &&
                       !unit.IsDead() && unit.upgradeBar;
  if (!filling) {
    if (sound_ && sound_->IsPlaying()) sound_->Stop();
    return;
  }
  if (sound_ && !sound_->IsPlaying()) sound_->Play();
  // The value grows by the seconds passed, so at 0.02 s a frame it needs 50 frames to reach 1.
  unit.upgradeBar->SetValue(unit.upgradeBar->value + unit.GetEngine().GetClock().DeltaTime());
  if (unit.upgradeBar->value >= 1) Finish(unit);
}

// The unit heals to its new maximum.
void UnitUpgrade::Finish(UnitController& unit) {
  stage_ = Stage::Upgraded;
  UnitController::SetShown(unit.upgradeBar, false);
  UnitController::SetShown(unit.upgradeAlert, false);
  holdStarted_ = false;
  if (sound_) sound_->Stop();
  Master::PlaySound("snd_buy");
  if (GameplayController* gameplay = Battle::Gameplay.Get()) {
    // Price reads unit.data, so the charge comes before the table is handed that data to upgrade.
    gameplay->AddGold(-Price(unit), "unit_upgraded");
  }
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::UpgradeUnitInGameplay);
  }
  if (const UnitDataController* table = Tables::UnitData.Get()) {
    table->GetUnitDataAfterUpgradeInGameplay(unit.data, 1);
  }
  unit.status.CurrentHealth = unit.data.Health;
  unit.EmitEvent("unit_upgraded", {{"unit", unit.data.UnitID}});
}

}  // namespace lanehold
