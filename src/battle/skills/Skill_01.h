// Skill_01, the Blast Charge: laid on a build position, set off by the first zombie to reach it.
#pragma once

#include "battle/skills/SkillController.h"

namespace lanehold {

class Collider;

// The blast charge: carried over the free build positions and laid on the one it is let go
// over, where it blinks with its body on until the first zombie walks into it. That zombie
// takes the charge's damage as it stands at that moment; the charge blows up and is gone. Let go
// anywhere else, it is taken back.
class Skill_01 : public SkillController {
 public:
  static constexpr const char* kFrames = "Textures/Skills/Skill_01/SkillAnimation";
  static constexpr int kWaitFirst = 0;
  static constexpr int kWaitLast = 19;
  static constexpr int kBlastFirst = 20;
  static constexpr int kBlastLast = 32;
  static constexpr float kFrameDelay = 0.06f;
  static constexpr float kLayDownSeconds = 0.3f;
  // While it lies on the ground the zombies walk over it; its blast covers them.
  static constexpr int kGroundSortingOrder = -1500;
  static constexpr int kBlastSortingOrder = 1100;
  static inline const QuestFeed kQuest{"03"};

  float damage = 0;
  Ref<Collider> boxCollider;
  bool isBuildInPosition = false;

  bool Set() override;
  void OnChoosingPosition() override;

 protected:
  void OnStart() override;
  void CollisionController(GameObject& other) override;

 private:
  void LayOn(GameObject& position);
  void Explode(GameObject& zombie);

  bool exploded_ = false;
};

}  // namespace lanehold
