// A battle played headless by a player further on, with three kinds, coins, reloads and an
// upgrade in place. The event log tells what happened.
#include <gtest/gtest.h>

#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"
#include "support/UnitsBattle.h"

namespace lanehold {
namespace {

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

// A card pressed while the level's title still sweeps across says that the battle has not
// started, and gives no unit.
TEST(HeadlessBattleTest, ACardPressedDuringTheLevelTitleSaysToWait) {
  test::ScriptedRun run;
  test::SaveProgress(run.DataDirectory(), 1, {});
  const auto result =
      run.Play("at 0.5 tap @UnitSelectGrid/*[0]\nat +1 quit\n",
               {"--headless", "--scene", "Play", "--level", "2", "--max-seconds", "5"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(test::FindEvent(events, "hint", "id", "card_before_start"));
  EXPECT_FALSE(test::FindEvent(events, "unit_placed"));
}

}  // namespace
}  // namespace lanehold
