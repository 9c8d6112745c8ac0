// The unit's one-time upgrade in battle: once it has fired enough shots it shows the upgrade
// cue; a finger held on it for 0.1 s shows the upgrade bar, which fills over about a second
// while the finger stays and the gold suffices, then charges twice the unit's price and grows
// its stats.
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

int UnitController::UpgradePrice() const {
  return static_cast<int>(static_cast<float>(data.Price) * percentUpgradePrice / 100);
}

void UnitController::ShowUpgradePrice() {
  if (priceUpgrade) priceUpgrade->text = std::to_string(UpgradePrice());
}

void UnitController::UpgradeController() {
  if (action.Dead || status.IsFreezing) return;
  status.IsCanUpgrade = status.CurrentShoot >= data.NumberOfShootToUpgrade && !status.IsUpgraded;
  ShowUpgradeCue();
  if (status.IsUpgraded) SetShown(shootBar, false);
  FollowHold();
  const GameplayController* gameplay = Battle::Gameplay.Get();
  isEnoughGoldToUpgarde = gameplay && UpgradePrice() <= gameplay->gold;
  if (priceUpgrade)
    priceUpgrade->SetColor(isEnoughGoldToUpgarde ? kPriceAffordable : kPriceTooDear);
}

// The upgrade cue replaces the shoot bar, unless the reload cue is showing: that one wins.
void UnitController::ShowUpgradeCue() {
  if (!status.IsCanUpgrade || status.IsUpgraded || status.IsUpgrading) {
    SetShown(upgradeAlert, false);
    return;
  }
  const bool reloadShowing = reloadAlert && reloadAlert->ActiveSelf();
  SetShown(upgradeAlert, !reloadShowing);
  SetShown(shootBar, reloadShowing);
  TutorialController* tutorial = Profile::Tutorial.Get();
  if (!reloadShowing && tutorial && !tutorial->isDoingTutorial) {
    tutorial->CheckAndStartTutorial(TutorialsIndex::UpgradeUnitInGameplay, TutorialArrowPosition(),
                                    false, -1);
  }
}

// A finger that stays down 0.1 s starts the bar; a lifted finger empties and hides it. The bar
// shows at 0.1 s even when the finger was lifted before, until the next tick hides it again.
void UnitController::FollowHold() {
  if (!isHoldingTouch) {
    status.IsUpgrading = false;
    SetShown(upgradeBar, false);
    if (upgradeBar) upgradeBar->SetValue(0);
    return;
  }
  if (!status.IsCanUpgrade || status.IsUpgrading || isStartedUpgrade) return;
  isStartedUpgrade = true;
  Master::WaitAndDo(
      kHoldBeforeUpgradeBar,
      [this] {
        status.IsUpgrading = true;
        SetShown(upgradeBar, true);
      },
      SelfRef());
}

// Every frame: the bar fills, with its looping sound, while the finger stays and the gold
// suffices; otherwise it holds still and the sound stops. A frozen or dead unit does not upgrade.
void UnitController::doUpgrade() {
  const bool filling = status.IsUpgrading && isHoldingTouch && isEnoughGoldToUpgarde &&
                       !status.IsFreezing && !action.Dead && upgradeBar;
  if (!filling) {
    if (upgradeSound_ && upgradeSound_->IsPlaying()) upgradeSound_->Stop();
    return;
  }
  if (upgradeSound_ && !upgradeSound_->IsPlaying()) upgradeSound_->Play();
  upgradeBar->SetValue(upgradeBar->value + GetEngine().GetClock().DeltaTime());
  if (upgradeBar->value >= 1) FinishUpgrade();
}

void UnitController::FinishUpgrade() {
  status.IsUpgraded = true;
  status.IsUpgrading = false;
  status.IsCanUpgrade = false;
  SetShown(upgradeBar, false);
  SetShown(upgradeAlert, false);
  isStartedUpgrade = false;
  if (upgradeSound_) upgradeSound_->Stop();
  Master::PlaySound("snd_buy");
  if (GameplayController* gameplay = Battle::Gameplay.Get()) {
    gameplay->AddGold(-UpgradePrice(), "unit_upgraded");
  }
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::UpgradeUnitInGameplay);
  }
  IncreaseStats();
  EmitEvent("unit_upgraded", {{"unit", data.UnitID}});
}

// The unit heals to its new maximum.
void UnitController::IncreaseStats() {
  if (const UnitDataController* table = Tables::UnitData.Get()) {
    table->GetUnitDataAfterUpgradeInGameplay(data, 1);
  }
  status.CurrentHealth = data.Health;
}

}  // namespace lanehold
