// The first battle's tutorial through the game's program, headless, on a fresh profile: from the
// level map into the battle, which waits for its first unit; a card dropped off the lanes goes
// back to the card's step, and the first unit placed ends the tutorial and starts the waves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/save/Preferences.h"
#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"

namespace lanehold {
namespace {

using test::HappenInOrder;

// The map's first level tapped, then the gunner's card held and dragged: first to a point off
// every lane (when `missFirst`), then onto the lane. The battle's title ends about 3 s
// after its scene loads.
std::string FirstBattle(bool missFirst) {
  std::string script = "at 1 tap @LevelSelect_1\n";
  if (missFirst) script += "at 9 drag @UnitSelectGrid/*[0] 640 680 1.0\n";
  return script + "at 12 drag @UnitSelectGrid/*[0] @Lane_1/*[1] 1.0\nat 30 quit\n";
}

TEST(HeadlessTutorialTest, TheFirstBattleWaitsForTheFirstUnitWhichStartsTheWaves) {
  test::ScriptedRun run;
  const auto result = run.Play(
      FirstBattle(false), {"--headless", "--scene", "Menu", "--seed", "3", "--max-seconds", "35"});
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
                                     {"enemy_spawned"}}));
  // The first battle's tutorial, its steps in order; the zombie information's comes later.
  std::vector<std::string> firstSteps;
  for (const auto& logged : test::EventsNamed(events, "tutorial")) {
    if (logged.Field("id") == "0")
      firstSteps.push_back(logged.Field("action") + logged.Field("step"));
  }
  EXPECT_EQ(firstSteps, (std::vector<std::string>{"started0", "step1", "step2", "step3", "step4",
                                                  "finished3"}));
  EXPECT_TRUE(HappenInOrder(events, {{"battle_started"}, {"tutorial", "id", "6"}}));
  // Nothing of the battle runs before the unit stands: no start, no zombie.
  const auto placed = test::PositionOf(events, {"unit_placed"});
  ASSERT_TRUE(placed);
  const std::vector<test::LoggedEvent> before(events.begin(), events.begin() + *placed);
  EXPECT_FALSE(test::PositionOf(before, {"battle_started"}));
  EXPECT_FALSE(test::PositionOf(before, {"enemy_spawned"}));
  const auto stepTwo = test::FindEvent(events, "tutorial", "step", "2");
  const auto started = test::FindEvent(events, "battle_started");
  ASSERT_TRUE(stepTwo && started);
  EXPECT_GT(started->gameTime - stepTwo->gameTime, 3) << "the battle waited";

  Preferences saved(run.DataDirectory() / "preferences.xml");
  saved.Load();
  EXPECT_EQ(saved.GetInt("isTutorialDone_0", 0), 1);
}

TEST(HeadlessTutorialTest, ACardDroppedOffTheLanesGoesBackToTheCardsStep) {
  test::ScriptedRun run;
  const auto result = run.Play(
      FirstBattle(true), {"--headless", "--scene", "Menu", "--seed", "3", "--max-seconds", "35"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"scene_loaded", "scene", "Play"},
                                     {"tutorial", "step", "2"},
                                     {"tutorial", "step", "3"},
                                     {"tutorial", "step", "4"},
                                     {"tutorial", "step", "2"},  // the miss
                                     {"tutorial", "step", "3"},
                                     {"unit_placed", "lane", "1"},
                                     {"tutorial", "action", "finished"},
                                     {"battle_started", "level", "1"}}));
  EXPECT_EQ(test::EventsNamed(events, "unit_placed").size(), 1u) << "the miss placed nothing";
  const auto started = test::FindEvent(events, "battle_started");
  ASSERT_TRUE(started);
  EXPECT_GT(started->gameTime, 12) << "the miss at 10 s started nothing";
}

// With stars to spend the map offers the unit upgrade. Left unbought for a battle, it stays
// behind: the battle's own tutorials start, the results mark nothing done for it, and the map
// offers it again.
TEST(HeadlessTutorialTest, TheUnitUpgradeLeftUnboughtStaysBehindOnTheMap) {
  test::ScriptedRun run;
  test::SaveProgress(run.DataDirectory(), 1, {{1, 3}});
  test::SaveProtectedValues(run.DataDirectory(), {{"Star", 200}, {"Energy", 5}});
  // No unit placed: a zombie reaches the farm about 48 s in, and the results offer the way back.
  const auto result =
      run.Play("at 1 tap @LevelSelect_2\nat 53 tap @MenuButton\nat +3 quit\n",
               {"--headless", "--scene", "Menu", "--seed", "2", "--max-seconds", "200"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"tutorial", "id", "4"},
                                     {"button_clicked", "button", "LevelSelect_2"},
                                     {"tutorial", "action", "stopped"},
                                     {"scene_loaded", "scene", "Play"},
                                     {"tutorial", "id", "6"},
                                     {"battle_over"},
                                     {"dialog_opened", "dialog", "LevelCompleteDialog"},
                                     {"button_clicked", "button", "MenuButton"},
                                     {"scene_loaded", "scene", "Menu"},
                                     {"tutorial", "id", "4"}}));
  for (const auto& logged : test::EventsNamed(events, "tutorial")) {
    if (logged.Field("id") == "4") {
      EXPECT_NE(logged.Field("action"), "finished") << logged.line;
    }
  }
  Preferences saved(run.DataDirectory() / "preferences.xml");
  saved.Load();
  EXPECT_EQ(saved.GetInt("isTutorialDone_4", 0), 0);
}

}  // namespace
}  // namespace lanehold
