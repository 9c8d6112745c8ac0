#pragma once

#include <string>

#include "platform/base/Vec2.h"

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Camera;
class GameObject;
template <class T>
class FieldList;

// Keeps a tutorial step's overlay on what the step is about, wherever the screen lays it out:
// it finds the first active object named `target` (or that object's child number `child`,
// shown or hidden) and moves `follower` onto the middle of its picture. While the target is not
// on screen, or something above it (a dialog) would take a touch meant for it, the overlay's
// parts, this object's children, hide, so a step that outlives its screen (a tutorial carried
// into another scene or panel) never points at nothing or over a dialog. A target drawn by
// another camera (the battle's build positions) is placed where that camera shows it. The caller
// may name the object itself (`Mark`) in place of `target`.
class TutorialSpot : public Component {
 public:
  std::string target;
  int child = -1;
  Ref<GameObject> follower;
  // Hide the parts while the target is missing or hidden; a mere marker leaves this off.
  bool hideWithTarget = true;

  // Seconds of real time between two searches for a target that is not on screen.
  static constexpr double kSearchPeriod = 0.2;

  static void DescribeFields(FieldList<TutorialSpot>& fields);

  // Looks for the target now, moves the follower onto it and shows or hides the parts; returns
  // whether the target is on screen.
  bool Follow();
  // Keeps the overlay on `object` from now on, whatever `target` names.
  void Mark(GameObject& object);
  // Where the follower stands over `object`: the middle of its picture as this overlay's camera
  // shows it.
  Vec2 PlaceOf(const GameObject& object) const;

 protected:
  void LateUpdate() override;

 private:
  GameObject* FindTarget() const;
  bool OnScreen(const GameObject* object) const;
  bool Reachable(const GameObject& object) const;
  const Camera* OwnCamera() const;
  void ShowParts(bool shown);

  Ref<GameObject> found_;
  Ref<GameObject> marked_;
  double nextSearch_ = 0;
};

}  // namespace lanehold
