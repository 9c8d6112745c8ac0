#pragma once

#include "platform/scene/Component.h"

namespace lanehold {

// The handler of a rate button: the button's message "btnRate" opens this game's page in the
// store (the store's app-details address followed by the package identifier, both build
// settings).
class Rate_Control : public Component {
 public:
  void btnRate();

 protected:
  void Awake() override;
};

}  // namespace lanehold
