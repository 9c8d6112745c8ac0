#pragma once

#include <functional>

namespace lanehold {

// The entry points the screens call for advertisements. The interstitial check goes to the ad
// component once it has registered; the banner hooks stay empty (no banners in this game).
class AdController {
 public:
  static void CheckAndShowAd();
  static void ShowBanner() {}
  static void HideBanner() {}

  // The ad component registers what the interstitial check does; none means no ads.
  static void SetInterstitialCheck(std::function<void()> check);
};

}  // namespace lanehold
