#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/effects/AnimationWatcher.h"
#include "battle/zombies/EnemyFreeze.h"
#include "data/EnemyDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/system/EventLog.h"

namespace lanehold {

class Animator;
class GameObject;
class Slider;
class SpriteRenderer;
class Template;
class TextureWidget;

// The payload of the "GetHit" message (bullets, blasts and rockets).
struct HitMessage {
  float damage = 0;
  bool isCrit = false;
};

// Every zombie in a battle: walks left along its lane, stops and strikes when a unit stands in
// reach in front of it, can be frozen, shows a health bar and critical hits, and dies (gold,
// kill quest, leaving its lane, fading away) or escapes at the left edge. The kinds of zombie
// derive from it and override a few of the virtual steps. The freeze's picture and timer
// (EnemyFreeze), the gold drop (EnemyGoldDrop) and the watch over its animations
// (AnimationWatcher) live in helpers of their own.
class EnemyController : public Component {
 public:
  struct Status {
    float CurrentHealth = 0;
    int CurrentLane = 0;
    bool IsCanAttack = false;
    bool IsAttacking = false;
    bool IsFreezing = false;
    bool IsBurning = false;
    bool IsElectricShock = false;
    bool IsEscaped = false;
  };

  struct Action {
    bool Idle = false;
    bool Walk = false;
    bool Attack = false;
    bool Dead = false;
    bool operator==(const Action&) const = default;
  };

  std::string enemyID;
  std::string weaponName = "Weapon";
  EnemyDataController::EnemyData data;
  Status status;
  Action action;
  static constexpr float maxTimeToAttack = 7;
  static constexpr float minTimeToAttack = 0.2f;
  Ref<GameObject> general;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Animator> animator;
  float timeToAttack = 0;
  bool stopAllAction = false;
  Ref<GameObject> weapon;
  Ref<Slider> healthBar;
  std::shared_ptr<const Template> critical;
  Ref<TextureWidget> freezeEffect;
  float timeUpdate = 0.2f;
  bool isAutoSetSprite = true;
  bool isWaitForAttack = false;
  bool isFirstAttack = false;

  // The template fields, for this class and every kind derived from it.
  template <class Kind>
  static void DescribeFields(FieldList<Kind>& fields) {
    fields.Add("enemyID", &EnemyController::enemyID)
        .Add("weaponName", &EnemyController::weaponName)
        .Add("timeUpdate", &EnemyController::timeUpdate)
        .Add("isAutoSetSprite", &EnemyController::isAutoSetSprite);
  }

  // Hits from bullets and skills; a critical hit doubles the damage and shows a marker.
  virtual void GetHit(float damage, bool isCrit);
  virtual void GetFreeze(float timeFreeze);
  void OnTouching() {}

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void WalkController();
  virtual void AttackController();
  virtual void SetTimeToAttack();
  virtual void HealthController();
  virtual void Idle();
  virtual void Walk();
  virtual void Attack();
  virtual void Dead();
  virtual void DropGoldController();

  void AssignObject();
  void ActionController();
  void CheckIsCanAttack();
  void CollisionController(GameObject& other);
  void RemoveAllEffect();
  void SetActionStatus(const std::string& actionType);
  void SpriteController();
  void PlayAnimation(const std::string& animationClipName,
                     std::function<void()> onAnimationComplete);
  void DetectAnimationOnComplete(std::function<void()> onComplete);
  void SetAnimationSpeed(float speed);
  void EmitEvent(const char* event, EventLog::Fields fields = {}) const;

  // The first steps of every strike: attacking, at full animation speed, the pause until the
  // next strike set again; logged.
  void BeginStrike();
  // What every death does after its own first steps: the body stops meeting bullets and the
  // edge, gold drops, the death sound plays, the kill counts for its quest, the zombie leaves
  // its lane and the battle checks whether it is over.
  void LeaveBattle();
  // The corpse fades out over a second, then goes.
  void FadeAwayAndDestroy();
  // The battle camera shakes for `seconds`, as the zombies' blows and blasts do.
  void ShakeBattleCamera(float seconds) const;

  void Awake() final;
  void Start() final;
  void Update() final;
  // Local x in the enemies' root, a little right of the first build position, from which a
  // zombie counts as near the fence.
  static constexpr float kFenceWarningX = 60;
  void LateUpdate() final;
  void OnDestroy() override;

 private:
  void FirstSighting();
  // The first zombie of the game this near the fence is pointed out: one through it loses the
  // battle.
  void WarnNearFence();
  void EndFenceWarning();
  void ThrowWeaponAfterDelay();
  void ShowHealth(float ratio);

  AnimationWatcher animations_;
  EnemyFreeze freeze_;
  bool wasHit_ = false;        // a row without health dies of its first hit
  bool fenceChecked_ = false;  // passed the warning line once
  bool fenceWarning_ = false;  // the warning points at this zombie
};

}  // namespace lanehold
