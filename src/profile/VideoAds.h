#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/system/AdNetwork.h"

namespace lanehold {

// The one ad component of the game, on a persistent start-up object: it shows interstitials
// (simulated network only), at most one per minute of game time, and rewarded videos (our own
// reward card by default), and grants what a finished rewarded video earns (a full energy
// refill through the energy dialog on screen).
class VideoAds : public Component {
 public:
  static constexpr const char* kRewardedPlacement = "rewardedVideo";

  // The live ad component.
  static inline Ref<VideoAds> instance;

  // Same as ShowRewardedAd.
  void ShowRewardVideo() { ShowRewardedAd(); }
  // Shows the rewarded video when one is ready; its result goes to HandleShowResult.
  void ShowRewardedAd();
  // The interstitial, only on the simulated network and never over a dialog still showing its
  // result: nothing within TimeToShowAds seconds of game time of the last attempt; otherwise
  // the attempt is noted and the ad shown when one is ready.
  void ShowNormalAd();
  // A finished video earns its reward at once, also while game time stands still; skipped and
  // failed ones nothing.
  void HandleShowResult(AdResult result);
  // Refills the energy through the energy dialog on screen, when the choice stored under
  // "Reward_Choose" is the energy refill (1); without an energy dialog nothing is granted.
  void Reward_VideoAds();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace lanehold
