// The first battle's tutorial through the game's program, headless, on a fresh profile: from the
// level map into the battle, which waits for its first unit; the step to let go shows only while
// the gunner is over a build position, and marks that one; a card dropped off the lanes goes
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

// The map's first level tapped, then the gunner's card pressed at 9 s for `miss` (if any), then
// dragged onto the lane's second position. The battle's title ends about 3 s after its scene
// loads.
std::string FirstBattle(const std::string& miss = "") {
  std::string script = "at 1 tap @LevelSelect_1\n";
  if (!miss.empty()) script += "at 9 " + miss + "\n";
  return script + "at 12 drag @UnitSelectGrid/*[0] @Lane_1/*[1] 1.0\nat 36 quit\n";
}

// The first battle's tutorial, its steps in order, with the object a marked step points at.
std::vector<std::string> FirstTutorialSteps(const std::vector<test::LoggedEvent>& events) {
  std::vector<std::string> steps;
  for (const auto& logged : test::EventsNamed(events, "tutorial")) {
    if (logged.Field("id") != "0") continue;
    std::string step = logged.Field("action") + logged.Field("step");
    if (!logged.Field("on").empty()) step += " " + logged.Field("on");
    steps.push_back(step);
  }
  return steps;
}

TEST(HeadlessTutorialTest, TheFirstBattleWaitsForTheFirstUnitWhichStartsTheWaves) {
  test::ScriptedRun run;
  const auto result = run.Play(
      FirstBattle(), {"--headless", "--scene", "Menu", "--seed", "3", "--max-seconds", "40"});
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
  // The step to let go marks the position the gunner is dropped on; the zombie information's
  // tutorial comes later.
  EXPECT_EQ(FirstTutorialSteps(events),
            (std::vector<std::string>{"started0", "step1", "step2", "step3", "step4 Lane_1/*[1]",
                                      "finished4"}));
  EXPECT_TRUE(HappenInOrder(events, {{"battle_started"}, {"tutorial", "id", "6"}}));
  // Nobody tapped: the new zombie's lesson and its card wait for the player.
  const auto lesson = test::FindEvent(events, "tutorial", "id", "6");
  ASSERT_TRUE(lesson);
  EXPECT_LT(lesson->gameTime, 25);
  for (const auto& logged : test::EventsNamed(events, "tutorial")) {
    EXPECT_FALSE(logged.Field("id") == "6" && logged.Field("action") == "finished") << logged.line;
  }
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

// A press that stays on the card never says to let go; a drag that crosses a build position on
// its way off the lanes says it only while over that position. Either release goes back to the
// card's step and places nothing.
TEST(HeadlessTutorialTest, TheStepToLetGoShowsOnlyOverABuildPosition) {
  struct Case {
    std::string miss;
    std::vector<std::string> stepsOfTheMiss;
  };
  const std::vector<Case> cases = {
      {"hold @UnitSelectGrid/*[0] 2.0", {"step3", "step2"}},
      {"drag @UnitSelectGrid/*[0] 640 680 1.0", {"step3", "step4 Lane_1/*[4]", "step3", "step2"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.miss);
    test::ScriptedRun run;
    const auto result = run.Play(FirstBattle(each.miss), {"--headless", "--scene", "Menu", "--seed",
                                                          "3", "--max-seconds", "40"});
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const auto events = run.Events();
    std::vector<std::string> expected = {"started0", "step1", "step2"};
    expected.insert(expected.end(), each.stepsOfTheMiss.begin(), each.stepsOfTheMiss.end());
    expected.insert(expected.end(), {"step3", "step4 Lane_1/*[1]", "finished4"});
    EXPECT_EQ(FirstTutorialSteps(events), expected);
    EXPECT_EQ(test::EventsNamed(events, "unit_placed").size(), 1u) << "the miss placed nothing";
    const auto started = test::FindEvent(events, "battle_started");
    ASSERT_TRUE(started);
    EXPECT_GT(started->gameTime, 12) << "the miss at 9 s started nothing";
  }
}

// After the first unit: the first coin gets a hand until a coin is tapped, and the first zombie
// near the fence gets a warning that puts off the lesson waiting for its tap. Each is logged as
// a hint naming the coin or the zombie.
TEST(HeadlessTutorialTest, TheFirstCoinAndTheFirstZombieNearTheFenceArePointedOut) {
  struct Case {
    std::string play;  // after the gunner stands at 13 s
    std::string hint;
    std::string about;  // the event naming what the hint is about
  };
  const std::vector<Case> cases = {
      // A tap lets the new zombie's lesson go; the coin comes with the first kill.
      {"at 32 tap 900 500\nat 54 tap @GoldDrop\n", "coin", "coin_dropped"},
      {"", "fence", "enemy_spawned"},  // no reload: the gunner falls and the zombies come on
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.hint);
    test::ScriptedRun run;
    const auto result =
        run.Play("at 1 tap @LevelSelect_1\nat 12 drag @UnitSelectGrid/*[0] @Lane_1/*[1] 1.0\n" +
                     each.play + "at 95 quit\n",
                 {"--headless", "--scene", "Menu", "--seed", "3", "--max-seconds", "100"});
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const auto events = run.Events();
    const auto hints = test::EventsNamed(events, "hint");
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints[0].Field("hint"), each.hint);
    EXPECT_TRUE(test::FindEvent(events, each.about, "id", hints[0].Field("id")))
        << "the hint names its object";
  }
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
