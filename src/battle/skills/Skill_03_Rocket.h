// Skill_03_Rocket, a rocket of the Air Strike: it falls and explodes.
#pragma once

#include "battle/skills/SkillController.h"
#include "platform/base/Vec2.h"

namespace lanehold {

class Collider;

// One rocket of the air strike: it falls with its flame flickering and its body off, from where
// the plane dropped it to its landing point, then explodes there with its body on: every zombie
// its blast touches takes its damage. It is gone when the explosion has played.
class Skill_03_Rocket : public SkillController {
 public:
  static constexpr const char* kFrames = "Textures/Skills/Skill_03/SkillAnimation";
  static constexpr int kFallFirst = 0;
  static constexpr int kFallLast = 3;
  static constexpr float kFallDelay = 0.1f;
  static constexpr int kBlastFirst = 5;
  static constexpr int kBlastLast = 16;
  static constexpr float kBlastDelay = 0.01f;
  // Closer than this to its landing point, in design pixels, it has landed.
  static constexpr float kLanded = 0.1f;
  // The steps `speed` is counted in: a sixtieth of a second of game time.
  static constexpr float kStepsPerSecond = 60;

  Vec2 startPos;  // local to the skills' root
  Vec2 endPos;
  float speed = 5;  // design pixels a step
  float damage = 0;
  bool isCanMove = true;

  template <class Kind>
  static void DescribeFields(FieldList<Kind>& fields) {
    SkillController::DescribeFields(fields);
    fields.Add("speed", &Skill_03_Rocket::speed);
  }

  // Keeps the flight and the damage and puts the rocket at its start.
  void SetAttribute(Vec2 start, Vec2 end, float rocketDamage);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void CollisionController(GameObject& other) override;

 private:
  void Explode();

  Ref<Collider> body_;
};

}  // namespace lanehold
