// The shipped first level played headless as a player would: a twin gunner dragged from the
// card row into each lane, then a tap on every unit now and then, which reloads the empty ones;
// and by a player further on, with three kinds, coins, reloads and an upgrade in place. The
// event log tells what happened.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ScriptedRun.h"
#include "support/UnitsBattle.h"

namespace lanehold {
namespace {

using test::EventMatch;

std::string LevelOneScript() {
  std::string script =
      "at 5 drag @UnitSelectGrid/*[0] @Lane_1/*[1] 0.5\n"
      // The card cools down for about 2.5 s after each placement.
      "at +3.5 drag @UnitSelectGrid/*[0] @Lane_2/*[1] 0.5\n"
      "at +3.5 drag @UnitSelectGrid/*[0] @Lane_3/*[1] 0.5\n";
  for (int second = 15; second < 118; second += 2) {
    for (int unit = 0; unit < 3; ++unit) {
      script += "at " + std::to_string(second) + "." + std::to_string(unit * 3) + " tap @Units/*[" +
                std::to_string(unit) + "]\n";
    }
  }
  return script + "at 120 quit\n";
}

TEST(HeadlessBattleTest, TheFirstLevelIsWonWithThreeGunnersThatAreReloadedByTaps) {
  test::ScriptedRun run;
  const auto result = run.Play(LevelOneScript(), {"--headless", "--scene", "Play", "--level", "1",
                                                  "--seed", "3", "--max-seconds", "130"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();

  const auto placed = test::EventsNamed(events, "unit_placed");
  ASSERT_EQ(placed.size(), 3u);
  std::set<std::string> lanes;
  for (const auto& unit : placed) {
    EXPECT_EQ(unit.Field("unit"), "01");
    EXPECT_EQ(unit.Field("position"), "1");
    lanes.insert(unit.Field("lane"));
    EXPECT_TRUE(test::HappenInOrder(
        events, {{"unit_placed", "id", unit.Field("id")}, {"unit_shot", "id", unit.Field("id")}}))
        << "unit " << unit.Field("id") << " never shot";
  }
  EXPECT_EQ(lanes, (std::set<std::string>{"1", "2", "3"}));
  int charged = 0;
  for (const auto& gold : test::EventsNamed(events, "gold")) {
    if (gold.Field("reason") == "unit_placed") charged += static_cast<int>(gold.Number("change"));
  }
  EXPECT_EQ(charged, -150);

  // Magazines run dry and taps fill them.
  const auto empty = test::EventsNamed(events, "unit_needs_reload");
  ASSERT_FALSE(empty.empty());
  EXPECT_TRUE(test::HappenInOrder(events, {{"unit_needs_reload", "id", empty[0].Field("id")},
                                           {"unit_reloaded", "id", empty[0].Field("id")}}));

  const auto spawned = test::EventsNamed(events, "enemy_spawned");
  EXPECT_EQ(spawned.size(), 9u);
  EXPECT_EQ(test::EventsNamed(events, "enemy_dead").size(), spawned.size());
  const auto over = test::FindEvent(events, "battle_over");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->Field("zombiesEscaped"), "0");
  EXPECT_EQ(over->Field("unitsDead"), "0");
  EXPECT_EQ(over->Field("sequencesSpawned"), over->Field("totalSequences"));
}

// Three kinds placed in three lanes, coins tapped, empty units reloaded by a tap, one upgraded
// by a held finger, and the level won: see UnitsBattle for the script.
TEST(HeadlessBattleTest, ThreeKindsShootReloadAndOneIsUpgradedInPlaceOnTheWayToVictory) {
  test::ScriptedRun run;
  const test::UnitsBattle battle(run.DataDirectory());
  auto arguments = battle.Arguments();
  arguments.insert(arguments.end(), {"--headless", "--max-seconds", "130"});
  const auto result = run.Play(battle.Script(), arguments);
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  test::ExpectTheWholeLifeOfUnits(run.Events());
}

}  // namespace
}  // namespace lanehold
