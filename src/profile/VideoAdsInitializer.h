#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace lanehold {

// Starts the ad network on the game's first frame, with the Android game identifier (the game
// runs as Android) and the test switch; the identifiers come from the build settings, the iOS
// one kept beside it as the settings name it.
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
