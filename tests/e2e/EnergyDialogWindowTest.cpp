// The energy dialog and the rewarded video card in a real window under Xvfb; the screenshots
// stay in the build tree (see WindowRun::Shot).
#include <gtest/gtest.h>

#include "e2e/E2eSupport.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::WindowRun;

bool IsSkyBlue(const RgbaImage::Pixel& p) {
  return p[2] > 200 && p[1] > 150 && p[0] < 190;
}
bool IsNearlyBlack(const RgbaImage::Pixel& p) {
  return p[0] < 40 && p[1] < 40 && p[2] < 40;
}
// The gem button's green drawn greyed: still green, but darker than the bright button green.
bool IsDimmedGreen(const RgbaImage::Pixel& p) {
  return p[1] > p[0] + 25 && p[1] > p[2] + 25 && p[1] > 60 && p[1] <= 150;
}

// Without the simulated network the video is our own short card, which pays when collected.
TEST(EnergyDialogWindowTest, TheRewardCardRefillsTheEnergyWhenCollected) {
  WindowRun run("reward_card");
  test::SaveProtectedValues(run.DataDirectory(),
                            {{"Energy", 0}, {"Gem", 0}, {"lastTimeRemainingEnergy", 300}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  const auto result = run.Play(
      "at 2 tap @PauseButton\n"
      "at 3 tap @ReplayButton\n"
      "at 5 tap @InviteFriendButton\n"
      "at 5.6 screenshot " +
          run.Shot("card.png").string() +
          "\n"
          "at 5.8 tap @CollectButton\n"
          "at 6.5 quit\n",
      {"--scene", "Play", "--wall-clock", "2030-06-15 12:00:00"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  const auto shown = FindEvent(events, "ad", "result", "shown");
  const auto finished = FindEvent(events, "ad", "result", "finished");
  ASSERT_TRUE(shown && finished);
  EXPECT_EQ(shown->Field("kind"), "rewarded");
  EXPECT_NEAR(finished->realTime - shown->realTime, 0.8, 0.3) << "collected, not waited out";
  EXPECT_FALSE(FindEvent(events, "ad", "kind", "interstitial"));
  EXPECT_TRUE(FindEvent(events, "energy", "reason", "video"));
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Energy"), 5);

  // The card: its green collect button below the middle, and no skip button on the right.
  const RgbaImage card = run.Image("card.png");
  EXPECT_GT(test::CountPixels(card, 540, 475, 200, 55, test::IsButtonGreen), 5000);
  EXPECT_LT(test::CountPixels(card, 1000, 630, 190, 70, test::IsOrange), 500);
}

TEST(EnergyDialogWindowTest, ReplayWithoutEnergyOffersGemsOrAVideoAndTheVideoCanBeSkipped) {
  WindowRun run("energy");
  // No energy left, at noon of the day the game was left.
  test::SaveProtectedValues(run.DataDirectory(),
                            {{"Energy", 0}, {"Gem", 10}, {"lastTimeRemainingEnergy", 300}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  const auto result = run.Play(
      "at 2 tap @PauseButton\n"
      "at 3 tap @ReplayButton\n"
      "at 4.6 screenshot " +
          run.Shot("dialog.png").string() +
          "\n"
          "at 5 tap @InviteFriendButton\n"
          "at 6.5 screenshot " +
          run.Shot("video.png").string() +
          "\n"
          "at 7 tap @SkipButton\n"
          "at 8 quit\n",
      {"--scene", "Play", "--wall-clock", "2030-06-15 12:00:00", "--ads"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  EXPECT_TRUE(FindEvent(events, "dialog_opened", "dialog", "FillEnergyDialog"));
  const auto shown = FindEvent(events, "ad", "result", "shown");
  const auto skipped = FindEvent(events, "ad", "result", "skipped");
  ASSERT_TRUE(shown && skipped);
  EXPECT_EQ(shown->Field("kind"), "rewarded");
  EXPECT_NEAR(skipped->realTime - shown->realTime, 2, 0.3);
  EXPECT_FALSE(FindEvent(events, "energy", "reason", "video")) << "a skipped video pays nothing";
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Energy"), 0);

  // The dialog: the gem button on the left (price 75) greyed, since 10 gems cannot pay, and the
  // orange video button right.
  const RgbaImage dialog = run.Image("dialog.png");
  EXPECT_GT(test::CountPixels(dialog, 380, 425, 220, 60, IsDimmedGreen), 5000);
  EXPECT_LT(test::CountPixels(dialog, 380, 425, 220, 60, test::IsButtonGreen), 500);
  EXPECT_GT(test::CountPixels(dialog, 680, 425, 220, 60, test::IsOrange), 5000);
  // The card: the dark screen around the video's blue sky, and the bar filling in orange.
  const RgbaImage video = run.Image("video.png");
  EXPECT_GT(test::CountPixels(video, 230, 110, 820, 150, IsSkyBlue), 40000);
  EXPECT_GT(test::CountPixels(video, 0, 80, 180, 600, IsNearlyBlack), 80000);
  EXPECT_GT(test::CountPixels(video, 215, 665, 150, 20, test::IsOrange), 1000);
  EXPECT_LT(test::CountPixels(video, 700, 665, 150, 20, test::IsOrange), 100) << "not yet filled";
}

}  // namespace
}  // namespace lanehold
