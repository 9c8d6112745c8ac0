// Skill_03_Ariplane, the Air Strike's plane: it drops the rockets.
#pragma once

#include <array>
#include <memory>

#include "battle/skills/SkillController.h"
#include "platform/base/Vec2.h"

namespace lanehold {

class Template;

// The air strike's plane: it comes in from "OutOfScreenLeft" at the height of the chosen point
// and flies right. While it crosses the window of the marker's drop points (each shifted 0.4
// world units left) it drops a rocket every `timePerDropRocket` seconds, which falls from the
// top of the screen to 150 px right of where the plane was. Touching "OutOfScreenRight", it is
// gone, and the marker with it.
class Skill_03_Ariplane : public SkillController {
 public:
  // How far left of the drop points the plane's window starts and ends, in world units.
  static constexpr float kWindowLead = 0.4f;
  // Where a rocket lands from where it was dropped, in the skills root's design pixels.
  static constexpr Vec2 kRocketLanding{150, -20};

  Vec2 setSkillPosition;  // the chosen point, local to the skills' root
  float damage = 0;
  float speedMove = 5;  // world units a second
  std::shared_ptr<const Template> pf_rocket;
  Ref<GameObject> skill_03;  // the marker
  bool isStartDropRocket = false;
  std::array<Ref<GameObject>, 2> dropRocketPoints;
  bool isCanDropRocket = false;
  float timePerDropRocket = 0.08f;

  template <class Kind>
  static void DescribeFields(FieldList<Kind>& fields) {
    SkillController::DescribeFields(fields);
    fields.Add("speedMove", &Skill_03_Ariplane::speedMove)
        .Add("timePerDropRocket", &Skill_03_Ariplane::timePerDropRocket);
  }

  // Keeps the strike's values and puts the plane at the left edge, at the chosen height.
  void SetAttribute(Vec2 chosenPoint, const std::array<Ref<GameObject>, 2>& points,
                    float rocketDamage, Ref<GameObject> marker);
  void DropRocket();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void CollisionController(GameObject& other) override;

 private:
  bool IsInsideWindow() const;
};

}  // namespace lanehold
