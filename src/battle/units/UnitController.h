#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "battle/effects/AnimationWatcher.h"
#include "battle/effects/CharacterLife.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitShooting.h"
#include "battle/units/UnitUpgrade.h"
#include "data/UnitDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/system/EventLog.h"

namespace lanehold {

class Animator;
class BulletController;
class Label;
class Slider;
class SpriteRenderer;
class TextureWidget;

// One placed unit: it looks for zombies in its own lane within its range, shoots at a steady
// rhythm, empties its magazine and waits to be tapped for a reload (UnitShooting), can be
// upgraded once by holding a finger on it (UnitUpgrade), is hurt and frozen by zombie weapons
// and shows its bars (UnitHealth), and dies. The controller keeps the life cycle, the state and
// the firing the kinds share. Its own shot plays the shot animation and fires one bullet; the
// kinds whose shots differ derive from it and change only how a shot is fired (Shoot, and
// OnStart for one). Each kind's timings, volume and use of ammunition are its template's fields.
//
// Until the placement card calls SetActive(true) the unit is being dragged: drawn above
// everything, running none of its four repeating controllers (shooting and reloading every
// 0.2 s, the bars and the upgrade every 0.02 s).
class UnitController : public Component {
 public:
  // What the unit does, one thing at a time once its first frame has run; each has its
  // animation state and picture folder of that name. Being frozen, placed or upgraded are facts
  // of their own beside it.
  enum class State { None, Idle, Shoot, Reload, Dead };

  // The counters the battle, the HUD and the benches read.
  struct Status {
    float CurrentHealth = 0;
    int CurrentShoot = 0;  // shots fired this battle
    int CurrentAmmo = 0;   // shots left in the magazine
    int CurrentLane = 0;
    bool IsActive = false;  // placed by the card
  };

  UnitDataController::UnitData data;
  Status status;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Animator> animator;
  Ref<GameObject> general;
  Ref<GameObject> healthShootBar;
  Ref<Slider> shootBar;
  Ref<GameObject> reloadAlert;
  Ref<GameObject> upgradeAlert;
  Ref<Slider> upgradeBar;
  Ref<Label> priceUpgrade;
  Ref<TextureWidget> freezeEffect;
  // How the kind's shots sound and fire; its template sets them.
  float shotVolume = 1;
  float shotAnimationSpeed = 1;  // the speed of the "Shoot" state, before ShotAnimationSpeed
  float bulletDelay = 0;         // seconds from the shot to its bullet
  float bulletLifetime = -1;     // seconds; −1: until the bullet removes itself
  bool usesAmmo = true;          // each shot takes one from the magazine

  // The settings every kind reads.
  template <class Self>
  static void DescribeKindFields(FieldList<Self>& fields) {
    fields.Add("unitID", &UnitController::unitID)
        .Add("timeUpdate", &UnitController::timeUpdate)
        .Add("freezeTime", &UnitController::freezeTime)
        .Add("shotVolume", &UnitController::shotVolume)
        .Add("bulletLifetime", &UnitController::bulletLifetime)
        .Add("usesAmmo", &UnitController::usesAmmo);
  }
  // Those of a kind that fires its shot as this class does: the shot animation, then its
  // bullet, now or after a delay.
  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    DescribeKindFields(fields);
    fields.Add("shotAnimationSpeed", &UnitController::shotAnimationSpeed)
        .Add("bulletDelay", &UnitController::bulletDelay);
  }

  // Placed (true) by the card, after it set the lane: starts the repeating controllers.
  void SetActive(bool isActive);
  void GetHit(float damage);
  void GetFreeze(float timeFreeze);
  // Gold for the in-battle upgrade: twice the price.
  int UpgradePrice() const { return UnitUpgrade::Price(*this); }

  State GetState() const { return state_; }
  bool IsDead() const { return state_ == State::Dead; }
  bool IsFreezing() const { return life_.IsFrozen(); }
  // A zombie was in reach at the last shooting tick.
  bool IsCanShoot() const { return shooting_.InReach(); }
  bool IsCanUpgrade() const { return upgrade_.IsReady(); }
  bool IsUpgrading() const { return upgrade_.IsFilling(); }
  bool IsUpgraded() const { return upgrade_.IsUpgraded(); }
  // A finger went down on the unit, not for a reload, and has not been lifted.
  bool isHoldingTouch() const { return upgrade_.IsHeld(); }
  // Shows and fires as an upgraded unit, without the upgrade's gold and stats.
  void MarkUpgraded() { upgrade_.MarkUpgraded(); }

 protected:
  // The kind's own first frame, after the unit has its table row.
  virtual void OnStart() {}
  virtual void Shoot();
  // The lifetime of the bullet this shot fires.
  virtual float BulletLifetime() const { return bulletLifetime; }

  // The shared opening of every kind's shot (see UnitShooting::CanFire).
  bool CanFire(bool refuseWhileShooting) const {
    return shooting_.CanFire(*this, refuseWhileShooting);
  }
  // Counts the shot and, for a kind that uses ammunition, takes it from the magazine.
  void CountShot();
  // Logs the shot and the number of bullets it fires.
  void LogShot(int bullets) const;
  // Fires a bullet that lives `timeToDestroy` seconds (−1: until it removes itself).
  void CreateBullet(float timeToDestroy);
  // Fires such a bullet `delay` seconds from now, unless the unit is gone by then.
  void CreateBulletAfter(float delay, float timeToDestroy);
  // The wait to the next shot starts again.
  void SetTimeToShoot() { shooting_.RestartCountdown(*this); }
  // The shot's own part of a kind that plays the shot animation: the wait to the next shot, and
  // the "Shoot" state at `animationSpeed`, or quicker where it would outlast that wait (see
  // ShotAnimationSpeed), back to idle when it has played.
  void PlayShot(float animationSpeed);

  void Awake() final;
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void OnDestroy() override;

 private:
  friend class UnitHealth;
  friend class UnitShooting;
  friend class UnitUpgrade;

  void AssignObject();
  void FindOverlayParts();
  void ActionController();
  void OnTouchIn();
  void OnTouching();
  // Any finger-up anywhere (registered with the touch router).
  void OnTouchUp();
  void RegisterTouchUp();
  void RemoveTouchUp();
  void Idle();
  void Dead();
  void FadeAwayAndDestroy();
  void SetState(State state) { state_ = state; }
  void PlayShootSound();
  // A bullet reaches as far as the unit aims (see the definition).
  float FitToRange(BulletController& bullet, float timeToDestroy) const;
  // The kind's speed for the shot animation, raised so that the animation ends within the shot
  // interval: every level of AttackSpeed shortens the interval, whatever the animation's length.
  float ShotAnimationSpeed(float kindSpeed) const;
  // Plays the state from its start and runs `onComplete` once it has played through.
  void PlayAnimation(const std::string& name, std::function<void()> onComplete);
  void SetAnimationSpeed(float speed) { life_.SetAnimationSpeed(speed); }
  void EmitEvent(const char* event, EventLog::Fields fields = {}) const {
    life_.Emit(event, fields);
  }
  void SpriteController();
  // Where a tutorial about this unit puts its hand: just below the unit's feet.
  Vec2 TutorialArrowPosition() const;
  // The reload tutorial finished by this tap: the tutorial on lost units follows 5 s later.
  void FinishReloadTutorial();
  // Shows or hides an object, or the object of a component; nothing when it is missing.
  template <class T>
  static void SetShown(const Ref<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      part->SetActive(shown);
    } else {
      part->Object().SetActive(shown);
    }
  }

  std::string unitID;
  float timeUpdate = 0.2f;
  float freezeTime = 2;
  Ref<GameObject> normalSpawnBullet;
  Ref<GameObject> upgradeSpawnBullet;
  State state_ = State::None;
  AnimationWatcher animations_;
  CharacterLife life_;
  UnitShooting shooting_;
  UnitUpgrade upgrade_;
  UnitHealth health_;
};

}  // namespace lanehold
