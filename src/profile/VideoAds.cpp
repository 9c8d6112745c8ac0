/*
 * Shows interstitial and rewarded ads through the engine's ad network and turns a finished
 * rewarded video into an energy refill. The first component to start puts itself in the static
 * instance and marks its object persistent. The interstitial path ends once the ad is asked for,
 * while the rewarded path comes back through a callback to HandleShowResult, which pays only for a
 * finished video.
 */
#include "profile/VideoAds.h"

#include <string>

#include "core/Constants.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "profile/Profile.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(VideoAds);

namespace {

constexpr int kRewardEnergyRefill = 1;

// The static reference would outlive its engine, so a reset that empties it is registered during
// static initialization; the bool exists only to make that call.
[[maybe_unused]] const bool kInstanceReset =
    Engine::AddClassStateReset([] { VideoAds::instance = {}; });

}  // namespace

void VideoAds::Awake() {
  // With an instance already set, the newcomer removes its own whole object, so the reference
  // keeps naming the first one.
  if (instance) GetEngine().DestroyImmediate(Object().SelfRef());
}

void VideoAds::Start() {
  GetEngine().MarkPersistent(Object());
  instance = RefAs<VideoAds>();
}

void VideoAds::OnDestroy() {
  StopAllDelayedActions();
}

void VideoAds::ShowNormalAd() {
  AdNetwork& ads = GetEngine().Ads();
  // A result still playing out keeps the minute for a later screen.
  const AdScreen* screen = Profile::Screen.Get();
  if (!ads.OffersInterstitials() || (screen && screen->IsShowingResult())) return;
  const float now = static_cast<float>(GetEngine().GetClock().Time());
  if (now - Constants::TimeLast_Ads < Constants::TimeToShowAds) return;
  // Noted before the readiness check, so an attempt that finds no ad uses up the interval too. If
  // the interval were 60 and an attempt at 100 failed, one at 130 would return early and one at
  // exactly 160 would go through.
  Constants::TimeLast_Ads = now;
  if (ads.IsReady()) {
    ads.Show(ads.DefaultPlacement());
  } else {
    GetEngine().Events().Emit(
        "ad", {{"kind", std::string("interstitial")}, {"result", std::string("not_ready")}});
  }
}

void VideoAds::ShowRewardedAd() {
  AdNetwork& ads = GetEngine().Ads();
  const bool ready = ads.IsReady(kRewardedPlacement);
  Log::Info(std::string("rewardedVideo ") + (ready ? "true" : "false"));
  if (!ready) return;
  // The result arrives later, so the callback holds a reference instead of the bare pointer; if
  // the component is gone by then, the result is dropped.
  ads.Show(kRewardedPlacement, [self = RefAs<VideoAds>()](AdResult result) {
    if (self) self->HandleShowResult(result);
  });
}

void VideoAds::HandleShowResult(AdResult result) {
  switch (result) {
    case AdResult::Failed:
      Log::Error("The ad failed to be shown.");
      break;
    case AdResult::Skipped:
      Log::Info("The ad was skipped before reaching the end.");
      break;
    case AdResult::Finished:
      Log::Info("The ad was successfully shown.");
      // Paid at once: the network reports on a frame of its own, and a battle's energy dialog
      // holds game time still, so a wait in game time would never end there.
      Reward_VideoAds();
      break;
  }
}

void VideoAds::Reward_VideoAds() {
  // A choice that was never stored reads as 1 and so counts as the refill; a stored 2 grants
  // nothing.
  if (GetEngine().Prefs().GetInt(Constants::Reward_Choose_String, kRewardEnergyRefill) !=
      kRewardEnergyRefill) {
    return;
  }
  if (AdScreen* screen = Profile::Screen.Get()) screen->RefillEnergyThroughDialog();
}

}  // namespace lanehold
