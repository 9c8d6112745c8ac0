// Skill_02, the Frost Ring: it freezes every zombie in its circle.
#pragma once

#include "battle/skills/SkillController.h"

namespace lanehold {

// The freeze: a ring carried by the finger, as large as the circle it reaches; let go, it
// freezes every zombie in that circle for the skill's freeze time and is gone. A cast that
// reaches no zombie still counts and is spent.
class Skill_02 : public SkillController {
 public:
  static inline const QuestFeed kQuest{"04"};
  static constexpr const char* kLayer = "Gameplay";

  // How far the freeze reaches from its centre, in world units: Raridus / 100 − 0.08.
  static float Reach(float raridus) { return raridus / 100 - 0.08f; }

  bool Set() override;
  void OnChoosingPosition() override { FollowFinger(); }

 protected:
  void OnStart() override;
};

}  // namespace lanehold
