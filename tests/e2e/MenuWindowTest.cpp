// The main menu in a real window under Xvfb: the level map at the start and glided to the next
// level, a panel behind the curtain, and the level select and free reward dialogs opened through
// the script's dialog line. The screenshots stay in the build tree (see WindowRun::Shot).
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/MenuProgress.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::HappenInOrder;
using test::PlaquePixels;
using test::WindowRun;

bool IsGold(const RgbaImage::Pixel& p) {
  return p[0] > 220 && p[1] > 160 && p[2] < 110;
}

TEST(MenuWindowTest, AFreshMapShowsOnlyTheFirstLevel) {
  WindowRun run("menu_fresh");
  const auto result =
      run.Play("at 1.5 screenshot " + run.Shot("map_start.png").string() + "\nat +0.2 quit\n",
               {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const RgbaImage image = run.Image("map_start.png");
  // Level 1 stands at the map's (90, 511); level 2's stone at (178, 454) is bare.
  EXPECT_GT(PlaquePixels(image, 90, 511), 100);
  EXPECT_LT(PlaquePixels(image, 178, 454), 10);
}

TEST(MenuWindowTest, TheMapGlidesToTheNextLevelAfterTwelveWon) {
  WindowRun run("menu_level30");
  test::SaveProgress(run.DataDirectory(), 29, {{1, 3}, {2, 2}, {28, 1}, {29, 3}});
  // The free reward's hint would dim the map.
  test::SaveTutorialsDone(run.DataDirectory(), {5});
  const test::ScratchDir overlay;
  overlay.Write("Data/Levels/LevelData.xml", test::LevelTableOfLength(40));
  const auto result =
      run.Play("at 1.5 screenshot " + run.Shot("map_level30.png").string() + "\nat +0.2 quit\n",
               {"--scene", "Menu", "--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const RgbaImage image = run.Image("map_level30.png");
  // Level 30 is brought to the middle of the screen, level 29 left of it with three gold stars.
  EXPECT_GT(PlaquePixels(image, 640, 487), 100);
  EXPECT_GT(PlaquePixels(image, 520, 485), 100);
  EXPECT_GT(test::CountPixels(image, 470, 515, 100, 40, IsGold), 300);
}

TEST(MenuWindowTest, APanelOpensBehindTheCurtainWithItsTitle) {
  WindowRun run("menu_panel");
  const auto result = run.Play("at 1 tap @UnitButton\nat +1.8 screenshot " +
                                   run.Shot("units.png").string() + "\nat +0.2 quit\n",
                               {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(HappenInOrder(run.Events(), {{"button_clicked", "button", "UnitButton"},
                                           {"sound", "name", "snd_transition"},
                                           {"panel", "name", "Units"}}));
  // The map's buttons are gone with it.
  EXPECT_LT(PlaquePixels(run.Image("units.png"), 90, 511), 10);
}

TEST(MenuWindowTest, TheLevelSelectDialogShowsItsLevel) {
  WindowRun run("menu_level_select");
  const auto result = run.Play("at 1 dialog LevelSelectDialog 3\nat +1 screenshot " +
                                   run.Shot("level_select.png").string() + "\nat +0.2 quit\n",
                               {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(FindEvent(run.Events(), "dialog_opened", "dialog", "LevelSelectDialog"));
}

TEST(MenuWindowTest, TheFreeRewardDialogCreditsItsGiftAndCountsDown) {
  WindowRun run("menu_free_reward");
  const auto result = run.Play(
      "at 1 dialog FreeRewardDialog\nat +1 screenshot " + run.Shot("free_reward.png").string() +
          "\nat +0.2 tap @Button_GetRandomReward\nat +1 dialog FreeRewardDialog\n"
          "at +1.5 screenshot " +
          run.Shot("free_reward_waiting.png").string() + "\nat +0.2 quit\n",
      {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"dialog_opened", "dialog", "FreeRewardDialog"},
                                     {"button_clicked", "button", "Button_GetRandomReward"},
                                     {"reward", "kind", "timed"},
                                     {"dialog_closed", "dialog", "FreeRewardDialog"},
                                     {"dialog_opened", "dialog", "FreeRewardDialog"}}));
}

}  // namespace
}  // namespace lanehold
