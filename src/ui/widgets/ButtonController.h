#pragma once

#include "platform/scene/Component.h"

namespace lanehold {

// A shortcut button: touched while named "Button_GoToLevel", it loads the battle scene at once.
class ButtonController : public Component {
 public:
  void OnTouchIn();

 protected:
  void Awake() override;
};

}  // namespace lanehold
