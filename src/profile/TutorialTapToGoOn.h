#pragma once

#include "platform/scene/Component.h"

namespace lanehold {

// On a step that only tells the player something: a tap begun while the step shows finishes
// the running tutorial when it ends. The tap goes on to the game as well, so a lesson that asks
// for a tap on something is done by that tap either way.
class TutorialTapToGoOn : public Component {
 protected:
  void Update() override;

 private:
  bool pressed_ = false;
};

}  // namespace lanehold
