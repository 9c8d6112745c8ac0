#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "battle/effects/AnimationWatcher.h"
#include "battle/effects/ThawTimer.h"
#include "data/UnitDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/system/EventLog.h"

namespace lanehold {

class Animator;
class AudioSource;
class BulletController;
class BoxCollider;
class Label;
class Slider;
class SpriteRenderer;
class TextureWidget;

// One placed unit: it looks for zombies in its own lane within its range, shoots at a steady
// rhythm, empties its magazine and waits to be tapped for a reload, can be upgraded once by
// holding a finger on it, is hurt and frozen by zombie weapons, shows its bars, and dies. Its own
// shot plays the shot animation and fires one bullet; the kinds whose shots differ derive from it
// and change only how a shot is fired (Shoot, and OnStart for one). Each kind's timings, volume
// and use of ammunition are its template's fields.
//
// Until the placement card calls SetActive(true) the unit is being dragged: drawn above
// everything, running none of its four repeating controllers (shooting and reloading every
// 0.2 s, the bars and the upgrade every 0.02 s).
class UnitController : public Component {
 public:
  struct Status {
    float CurrentHealth = 0;
    int CurrentShoot = 0;  // shots fired this battle
    int CurrentAmmo = 0;   // shots left in the magazine
    int CurrentLane = 0;
    bool IsActive = false;
    bool IsUpgraded = false;
    bool IsCanUpgrade = false;
    bool IsUpgrading = false;  // the upgrade bar is filling
    bool IsFreezing = false;
    bool IsCanShoot = false;  // a zombie was in reach at the last shooting tick
    bool IsOutOfAmmo = false;
  };

  struct Action {
    bool Idle = false;
    bool Shoot = false;
    bool Reload = false;
    bool Dead = false;
  };

  std::string unitID;
  UnitDataController::UnitData data;
  Status status;
  Action action;
  float timeToShoot = 0;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Animator> animator;
  Ref<BoxCollider> boxCollider2D;
  Ref<GameObject> general;
  Ref<GameObject> normalSpawnBullet;
  Ref<GameObject> upgradeSpawnBullet;
  Ref<GameObject> healthShootBar;
  Ref<Slider> healthBar;
  Ref<Slider> shootBar;
  Ref<GameObject> reloadAlert;
  Ref<GameObject> upgradeAlert;
  Ref<Slider> upgradeBar;
  Ref<Label> priceUpgrade;
  Ref<TextureWidget> freezeEffect;
  float timeUpdate = 0.2f;
  float freezeTime = 2;
  // How the kind's shots sound and fire; its template sets them.
  float shotVolume = 1;
  float shotAnimationSpeed = 1;  // the speed of the "Shoot" state, before ShotAnimationSpeed
  float bulletDelay = 0;         // seconds from the shot to its bullet
  float bulletLifetime = -1;     // seconds; −1: until the bullet removes itself
  bool usesAmmo = true;          // each shot takes one from the magazine
  static constexpr float percentUpgradePrice = 200;
  bool isEnoughGoldToUpgarde = false;
  bool isFirstShoot = false;
  bool isPlaySoundReload = false;
  bool isStartedUpgrade = false;
  bool isHoldingTouch = false;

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
  virtual void GetHit(float damage);
  virtual void GetFreeze(float timeFreeze);
  // The finger went down on the unit: a reload when the magazine is empty, else the start of a
  // hold that may upgrade it.
  virtual void OnTouchIn();
  virtual void OnTouching();
  // Any finger-up anywhere (registered with the touch router).
  void OnTouchUp();
  // Gold for the in-battle upgrade: twice the price.
  int UpgradePrice() const;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void ShootController();
  virtual void CheckIsCanShoot();
  virtual void SetTimeToShoot();
  virtual void HealthController();
  virtual void ReloadController();
  virtual void UpgradeController();
  virtual void Idle();
  virtual void Shoot();
  virtual void Reload();
  virtual void Dead();
  virtual void PlayShootSound();
  // The lifetime of the bullet this shot fires.
  virtual float BulletLifetime() const { return bulletLifetime; }

  // The shared opening of every kind's shot: not dead, a zombie in reach, not frozen and, for
  // kinds that play the shot animation, not held by the last shot's animation. That one holds
  // back only a shot that comes early (the first after a zombie came into reach): once the
  // wait to the next shot has run out, the new shot cuts a shot animation still playing.
  bool CanFire(bool refuseWhileShooting) const;
  // Counts the shot and, for a kind that uses ammunition, takes it from the magazine.
  void CountShot();
  // Logs the shot and the number of bullets it fires.
  void LogShot(int bullets) const;
  // Fires a bullet that lives `timeToDestroy` seconds (−1: until it removes itself).
  void CreateBullet(float timeToDestroy);
  // Fires such a bullet `delay` seconds from now, unless the unit is gone by then.
  void CreateBulletAfter(float delay, float timeToDestroy);
  // The lifetime that lets the bullet reach the end of the unit's range (stretching one that
  // stays where it is made); −1 stays −1.
  float FitToRange(BulletController& bullet, float timeToDestroy) const;
  void SetStatus(const std::string& name);
  // The shot's own part of a kind that plays the shot animation: the wait to the next shot, and
  // the "Shoot" state at `animationSpeed`, or quicker where it would outlast that wait (see
  // ShotAnimationSpeed), back to idle when it has played.
  void PlayShot(float animationSpeed);
  // The wait to the next shot as AttackSpeed gives it, and the time the countdown takes to run
  // it out (whole steps of timeUpdate).
  float ShotWait() const;
  float ShotInterval() const;
  // The kind's speed for the shot animation, raised so that the animation ends within the shot
  // interval: every level of AttackSpeed shortens the interval, whatever the animation's length.
  float ShotAnimationSpeed(float kindSpeed) const;
  // Plays the state from its start and runs `onComplete` once it has played through.
  void PlayAnimation(const std::string& name, std::function<void()> onComplete);
  void SetAnimationSpeed(float speed);
  void EmitEvent(const char* event, EventLog::Fields fields = {}) const;

  void Awake() final;
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void OnDestroy() override;

 private:
  void AssignObject();
  void FindOverlayParts();
  void ActionController();
  void CollisionController(GameObject& other);
  void doUpgrade();
  void IncreaseStats();
  void FinishUpgrade();
  void ShowUpgradeCue();
  void FollowHold();
  void ShowUpgradePrice();
  void SpriteController();
  void ShowHealth(float ratio);
  void ShowShots(float shots);
  void FadeAwayAndDestroy();
  void RegisterTouchUp();
  void RemoveTouchUp();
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

  AnimationWatcher animations_;
  Ref<AudioSource> upgradeSound_;
  ThawTimer thaw_;
};

}  // namespace lanehold
