/*
 * Passes the ad check on to the VideoAds component, when one exists.
 */
#include "profile/AdController.h"

#include "profile/VideoAds.h"

namespace lanehold {

void AdController::CheckAndShowAd() {
  if (VideoAds* ads = VideoAds::instance.Get()) ads->ShowNormalAd();
}

}  // namespace lanehold
