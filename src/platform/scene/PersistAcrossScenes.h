#pragma once

#include "platform/scene/Component.h"

namespace lanehold {

// Keeps its scene object across scene loads.
class PersistAcrossScenes : public Component {
 protected:
  void Awake() override;
};

}  // namespace lanehold
