#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/effects/AnimationWatcher.h"
#include "battle/effects/CharacterLife.h"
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
// derive from it and override a few of the virtual steps. What it shares with the units (the
// freeze, the health bar, leaving its lane, fading away) lives in CharacterLife, the gold drop
// in EnemyGoldDrop and the watch over its animations in AnimationWatcher.
class EnemyController : public Component {
 public:
  // What the zombie does, one thing at a time once its first frame has run; each but Gone has
  // its animation state and picture folder of that name. Dead and Gone (escaped, or never in
  // the battle) are for good: every behaviour stops. Being frozen, striking (a strike runs,
  // which for the rock lobber outlasts its Attack state) and having a unit in reach are facts of
  // their own beside it.
  enum class State { None, Idle, Walk, Attack, Dead, Gone };

  struct Status {
    float CurrentHealth = 0;
    int CurrentLane = 0;
    bool IsCanAttack = false;
    bool IsAttacking = false;  // a strike is running
  };

  std::string enemyID;
  EnemyDataController::EnemyData data;
  Status status;
  Ref<SpriteRenderer> spriteRenderer;
  float timeToAttack = 0;
  Ref<GameObject> weapon;
  Ref<Slider> healthBar;
  Ref<TextureWidget> freezeEffect;
  float timeUpdate = 0.2f;  // the walk and attack checks' period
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
  void GetHit(float damage, bool isCrit);
  virtual void GetFreeze(float timeFreeze);

  State GetState() const { return state_; }
  bool IsDead() const { return state_ == State::Dead; }
  // Dead or gone: every behaviour has stopped.
  bool IsOutOfAction() const { return state_ == State::Dead || state_ == State::Gone; }
  bool IsFreezing() const { return life_.IsFrozen(); }

 protected:
  // The kinds' own steps: after the zombie found its parts, on its first frame, every frame.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void AttackController();
  virtual void Attack();
  virtual void Dead();

  void SetTimeToAttack();
  void Idle();

  void RemoveAllEffect() { life_.HideFreezePicture(); }
  // Logs the change when it is one.
  void SetActionStatus(State state);
  void PlayAnimation(const std::string& animationClipName,
                     std::function<void()> onAnimationComplete);
  void SetAnimationSpeed(float speed) { life_.SetAnimationSpeed(speed); }
  void EmitEvent(const char* event, EventLog::Fields fields = {}) const {
    life_.Emit(event, fields);
  }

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
  void LateUpdate() final;
  void OnDestroy() override;

  Ref<GameObject> general;

 private:
  // Local x in the enemies' root, a little right of the first build position, from which a
  // zombie counts as near the fence.
  static constexpr float kFenceWarningX = 60;

  void AssignObject();
  void ActionController();
  void WalkController();
  void Walk();
  void HealthController();
  // Also logs the death, with the number of gold drops it left.
  void DropGoldController();
  void CheckIsCanAttack();
  void CollisionController(GameObject& other);
  void SpriteController();
  void FirstSighting();
  // The first zombie of the game this near the fence is pointed out: one through it loses the
  // battle.
  void WarnNearFence();
  void EndFenceWarning();
  void ThrowWeaponAfterDelay();
  void ShowHealth(float ratio);

  std::string weaponName = "Weapon";
  bool isAutoSetSprite = true;
  Ref<Animator> animator;
  std::shared_ptr<const Template> critical;
  State state_ = State::None;
  AnimationWatcher animations_;
  CharacterLife life_;
  bool wasHit_ = false;        // a row without health dies of its first hit
  bool fenceChecked_ = false;  // passed the warning line once
  bool fenceWarning_ = false;  // the warning points at this zombie
};

}  // namespace lanehold
