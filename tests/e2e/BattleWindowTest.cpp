// A battle of the shipped first level in a real window under Xvfb with no input but the pause
// button; the screenshots stay in the build tree.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/E2eSupport.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::WindowRun;

bool IsRibbonRed(const RgbaImage::Pixel& p) {
  return p[0] > 190 && p[1] < 110 && p[2] < 100;
}

// Pixels of a rectangle that changed between two screenshots.
int ChangedPixels(const RgbaImage& before, const RgbaImage& after, int left, int top, int right,
                  int bottom) {
  int changed = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto a = before.At(x, y);
      const auto b = after.At(x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60) ++changed;
    }
  }
  return changed;
}

TEST(BattleWindowTest, LevelOneShowsItsTitleThenZombiesWalkAndThePauseButtonHoldsGameTime) {
  WindowRun run("battle");
  const auto result = run.Play(
      "at 0.8 screenshot " + run.Shot("title.png").string() + "\nat 9 screenshot " +
          run.Shot("zombies_a.png").string() + "\nat 10 screenshot " +
          run.Shot("zombies_b.png").string() + "\nat 10.5 tap @PauseButton\nat 11.5 screenshot " +
          run.Shot("paused.png").string() + "\nat 12.5 tap @ResumeButton\nat 16 quit\n",
      {"--scene", "Play", "--level", "1"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  // The level title crosses the screen and the battle starts when it has gone.
  EXPECT_GT(test::CountPixels(run.Image("title.png"), 400, 300, 480, 100, IsRibbonRed), 10000);
  const auto events = run.Events();
  const auto title = FindEvent(events, "sound", "name", "snd_showLevelTitle");
  const auto started = FindEvent(events, "battle_started", "level", "1");
  ASSERT_TRUE(title && started);
  // 1.77 s of moves and waits, each of which can end up to a frame late at a low frame rate
  // (the headless HUD test holds the exact timeline).
  EXPECT_GE(started->gameTime - title->gameTime, 1.72);
  EXPECT_LE(started->gameTime - title->gameTime, 2.2);

  // Zombies spawn in their lanes and walk over the stage backdrop.
  EXPECT_TRUE(FindEvent(events, "enemy_spawned"));
  // (the battlefield below the new-enemy card)
  EXPECT_GT(
      ChangedPixels(run.Image("zombies_a.png"), run.Image("zombies_b.png"), 60, 380, 1280, 720),
      300);
  // The wave bar's zombie icon has run left since the title showed.
  EXPECT_GT(ChangedPixels(run.Image("title.png"), run.Image("zombies_a.png"), 480, 0, 840, 75),
            200);

  // Gold counts up once a battle runs; the wave bar's source, the spawned sequences, grows.
  const auto gold = test::EventsNamed(events, "gold");
  int timerPayments = 0;
  for (const auto& payment : gold) timerPayments += payment.Field("reason") == "timer";
  EXPECT_GE(timerPayments, 3);

  // Paused, game time stands still while the dialog slides in real time; resume restarts it.
  const auto pause = FindEvent(events, "button_clicked", "button", "PauseButton");
  const auto resume = FindEvent(events, "button_clicked", "button", "ResumeButton");
  ASSERT_TRUE(pause && resume);
  EXPECT_GT(resume->realTime - pause->realTime, 1.8);
  EXPECT_LT(resume->gameTime - pause->gameTime, 0.05);
  const auto quit = FindEvent(events, "quit");
  ASSERT_TRUE(quit);
  EXPECT_GT(quit->gameTime - resume->gameTime, 2);
  for (const auto& payment : gold) {
    EXPECT_FALSE(payment.realTime > pause->realTime + 0.1 && payment.realTime < resume->realTime)
        << "gold paid while paused";
  }
  EXPECT_TRUE(FindEvent(events, "dialog_opened", "dialog", "PauseGame"));
}

}  // namespace
}  // namespace lanehold
