// A zombie that cannot die walks into three twin gunners placed side by side in the lanes 1 to
// 3, the zombie in lane 2: its blow lands on the unit of its own lane only, the rock lobber's rock
// too, while the bomber's blast also reaches the units of the lanes beside it. The event log says
// whom the zombie hurt.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/ScriptedRun.h"
#include "support/TableText.h"

namespace lanehold {
namespace {

struct StrikeCase : test::Named {
  const char* kind;
  std::set<std::string> lanesHurt;
};

class HeadlessZombieStrikeTest : public testing::TestWithParam<StrikeCase> {};

constexpr const char* kThreeGunners =
    "at 2.5 drag @UnitSelectGrid/*[0] @Lane_1/*[0] 0.3\n"
    // The card cools down for about 2.5 s after each placement.
    "at 5.5 drag @UnitSelectGrid/*[0] @Lane_2/*[0] 0.3\n"
    "at 8.5 drag @UnitSelectGrid/*[0] @Lane_3/*[0] 0.3\n"
    "at 55 quit\n";

TEST_P(HeadlessZombieStrikeTest, TheBlowHurtsTheUnitsOfItsReach) {
  const StrikeCase& c = GetParam();
  const test::ScratchDir overlay;
  const std::string id = std::string("<EnemyID>") + c.kind + "</EnemyID>";
  std::string level = test::LevelTableWith("<Lane>3</Lane>", "<Lane>2</Lane>");
  overlay.Write("Data/Levels/LevelData.xml", test::Replaced(level, "<EnemyID>01</EnemyID>", id));
  overlay.Write("Data/Characters/EnemyData.xml",
                test::Replaced(test::EnemyTableWith("<EnemyID>01</EnemyID>", id),
                               "<Health>60</Health>", "<Health>10000</Health>"));

  test::ScriptedRun run;
  const auto result =
      run.Play(kThreeGunners, {"--headless", "--scene", "Play", "--level", "1", "--seed", "5",
                               "--max-seconds", "60", "--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  std::map<std::string, std::string> laneOfUnit;
  for (const auto& placed : test::EventsNamed(events, "unit_placed")) {
    laneOfUnit[placed.Field("id")] = placed.Field("lane");
  }
  ASSERT_EQ(laneOfUnit.size(), 3u);
  std::set<std::string> hurt;
  for (const auto& hit : test::EventsNamed(events, "unit_hit")) {
    hurt.insert(laneOfUnit[hit.Field("id")]);
  }
  EXPECT_EQ(hurt, c.lanesHurt);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeadlessZombieStrikeTest,
                         testing::Values(StrikeCase{{"Fists"}, "01", {"2"}},
                                         StrikeCase{{"Rock"}, "05", {"2"}},
                                         StrikeCase{{"BomberBlast"}, "06", {"1", "2", "3"}}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
