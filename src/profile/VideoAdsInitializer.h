#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace lanehold {

// Starts the ad network on the game's first frame, with the game identifier of the running
// store platform and the test switch; the identifiers come from the build settings.
class VideoAdsInitializer : public Component {
 public:
  std::string androidGameId;
  std::string iosGameId;
  bool testMode = true;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace lanehold
