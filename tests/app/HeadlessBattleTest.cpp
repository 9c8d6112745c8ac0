// A battle played headless by a player further on, with three kinds, coins, reloads and an
// upgrade in place. The event log tells what happened.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lanehold
