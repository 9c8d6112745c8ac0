// A new player's first minutes in a real window under Xvfb: from the title screen the map's
// tutorial points at the first level, the battle waits until the guided gunner stands (let go
// when the step says so, over the build position it marks), the new zombie's card opens its
// information, the level is won, the results point at the menu, and on the map a quest is
// claimed and the library opened. The screenshots stay in the build tree (tutorial_map.png,
// tutorial_card.png, tutorial_slide.png, tutorial_drop.png, tutorial_enemy_info.png,
// tutorial_results.png, tutorial_quests.png, tutorial_library.png).
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::HappenInOrder;
using test::Rest;
using test::TapWhenSettled;
using test::WhenShown;
using test::WindowRun;

// Seconds of taps on the three units, which reload the empty ones: past the end of the level
// (about 142 s after its first unit stands).
constexpr double kTappingSeconds = 150;

// The results' next button in full light.
bool IsLitNextGreen(const RgbaImage::Pixel& p) {
  return p[1] > 170 && p[0] < 160 && p[2] < 120;
}

// The field's grass in full light; under a tutorial's dim none of it is this bright.
bool IsLitGrass(const RgbaImage::Pixel& p) {
  return p[1] > 140 && p[1] > p[0] + 20 && p[1] > p[2] + 40;
}

std::string Shot(const WindowRun& run, const std::string& name) {
  return "at +0 screenshot " + run.Shot(name).string() + "\n";
}

std::string Script(const WindowRun& run) {
  std::string script =
      "at 1 tap @Button_Play\n" + WhenShown("LevelSelect_1") + Rest(1.5) + Shot(run, "map.png") +
      "at +0 tap @LevelSelect_1\n" +
      // The battle's title crosses the screen, then the card's step shows.
      WhenShown("UnitSelectGrid/*[0]") + Rest(7) + Shot(run, "card.png") +
      // Held over the field, off the build positions, then moved onto one
      // and let go the moment the step to let go shows.
      "at +0.3 down @UnitSelectGrid/*[0]\n"
      // (a pause here would lift the finger; the wait for the step moves it
      // onto the spot, which lies on the position).
      "at +0.2 move 640 330\nat +1 screenshot " +
      run.Shot("slide.png").string() + "\nat +0 move @Lane_1/*[1]\n" +
      WhenShown("Tutorial_0/Step_4/Focus") + Shot(run, "drop.png") + "at +0.1 up\n" +
      // Two more gunners once the card has cooled down.
      Rest(3) + "at +0 drag @UnitSelectGrid/*[0] @Lane_1/*[2] 0.5\n" + Rest(3) +
      "at +0 drag @UnitSelectGrid/*[0] @Lane_1/*[3] 0.5\n" + TapWhenSettled("NewEnemy") +
      Rest(1.2) + Shot(run, "enemy_info.png") + "at +0 tap @Button_Close\n";
  for (double second = 0; second < kTappingSeconds; second += 2.1) {
    for (int unit = 0; unit < 3; ++unit) {
      script += "at +0.7 tap @Units/*[" + std::to_string(unit) + "]\n";
    }
  }
  return script + TapWhenSettled("OkButton") +
         // The unlock dialog has gone when the results' menu hint shows.
         WhenShown("Tutorial_7/Step_0/Focus") + Rest(0.5) + Shot(run, "results.png") +
         // A line's press counts in the frame it runs, so the screenshot is taken a frame
         // before the menu button's press finishes the hint.
         Rest(0.1) + "at +0 tap @MenuButton\n" + TapWhenSettled("QuestButton") + Rest(1.5) +
         "at +0 tap @Quest_01\n" + Rest(1) + Shot(run, "quests.png") + "at +0 tap @OkButton\n" +
         Rest(0.8) + "at +0 tap @BackButton\n" + TapWhenSettled("LibraryButton") + Rest(1.5) +
         Shot(run, "library.png") + "at +0.2 quit\n";
}

TEST(TutorialWindowTest, ANewPlayerIsGuidedThroughTheFirstBattleToAWinAndAClaimedQuest) {
  WindowRun run("tutorial");
  // Nine kills short of the first quest's thirty: the first level's zombies complete it.
  test::SaveProtectedValues(run.DataDirectory(), {{"CurrentProgressValueQuest_01", 21}});
  test::ScratchDir overlay;
  // The interstitials are another test's subject: here they would cover the screens.
  overlay.Write("Settings.xml", test::ShippedSettingsWith("AdsEnabled", "false"));
  const auto result =
      run.Play(Script(run), {"--seed", "3", "--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"scene_loaded", "scene", "Menu"},
                                     {"tutorial", "action", "started"},
                                     {"button_clicked", "button", "LevelSelect_1"},
                                     {"tutorial", "step", "1"},
                                     {"scene_loaded", "scene", "Play"},
                                     {"tutorial", "step", "2"},
                                     {"tutorial", "step", "3"},
                                     {"tutorial", "step", "4"},
                                     {"unit_placed", "lane", "1"},
                                     {"tutorial", "action", "finished"},
                                     {"battle_started", "level", "1"},
                                     {"tutorial", "id", "6"},
                                     {"button_clicked", "button", "NewEnemy"},
                                     {"dialog_opened", "dialog", "EnemyInfoDialog"},
                                     {"level_result", "victory", "true"},
                                     {"tutorial", "id", "7"},
                                     {"button_clicked", "button", "MenuButton"},
                                     {"tutorial", "action", "finished"},
                                     {"scene_loaded", "scene", "Menu"},
                                     {"quest_claimed", "quest", "01"},
                                     {"panel", "name", "Library"}}));
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "LastLevel"), 1);

  // The card's step dims the whole field, and the hole leaves the gunner's card in full light.
  const RgbaImage card = run.Image("card.png");
  EXPECT_LT(test::CountPixels(card, 200, 300, 1000, 300, IsLitGrass), 100);
  EXPECT_GT(test::CountPixels(card, 20, 80, 100, 110, test::IsOrange), 200);
  // The step to let go showed only over the build position, marked it, and the drop there
  // placed the gunner at once.
  const auto letGo = test::FindEvent(events, "tutorial", "step", "4");
  ASSERT_TRUE(letGo);
  EXPECT_EQ(letGo->Field("on"), "Lane_1/*[1]");
  const auto placed = test::FindEvent(events, "unit_placed");
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->Field("position"), "1");
  EXPECT_LT(placed->gameTime - letGo->gameTime, 0.6);
  // The spot's golden ring stands around the second build position (drawn about 158, 470), not
  // around its neighbours.
  const RgbaImage drop = run.Image("drop.png");
  EXPECT_GT(test::CountPixels(drop, 98, 410, 120, 120, test::IsYellowish), 150);
  EXPECT_LT(test::CountPixels(drop, 234, 410, 120, 120, test::IsYellowish), 30);
  // The results' menu hint dims the dialog but for its menu button.
  EXPECT_LT(test::CountPixels(run.Image("results.png"), 790, 570, 180, 50, IsLitNextGreen), 100);
}

}  // namespace
}  // namespace lanehold
