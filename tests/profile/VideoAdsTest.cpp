/*
 * Drives the ad components through a simulated engine and judges them by three traces: whether an
 * ad is showing, the time of the last attempt in Constants::TimeLast_Ads, and the "ad" lines of
 * the event log. Start rebuilds the engine and adds the start-up objects, so a test writes its
 * resource overrides first, then moves game time on with Seconds. Interstitials are asked for by
 * AdController directly or by opening screens and dialogs, rewarded videos through VideoAds. A
 * separate test presses the rate button and records the address it opens.
 */
#include "profile/Profile.h"
#include "profile/VideoAds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "profile/AdController.h"
#include "profile/Rate_Control.h"
#include "profile/StatsController.h"
#include "support/TestSupport.h"
#include "ui/dialogs/FillEnergyDialog.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {
namespace {

// Searches again one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa". An empty text gives 0.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The start-up objects with the shipped simulated ad network, the event log kept.
class VideoAdsTest : public testing::Test {
 protected:
  // The ad choice must be set before Restart, which copies it into the new engine's settings. The
  // event log is opened before the start-up objects exist, so that whatever they log is kept.
  void Start(bool simulatedAds = true) {
    engine_.simulatedAds = simulatedAds;
    engine_.Restart();
    ASSERT_TRUE(engine_->Events().Open(log_.Path() / "events.jsonl"));
    engine_.AddStartupObjects();
    engine_.Frames(1);
    ASSERT_TRUE(VideoAds::instance);
  }
  // Converts seconds to frames of 1/60 s, so 2.1 becomes 126. Rounding keeps a product that lands
  // just below a whole number from losing a frame.
  void Seconds(double time) { engine_.Frames(static_cast<int>(std::lround(time * 60))); }
  std::string Events() const { return test::ReadFile(log_.Path() / "events.jsonl"); }

  test::TestEngine engine_;
  test::ScratchDir log_;
};

TEST_F(VideoAdsTest, AnAttemptWhileNoAdIsReadyStillUsesUpTheMinute) {
  // A load time of 100 s keeps the ad unready at the first attempt, at 61 s, and has it ready by
  // the second, at 106 s.
  engine_.WriteResource("Settings.xml", test::ShippedSettingsWith("AdLoadSeconds", "100"));
  Start();
  Seconds(61);
  AdController::CheckAndShowAd();
  EXPECT_FALSE(engine_->Ads().IsShowing());
  // The failed attempt has still stamped its time. The tolerance covers the extra 1/60 s frame
  // that Start runs.
  EXPECT_NEAR(Constants::TimeLast_Ads, 61, 0.05);
  EXPECT_EQ(Count(Events(), R"("kind": "interstitial", "result": "not_ready")"), 1);

  Seconds(45);  // the ad has loaded, but the minute since the attempt has not passed
  ASSERT_TRUE(engine_->Ads().IsReady());
  AdController::CheckAndShowAd();
  EXPECT_FALSE(engine_->Ads().IsShowing());
  // The stamp is unchanged, so an attempt refused for coming too early does not start the minute
  // again.
  EXPECT_NEAR(Constants::TimeLast_Ads, 61, 0.05);

  // Now at 122 s, 61 s after the stamped attempt, the minute is over and the loaded ad may show.
  Seconds(16);
  AdController::CheckAndShowAd();
  EXPECT_TRUE(engine_->Ads().IsShowing());
  EXPECT_NEAR(Constants::TimeLast_Ads, 122, 0.05);
}

TEST_F(VideoAdsTest, TheMinuteCountsGameTimeSoAPausedGameAsksForNone) {
  Start();
  // With the time scale at 0 the 70 s of frames add nothing to game time, so the minute never
  // passes and no ad event is logged.
  engine_->GetClock().SetTimeScale(0);
  Seconds(70);
  AdController::CheckAndShowAd();
  EXPECT_FALSE(engine_->Ads().IsShowing());
  EXPECT_EQ(Count(Events(), "\"event\": \"ad\""), 0);
}

TEST_F(VideoAdsTest, TwoScreensWithinAMinuteMakeOneInterstitialAttempt) {
  Start();
  engine_->LoadScene("Menu");
  Seconds(61);
  EXPECT_EQ(Count(Events(), "\"event\": \"ad\""), 0) << "the menu opened before the minute";
  engine_->LoadScene("FirstMenu");
  // The second screen opens after the minute, and opening it is enough to bring up the
  // interstitial, without a direct call to AdController.
  Seconds(1);
  EXPECT_TRUE(engine_->Ads().IsShowing());
  Seconds(4);  // the interstitial has closed by itself
  EXPECT_FALSE(engine_->Ads().IsShowing());
  engine_->LoadScene("Menu");
  // About 68 s in, only some 7 s after the interstitial was asked for, so this third screen must
  // not make another attempt. The log counts below would show one, whether shown or refused.
  Seconds(2);
  const std::string events = Events();
  EXPECT_EQ(Count(events, R"("kind": "interstitial", "result": "shown")"), 1) << events;
  EXPECT_EQ(Count(events, R"("kind": "interstitial", "result": "finished")"), 1) << events;
  EXPECT_EQ(Count(events, "not_ready"), 0) << events;
}

TEST_F(VideoAdsTest, WithoutTheSimulatedNetworkNoScreenOrDialogAsksForAnInterstitial) {
  Start(false);
  engine_->LoadScene("Menu");
  Seconds(61);
  engine_->LoadScene("FirstMenu");
  Seconds(1);
  AdController::CheckAndShowAd();
  EXPECT_FALSE(engine_->Ads().IsShowing());
  // Exact equality works because the value is still the initial 0; any attempt would have stamped
  // the game time.
  EXPECT_EQ(Constants::TimeLast_Ads, 0) << "no attempt is made";
  EXPECT_EQ(Count(Events(), "\"event\": \"ad\""), 0);
}

// A dialog that plays out its result, as the battle's results do with their stars and rewards.
class ResultDialog : public DialogController {
 public:
  // The test switches this off to stand for the moment when the result has finished playing.
  bool playing = true;
  bool IsShowingResult() const override { return playing; }
};
// Registration lets the template below create the component from its type name.
LANEHOLD_REGISTER_COMPONENT(ResultDialog);

TEST_F(VideoAdsTest, NoInterstitialCoversADialogStillShowingItsResult) {
  engine_.WriteResource("Prefabs/UI/Dialogs/ResultDialog.prefab",
                        R"(<Template><Object name="ResultDialog">
                             <Component type="Panel" depth="100"/>
                             <Component type="ResultDialog"/>
                           </Object></Template>)");
  Start();
  engine_->LoadScene("Menu");
  Seconds(61);
  Screens::UI->ShowDialog("ResultDialog", 0.4f, {}, nullptr, nullptr,
                          DialogController::ShowDialogType::FromTop, true, false, true);
  Seconds(1);
  EXPECT_FALSE(engine_->Ads().IsShowing());
  // Unlike an attempt with no ad ready, one held back by a dialog leaves the stamp at 0.
  EXPECT_EQ(Constants::TimeLast_Ads, 0) << "the minute is kept for a later screen";

  // Once the result is over, the same open dialog no longer holds the ad back, and since the
  // minute was not used up the next call shows it at once.
  engine_->Find("ResultDialog")->GetComponent<ResultDialog>()->playing = false;
  AdController::CheckAndShowAd();
  EXPECT_TRUE(engine_->Ads().IsShowing());
}

TEST_F(VideoAdsTest, ARewardedVideoIsShownOnlyWhenReadyAndItsResultsAreLogged) {
  Start();
  test::LogCapture log;
  // Asked straight after the start, before the simulated ad has had time to load.
  VideoAds::instance->ShowRewardVideo();
  EXPECT_TRUE(log.Contains("rewardedVideo false"));
  EXPECT_FALSE(engine_->Ads().IsShowing());

  Seconds(2.1);
  VideoAds::instance->ShowRewardVideo();
  EXPECT_TRUE(log.Contains("rewardedVideo true"));
  ASSERT_TRUE(engine_->Ads().IsShowing());
  // Long enough for the video to play to its end and report its result through the normal path.
  Seconds(5.1);
  EXPECT_TRUE(log.Contains("The ad was successfully shown."));

  // The other two results are handed in directly, as the played video above ended in success.
  VideoAds::instance->HandleShowResult(AdResult::Skipped);
  EXPECT_TRUE(log.Contains("The ad was skipped before reaching the end."));
  VideoAds::instance->HandleShowResult(AdResult::Failed);
  // The count covers the whole capture, so neither the early refusal nor the skipped ad may log at
  // error level.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("The ad failed to be shown."));
}

TEST_F(VideoAdsTest, AFinishedVideoGrantsNothingWithoutAnEnergyDialogOrWithAnotherChoice) {
  Start();
  Seconds(1.1);  // the countdown now rests at the full period: no refill soon
  Profile::Stats->Energy(1);
  VideoAds::instance->HandleShowResult(AdResult::Finished);
  // Half a second gives a wrongly granted refill time to show up in the energy.
  Seconds(0.5);
  EXPECT_EQ(Profile::Stats->Energy(), 1) << "no energy dialog";

  engine_->LoadScene("Menu");
  engine_.Frames(1);
  Screens::UI->ShowDialog("FillEnergyDialog", 0.4f, {}, nullptr, nullptr,
                          DialogController::ShowDialogType::FromTop, true, false, true);
  engine_->Prefs().SetInt(Constants::Reward_Choose_String, 2);
  VideoAds::instance->HandleShowResult(AdResult::Finished);
  Seconds(0.5);
  EXPECT_EQ(Profile::Stats->Energy(), 1) << "not the energy refill";
  // The dialog is still there, so it was the stored choice that withheld the refill and not a
  // missing dialog.
  EXPECT_TRUE(FillEnergyDialog::instance);
}

TEST_F(VideoAdsTest, ASecondAdComponentRemovesItself) {
  engine_.WriteResource("Scenes/MoreAds.scene",
                        "<Scene><Object name=\"MoreAds\"><Component type=\"VideoAds\"/></Object>"
                        "</Scene>");
  Start();
  // Kept from before the scene is added, to prove below that the newcomer did not replace it.
  const Ref<VideoAds> first = VideoAds::instance;
  engine_->AddScene("MoreAds");
  engine_.Frames(1);
  // The newcomer's whole object is gone after one frame, not just its component.
  EXPECT_FALSE(engine_->Find("MoreAds"));
  EXPECT_EQ(VideoAds::instance, first);
  EXPECT_TRUE(first->Object().IsPersistent());
}

TEST(RateControlTest, TheRateButtonOpensTheGamesStorePage) {
  test::TestEngine engine;
  engine.WriteResource("Scenes/Rate.scene", R"(<Scene>
      <Object name="RateButton">
        <Component type="TextureWidget" width="100" height="100" raycastTarget="true"/>
        <Component type="Button" message="btnRate"/>
        <Component type="Rate_Control"/>
      </Object>
    </Scene>)");
  std::vector<std::string> opened;
  // Records the address instead of opening a browser; returning true reports success to the
  // caller.
  engine->App().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  engine->AddScene("Rate");
  Button* button = engine->Find("RateButton")->GetComponent<Button>();
  // Goes through the button's own press and release, so the test also covers the delivery of the
  // "btnRate" message to Rate_Control on the same object.
  button->OnPress();
  button->OnRelease(true);
  EXPECT_EQ(opened, std::vector<std::string>{
                        "https://play.google.com/store/apps/details?id=com.lanehold.game"});
}

}  // namespace
}  // namespace lanehold
