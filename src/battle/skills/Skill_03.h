// Skill_03, the Air Strike: its marker, which sends the plane.
#pragma once

#include <array>
#include <memory>

#include "battle/skills/SkillController.h"

namespace lanehold {

class Template;

// The air strike's marker: a zone as wide as the skill's Range, carried by the finger. Let go,
// it sends the plane across the screen at its height and stays, unseen, to mark the window in
// which the plane drops its rockets, until the plane has left.
class Skill_03 : public SkillController {
 public:
  static inline const QuestFeed kQuest{"05"};

  // "FirstDropRocketPoint" and "EndDropRocketPoint": the zone's left and right ends.
  std::array<Ref<GameObject>, 2> dropRocketPoints;
  std::shared_ptr<const Template> pf_airplane;

  bool Set() override;
  void OnChoosingPosition() override { FollowFinger(); }

 protected:
  void OnStart() override;
};

}  // namespace lanehold
