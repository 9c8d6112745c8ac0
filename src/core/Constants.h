#pragma once

#include <string>

namespace lanehold {

// The game's fixed configuration values. The store addresses come from the build settings.
struct Constants {
  int timesLevelCompleteToShowRatingDialog = 5;
  std::string IOS_urlRate;
  std::string linkGooglePlayDeveloperStore;
  std::string linkAppsStoreDeveloperStore;

  static inline const std::string Reward_Choose_String = "Reward_Choose";
  static inline float TimeToShowAds = 60;
  static inline float TimeLast_Ads = 0;
};

}  // namespace lanehold
