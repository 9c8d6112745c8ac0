// A battle played headless by a player further on, with three kinds, coins, reloads and an
// upgrade in place. The event log tells what happened.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"
#include "support/TableText.h"
#include "support/TestSupport.h"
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

// A script reaches a placed unit by its lane and its build position's place, as the placement
// logs them: the tap on "@Unit_L3_P2" lands on the unit dropped on "@Lane_3/*[2]", and one on a
// place where nobody stands is skipped.
TEST(HeadlessBattleTest, APlacedUnitIsFoundByItsLaneAndPlace) {
  const test::ScratchDir overlay;
  overlay.Write("Data/Levels/LevelData.xml",
                test::LevelTableWith("<Time>2</Time>", "<Time>100</Time>"));
  test::ScriptedRun run;
  const auto result = run.Play(
      "at 2.5 drag @UnitSelectGrid/*[0] @Lane_1/*[0] 0.3\n"
      "at 5.5 drag @UnitSelectGrid/*[0] @Lane_3/*[2] 0.3\n"
      "at 7 tap @Unit_L3_P2\n"
      "at 7.5 tap @Unit_L2_P0 or skip\n"
      "at 8 tap @Unit_L1_P0\n"
      "at 8.5 quit\n",
      {"--headless", "--scene", "Play", "--level", "1", "--max-seconds", "20", "--resources",
       overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  const auto placed = test::EventsNamed(events, "unit_placed");
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1].Field("lane") + "/" + placed[1].Field("position"), "3/2");
  std::vector<test::LoggedEvent> drops;
  std::vector<test::LoggedEvent> taps;
  for (const auto& touch : test::EventsNamed(events, "touch")) {
    if (touch.Field("phase") == "up" &&
        touch.Field("objects").find("Position") != std::string::npos)
      drops.push_back(touch);
    if (touch.Field("phase") == "in" && touch.Field("objects").find("Unit_01") != std::string::npos)
      taps.push_back(touch);
  }
  ASSERT_EQ(drops.size(), 2u);
  ASSERT_EQ(taps.size(), 2u);
  const auto samePoint = [](const test::LoggedEvent& a, const test::LoggedEvent& b) {
    return std::abs(a.Number("x") - b.Number("x")) < 1 &&
           std::abs(a.Number("y") - b.Number("y")) < 1;
  };
  EXPECT_TRUE(samePoint(taps[0], drops[1])) << taps[0].line << "\n" << drops[1].line;
  EXPECT_TRUE(samePoint(taps[1], drops[0])) << taps[1].line << "\n" << drops[0].line;
}

}  // namespace
}  // namespace lanehold
