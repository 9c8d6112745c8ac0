/*
 * Drives the engine's ad network frame by frame and checks what it reports and draws. The first
 * fixture restarts the engine with simulated ads; the second derives from it, restarts without
 * them and initialises the network in its constructor. A test initialises where needed, lets the
 * load time pass, shows a placement and advances frames until the callback has put a result into
 * the shared results list. Timed checks sit just before and just after a limit, so both an early
 * and a late change would fail.
 */
#include "platform/system/AdNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/AdCard.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// The shipped simulated network: "video" and "rewardedVideo", loading 2 s, playing 3 s and 5 s.
class AdNetworkTest : public testing::Test {
 protected:
  // The flag has to be set before the restart, which brings up the engine the tests then use.
  AdNetworkTest() {
    engine_.simulatedAds = true;
    engine_.Restart();
  }
  // Asks the engine on each call, so the reference still fits after a test has restarted the
  // engine.
  AdNetwork& Ads() { return engine_->Ads(); }
  // Counts 60 frames to the second. Rounding keeps a product that lands just under a whole number
  // from losing a frame: 1.9 s is 114 frames.
  void Seconds(double time) { engine_.Frames(static_cast<int>(std::lround(time * 60))); }
  // Shows the placement and records its result.
  void Show(const std::string& placement) {
    // The result arrives in a later frame, so a test must advance frames before it expects an
    // entry here. Entries stay in order of arrival, and none is removed during a test.
    Ads().Show(placement, [this](AdResult result) { results_.push_back(result); });
  }
  // Press and release go into separate frames, so the interface sees a whole click. The empty
  // state at the end keeps later frames from seeing the release again.
  void Tap(Vec2 screen) {
    engine_->GetInput().Feed({.pressed = true, .position = screen});
    engine_.Frames(1);
    engine_->GetInput().Feed({.released = true, .position = screen});
    engine_.Frames(1);
    engine_->GetInput().Feed({});
  }

  test::TestEngine engine_;
  std::vector<AdResult> results_;
};

TEST_F(AdNetworkTest, APlacementIsReadyOnlyOnceInitialisedAndLoaded) {
  EXPECT_TRUE(Ads().IsSupported());
  EXPECT_FALSE(Ads().IsReady("rewardedVideo"));
  Ads().Initialize("lanehold-android", true);
  EXPECT_FALSE(Ads().IsReady("rewardedVideo"));
  // 1.9 s is short of the 2 s load, and the 0.2 s that follow bring it to 2.1 s.
  Seconds(1.9);
  EXPECT_FALSE(Ads().IsReady());
  Seconds(0.2);
  EXPECT_TRUE(Ads().IsReady());
  EXPECT_TRUE(Ads().IsReady("rewardedVideo"));
  EXPECT_FALSE(Ads().IsReady("banner")) << "no such placement";
  EXPECT_EQ(Ads().DefaultPlacement(), "video");
}

// The network still counts as simulated, but initialising has no effect. Waiting 3 s, longer than
// the 2 s load, rules out a load that is merely under way.
TEST_F(AdNetworkTest, AdsSwitchedOffInTheSettingsNeverLoad) {
  engine_.WriteResource("Settings.xml", test::ShippedSettingsWith("AdsEnabled", "false"));
  engine_.Restart();
  EXPECT_TRUE(Ads().IsSimulated());
  EXPECT_FALSE(Ads().IsSupported());
  Ads().Initialize("lanehold-android", true);
  Seconds(3);
  EXPECT_FALSE(Ads().IsInitialized());
  EXPECT_FALSE(Ads().IsReady("rewardedVideo"));
}

TEST_F(AdNetworkTest, ARewardedVideoCountsDownInRealTimeAndFinishes) {
  Ads().Initialize("lanehold-android", true);
  Seconds(2.1);
  // With game time stopped, the countdown can only advance on real time.
  engine_->GetClock().SetTimeScale(0);
  Show("rewardedVideo");
  ASSERT_TRUE(Ads().IsShowing());
  const Ref<GameObject> card = Ads().ShowingCard();
  EXPECT_TRUE(card->IsPersistent());
  EXPECT_FALSE(Ads().IsReady("video")) << "one ad at a time";
  Seconds(1.5);
  // After 1.5 of 5 s, 3.5 s remain and show as 4, so the display rounds up. The next wait reaches
  // 4.9 s without a result, and the last one passes 5 s.
  EXPECT_EQ(card->GetComponent<AdCard>()->SecondsLeft(), 4);
  Seconds(3.4);
  EXPECT_TRUE(results_.empty());
  Seconds(0.2);
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Finished});
  // The result comes before the removal: the card needs one more frame to go, after which the
  // reference to it tests false.
  engine_.Frames(1);
  EXPECT_FALSE(card) << "the card is removed";
  EXPECT_FALSE(Ads().IsShowing());
  EXPECT_FALSE(Ads().IsReady("rewardedVideo")) << "it loads the next one";
  Seconds(2.1);
  EXPECT_TRUE(Ads().IsReady("rewardedVideo"));
}

TEST_F(AdNetworkTest, TheSkipButtonEndsTheVideoSkipped) {
  Ads().Initialize("lanehold-android", true);
  Seconds(2.1);
  Show("rewardedVideo");
  Seconds(1);
  // The skip button at design (455, -300) from the centre: screen pixels from the top left.
  Tap({640 + 455, 360 + 300});
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Skipped});
  // 6 s is longer than the whole video, so a countdown still running after the skip would add a
  // second result.
  Seconds(6);
  EXPECT_EQ(results_.size(), 1u) << "a card ends once";
}

// Refusals reach the callback a frame later, as the empty list after the first call shows. Of the
// three failures at the end, one is from before initialising and two are from the calls made while
// the first ad runs; that ad has reported nothing yet. The unknown name gets its own message even
// though an ad is showing, so the name is checked first.
TEST_F(AdNetworkTest, ShowingWhatIsNotReadyFailsOnALaterFrame) {
  test::LogCapture log;
  Show("rewardedVideo");  // not initialised
  EXPECT_TRUE(results_.empty()) << "never inside the call";
  engine_.Frames(1);
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Failed});

  Ads().Initialize("lanehold-android", true);
  Seconds(2.1);
  Show("rewardedVideo");
  Show("video");  // while the first shows
  Show("nowhere");
  engine_.Frames(1);
  EXPECT_EQ(results_,
            (std::vector<AdResult>{AdResult::Failed, AdResult::Failed, AdResult::Failed}));
  EXPECT_TRUE(Ads().IsShowing());
  EXPECT_TRUE(log.Contains("cannot show an ad: another ad is showing"));
  EXPECT_TRUE(log.Contains("cannot show an ad: no placement \"nowhere\""));
}

TEST_F(AdNetworkTest, ACardThatCannotBeMadeFails) {
  // Replaces the card's template by one without the component the network looks for. The object
  // made from it must not stay in the scene, hence the search by name at the end.
  engine_.WriteResource("Prefabs/Ads/Interstitial.prefab",
                        "<Template><Object name=\"NotACard\"/></Template>");
  Ads().Initialize("lanehold-android", true);
  Seconds(2.1);
  test::LogCapture log;
  Show("video");
  engine_.Frames(1);
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Failed});
  EXPECT_FALSE(Ads().IsShowing());
  EXPECT_TRUE(log.Contains("\"Prefabs/Ads/Interstitial\" has no AdCard component"));
  EXPECT_FALSE(engine_->Find("NotACard"));
}

TEST_F(AdNetworkTest, TheTestMarkShowsOnlyInTestMode) {
  for (const bool testMode : {true, false}) {
    // A fresh engine for each pass, so the card and mode of the first pass cannot affect the
    // second.
    engine_.Restart();
    Ads().Initialize("lanehold-android", testMode);
    Seconds(2.1);
    Show("video");
    GameObject* card = Ads().ShowingCard().Get();
    ASSERT_NE(card, nullptr);
    // Stays false when no child has that name, so it is the pass in test mode that proves the
    // child exists.
    bool markShown = false;
    for (const auto& child : card->Children()) {
      if (child->Name() == "TestMode") markShown = child->ActiveSelf();
    }
    EXPECT_EQ(markShown, testMode);
  }
}

TEST_F(AdNetworkTest, ShowingsAndTheirEndsAreLogged) {
  const test::ScratchDir logs;
  const auto log = logs.Path() / "events.jsonl";
  // The log has to be open before the showing starts. The text is read while it is still open, so
  // the entries must have reached the file by then.
  ASSERT_TRUE(engine_->Events().Open(log));
  Ads().Initialize("lanehold-android", true);
  Seconds(2.1);
  Show("video");
  Seconds(3.2);
  const std::string text = test::ReadFile(log);
  const auto shown = text.find(R"("event": "ad", "kind": "interstitial", "result": "shown")");
  const auto finished = text.find(R"("event": "ad", "kind": "interstitial", "result": "finished")");
  ASSERT_NE(shown, std::string::npos) << text;
  EXPECT_NE(finished, std::string::npos) << text;
  EXPECT_LT(shown, finished);
}

// Without the simulated network (the shipped settings): no interstitial, and the rewarded video
// is the short reward card, 1.5 s, ready as soon as the network starts.
class RewardCardTest : public AdNetworkTest {
 protected:
  // The base constructor has already started an engine with simulated ads, so this one needs a
  // second restart. The event log is opened only after that, on the engine the tests use.
  RewardCardTest() {
    engine_.simulatedAds = false;
    engine_.Restart();
    EXPECT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    Ads().Initialize("lanehold-android", false);
  }
  std::string Events() const { return test::ReadFile(logs_.Path() / "events.jsonl"); }

  test::ScratchDir logs_;
};

TEST_F(RewardCardTest, NoInterstitialIsEverOffered) {
  EXPECT_FALSE(Ads().IsSimulated());
  EXPECT_FALSE(Ads().OffersInterstitials());
  // Well past the simulated load time, so the placement is refused for good and not just late.
  Seconds(5);
  EXPECT_FALSE(Ads().IsReady());
  test::LogCapture log;
  Show("video");
  engine_.Frames(1);
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Failed});
  EXPECT_FALSE(Ads().IsShowing());
  EXPECT_TRUE(log.Contains("this build shows no interstitial ads"));
}

TEST_F(RewardCardTest, TheCardIsReadyAtOnceAndFinishesByItselfInRealTime) {
  ASSERT_TRUE(Ads().IsReady("rewardedVideo"));
  engine_->GetClock().SetTimeScale(0);
  Show("rewardedVideo");
  ASSERT_TRUE(Ads().IsShowing());
  const Ref<GameObject> card = Ads().ShowingCard();
  EXPECT_EQ(card->Name(), "RewardReady");
  // 1.4 s is just short of the card's 1.5 s, and the next 0.2 s pass it, with game time stopped
  // throughout.
  Seconds(1.4);
  EXPECT_TRUE(results_.empty());
  Seconds(0.2);
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Finished});
  engine_.Frames(1);
  EXPECT_FALSE(card);
  EXPECT_TRUE(Ads().IsReady("rewardedVideo")) << "no loading between two cards";
  const std::string events = Events();
  EXPECT_NE(events.find(R"("kind": "rewarded", "result": "shown")"), std::string::npos) << events;
  EXPECT_NE(events.find(R"("kind": "rewarded", "result": "finished")"), std::string::npos)
      << events;
}

TEST_F(RewardCardTest, TheCollectButtonFinishesTheCardAtOnce) {
  // Two frames are far less than 1.5 s, so the result after the tap comes from the button. The 2 s
  // wait later would expose a card that also finished by its own timer.
  Show("rewardedVideo");
  engine_.Frames(2);
  // The collect button at design (0, -145) from the centre: screen pixels from the top left.
  Tap({640, 360 + 145});
  EXPECT_EQ(results_, std::vector<AdResult>{AdResult::Finished});
  Seconds(2);
  EXPECT_EQ(results_.size(), 1u) << "a card ends once";
  EXPECT_FALSE(Ads().IsShowing());
}

}  // namespace
}  // namespace lanehold
