/*
 * Copies the identifiers and the test switch from the build settings in Awake, so Start can
 * initialize the ad network with them, unless it is unsupported or already initialized.
 */
#include "profile/VideoAdsInitializer.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(VideoAdsInitializer);

void VideoAdsInitializer::Awake() {
  const BuildSettings& settings = GetEngine().Settings();
  androidGameId = settings.AdAndroidGameId;
  iosGameId = settings.AdIosGameId;
  testMode = settings.AdTestMode;
}

void VideoAdsInitializer::Start() {
  AdNetwork& ads = GetEngine().Ads();
  if (!ads.IsSupported() || ads.IsInitialized()) return;
  ads.Initialize(androidGameId, testMode);
}

}  // namespace lanehold
