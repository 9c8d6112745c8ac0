// A unit in lane 1 shoots at a zombie of its lane while a zombie of lane 2 walks beside it: the
// lanes lie closer than a zombie is tall, so a low or wide shot reaches into the head of the
// zombie below, yet a bullet flies along its own lane and passes it by. Both zombies cannot die;
// the event log says whom the shots hurt.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"
#include "support/TableText.h"

namespace lanehold {
namespace {

struct ShooterCase : test::Named {
  int card;  // the unit's card, from 0
};

class HeadlessBulletLaneTest : public testing::TestWithParam<ShooterCase> {};

TEST_P(HeadlessBulletLaneTest, ShotsHurtOnlyTheZombieOfTheUnitsLane) {
  const test::ScratchDir overlay;
  std::string level = test::LevelTableWith(
      "<Lane>3</Lane>", "<Lane>1</Lane></Enemy><Enemy><EnemyID>01</EnemyID><Lane>2</Lane>");
  overlay.Write("Data/Levels/LevelData.xml", test::Replaced(level, "<InitialGold>150</InitialGold>",
                                                            "<InitialGold>500</InitialGold>"));
  overlay.Write("Data/Characters/EnemyData.xml",
                test::EnemyTableWith("<Health>60</Health>", "<Health>10000</Health>"));

  test::ScriptedRun run;
  // Every unit open to place, and the first-time hints out of the way.
  test::SaveProtectedValues(run.DataDirectory(), {{"LastLevel", 39}});
  test::SaveEveryTutorialDone(run.DataDirectory());
  const std::string script = "at 2.5 drag @UnitSelectGrid/*[" + std::to_string(GetParam().card) +
                             "] @Lane_1/*[0] 0.3\nat 40 quit\n";
  const auto result =
      run.Play(script, {"--headless", "--scene", "Play", "--level", "1", "--seed", "5",
                        "--max-seconds", "60", "--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;

  const auto events = run.Events();
  std::map<std::string, std::string> laneOfZombie;
  for (const auto& spawned : test::EventsNamed(events, "enemy_spawned")) {
    laneOfZombie[spawned.Field("id")] = spawned.Field("lane");
  }
  ASSERT_EQ(laneOfZombie.size(), 2u);
  std::map<std::string, int> hitsByLane;
  for (const auto& hit : test::EventsNamed(events, "enemy_hit")) {
    ++hitsByLane[laneOfZombie[hit.Field("id")]];
  }
  EXPECT_GT(hitsByLane["1"], 0);
  EXPECT_EQ(hitsByLane["2"], 0);
}

// The kinds whose shots reach lowest or widest: the farmer's swing, the shotgunner's spread of
// pellets, the cannoneer's ball fired from the ground.
INSTANTIATE_TEST_SUITE_P(Kinds, HeadlessBulletLaneTest,
                         testing::Values(ShooterCase{{"Farmer"}, 1}, ShooterCase{{"Shotgunner"}, 3},
                                         ShooterCase{{"Cannoneer"}, 4}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
