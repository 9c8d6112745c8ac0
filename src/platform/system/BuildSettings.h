#pragma once

#include <string>

#include "platform/data/XmlRecord.h"

namespace lanehold {

// The settings of a build, from the resource "Settings": store addresses, the package
// identifier, the ads (on or off, simulated network or our own reward card, identifiers,
// placements, how long an ad loads and runs) and fonts.
struct BuildSettings {
  std::string PackageIdentifier;
  std::string AndroidStoreDetailsPrefix;
  std::string IosRateUrl;
  std::string GooglePlayDeveloperStore;
  std::string AppStoreDeveloperStore;
  std::string AdAndroidGameId;
  std::string AdIosGameId;
  bool AdTestMode = true;
  bool AdsEnabled = true;
  // Off: no interstitials, and a rewarded video is our own short "Reward ready" card that pays
  // at once. On (tests, or --ads): the simulated network with its loading and its cards.
  bool AdsSimulated = false;
  std::string AdInterstitialPlacement = "video";
  std::string AdRewardedPlacement = "rewardedVideo";
  float AdLoadSeconds = 2;
  float AdInterstitialSeconds = 3;
  float AdRewardedSeconds = 5;
  float AdRewardCardSeconds = 1.5f;
  std::string FontPath;
  std::string FontBoldPath;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("PackageIdentifier", self.PackageIdentifier);
    m.Field("AndroidStoreDetailsPrefix", self.AndroidStoreDetailsPrefix);
    m.Field("IosRateUrl", self.IosRateUrl);
    m.Field("GooglePlayDeveloperStore", self.GooglePlayDeveloperStore);
    m.Field("AppStoreDeveloperStore", self.AppStoreDeveloperStore);
    m.Field("AdAndroidGameId", self.AdAndroidGameId);
    m.Field("AdIosGameId", self.AdIosGameId);
    m.Field("AdTestMode", self.AdTestMode);
    m.Field("AdsEnabled", self.AdsEnabled);
    m.Field("AdsSimulated", self.AdsSimulated);
    m.Field("AdInterstitialPlacement", self.AdInterstitialPlacement);
    m.Field("AdRewardedPlacement", self.AdRewardedPlacement);
    m.Field("AdLoadSeconds", self.AdLoadSeconds);
    m.Field("AdInterstitialSeconds", self.AdInterstitialSeconds);
    m.Field("AdRewardedSeconds", self.AdRewardedSeconds);
    m.Field("AdRewardCardSeconds", self.AdRewardCardSeconds);
    m.Field("FontPath", self.FontPath);
    m.Field("FontBoldPath", self.FontBoldPath);
  }
};

}  // namespace lanehold
