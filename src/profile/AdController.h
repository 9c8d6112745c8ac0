#pragma once

namespace lanehold {

// The entry points the screens call for advertisements: the interstitial check goes to the ad
// component; the banner hooks stay empty (no banners in this game).
class AdController {
 public:
  static void CheckAndShowAd();
  static void ShowBanner() {}
  static void HideBanner() {}
};

}  // namespace lanehold
