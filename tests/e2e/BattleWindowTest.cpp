// A battle of the shipped first level in a real window under Xvfb with no input but the pause
// button; the screenshots stay in the build tree. The test checks what happens and in which
// order; the headless HUD, battle and pause tests pin the game-time windows.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

#include "e2e/E2eSupport.h"

namespace lanehold {
namespace {

using test::HappenInOrder;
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

  // The level title crosses the screen, "ready", "go", and the battle starts when it has gone;
  // gold comes with the timer and zombies spawn. Paused, the battle waits for the resume; then
  // gold comes again.
  // The ribbon may still be sliding in: most of it is on screen.
  EXPECT_GT(test::CountPixels(run.Image("title.png"), 400, 300, 480, 100, IsRibbonRed), 6000);
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"sound", "name", "snd_showLevelTitle"},
                                     {"sound", "name", "snd_ready"},
                                     {"sound", "name", "snd_go"},
                                     {"battle_started", "level", "1"},
                                     {"gold", "reason", "timer"},
                                     {"enemy_spawned"},
                                     {"button_clicked", "button", "PauseButton"},
                                     {"dialog_opened", "dialog", "PauseGame"},
                                     {"button_clicked", "button", "ResumeButton"},
                                     {"dialog_closed", "dialog", "PauseGame"},
                                     {"gold", "reason", "timer"},
                                     {"quit"}}));
  // Game time stands still from the pause to the resume, whatever the frames took.
  const auto pause = test::PositionOf(events, {"button_clicked", "button", "PauseButton"});
  const auto resume = test::PositionOf(events, {"button_clicked", "button", "ResumeButton"});
  ASSERT_TRUE(pause && resume);
  for (std::size_t i = *pause; i <= *resume; ++i) {
    EXPECT_EQ(events[i].gameTime, events[*pause].gameTime) << events[i].line;
  }

  // Zombies walk over the stage backdrop (the battlefield below the new-enemy card).
  EXPECT_GT(
      ChangedPixels(run.Image("zombies_a.png"), run.Image("zombies_b.png"), 60, 380, 1280, 720),
      300);
  // The wave bar's zombie icon has run left since the title showed.
  EXPECT_GT(ChangedPixels(run.Image("title.png"), run.Image("zombies_a.png"), 480, 0, 840, 75),
            200);
}

}  // namespace
}  // namespace lanehold
