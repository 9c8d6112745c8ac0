#pragma once

#include <string>
#include <string_view>

#include "core/QuestProgress.h"
#include "data/SkillDataController.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/system/EventLog.h"

namespace lanehold {

class GameObject;
class SpriteRenderer;

// The behaviour of every object a skill card casts: the blast charge, the freeze, the air
// strike's marker, its plane and its rockets. It sits on a child of its template's root; that
// root is the skill object, which follows the finger and is what gets destroyed.
//
// Life cycle: OnAwake when created, OnStart on the first frame (after `data` is looked up),
// OnUpdate every frame, OnLateUpdate after all per-frame work. Contacts of its body reach
// CollisionController. Its delayed actions and repeating calls die with it.
class SkillController : public Component {
 public:
  std::string skillID;
  // The skill's row of the table, looked up by skillID on the first frame.
  SkillDataController::SkillData data;
  Ref<SpriteRenderer> spriteRenderer;

  template <class Kind>
  static void DescribeFields(FieldList<Kind>& fields) {
    fields.Add("skillID", &SkillController::skillID);
  }

  // Casts the skill where it was released; false when it cannot act there (the card then stays
  // ready).
  virtual bool Set() { return true; }
  // Called every frame the finger that carries the skill is held down.
  virtual void OnChoosingPosition() {}

  // The template's root: the object that follows the finger and is destroyed.
  GameObject& SkillObject() const;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void CollisionController(GameObject& /*other*/) {}

  // The skill object goes to the finger's place on the battlefield.
  void FollowFinger() const;
  // Counts one use of the skill for its quest (while a quest table is loaded).
  void CountUse(const QuestFeed& quest) const;
  // Hands the zombie the damage, never critical, and logs the hit.
  void Hit(GameObject& zombie, float damage) const;
  // Logs that the skill reached a zombie (a freeze does no damage).
  void LogHit(const GameObject& zombie, float damage) const;
  // Logs the cast at a world point, in the battlefield's design pixels.
  void LogCast(Vec2 world) const;
  // The explosions' shake of every camera.
  static void ShakeCameras();
  void DestroySkillObject() const;

  void Awake() final;
  void Start() final;
  void Update() final;
  void LateUpdate() final;
  void OnDestroy() override;

 private:
  Ref<GameObject> FindSkillObject() const;

  Ref<GameObject> skillObject_;
};

}  // namespace lanehold
