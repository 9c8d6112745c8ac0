// The shipped campaign's first ten levels played headless as a player would, each from a save
// where the levels before it are completed: the scripts in tests/data/campaign drag the unit
// cards onto the lanes, tap the units now and then (which reloads the empty ones) and tap coins
// while some lie on the field. Every level ends in a victory, and the event log shows a sound
// battle: each wave spawns and is cleared, nothing spawns after the end, no zombie gets through.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "support/ScriptedRun.h"

namespace lanehold {
namespace {

struct LevelCase : test::Named {
  int level;
};

class HeadlessCampaignTest : public testing::TestWithParam<LevelCase> {};

TEST_P(HeadlessCampaignTest, TheScriptedPlayerWinsTheLevel) {
  const int level = GetParam().level;
  const std::string number = std::to_string(level);
  const test::ScratchDir data;
  test::SaveProtectedValues(data.Path(), {{"LastLevel", level - 1}});

  test::ScriptedRun run(data.Path());
  const auto result = run.Play(test::ReadFile(test::CampaignScriptPath(level)),
                               {"--headless", "--scene", "Play", "--level", number, "--seed",
                                number, "--max-seconds", "300"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();

  const auto outcome = test::FindEvent(events, "level_result");
  ASSERT_TRUE(outcome) << "the battle never ended";
  EXPECT_EQ(outcome->Field("level"), number);
  EXPECT_EQ(outcome->Field("victory"), "true");
  const auto over = test::PositionOf(events, {"battle_over"});
  ASSERT_TRUE(over);
  EXPECT_EQ(events[*over].Field("zombiesEscaped"), "0");
  EXPECT_EQ(events[*over].Field("sequencesSpawned"), events[*over].Field("totalSequences"));
  EXPECT_FALSE(test::PositionOf(events, {"enemy_spawned"}, *over)) << "a zombie came after the end";
  EXPECT_EQ(test::EventsNamed(events, "enemy_dead").size(),
            test::EventsNamed(events, "enemy_spawned").size());

  // The player's part: units placed, emptied magazines filled by taps, coins picked up.
  EXPECT_FALSE(test::EventsNamed(events, "unit_placed").empty());
  const auto empty = test::EventsNamed(events, "unit_needs_reload");
  ASSERT_FALSE(empty.empty());
  EXPECT_TRUE(test::HappenInOrder(events, {{"unit_needs_reload", "id", empty[0].Field("id")},
                                           {"unit_reloaded", "id", empty[0].Field("id")}}));
  EXPECT_FALSE(test::EventsNamed(events, "coin_collected").empty());
}

INSTANTIATE_TEST_SUITE_P(FirstTen, HeadlessCampaignTest,
                         testing::Values(LevelCase{{"Level01"}, 1}, LevelCase{{"Level02"}, 2},
                                         LevelCase{{"Level03"}, 3}, LevelCase{{"Level04"}, 4},
                                         LevelCase{{"Level05"}, 5}, LevelCase{{"Level06"}, 6},
                                         LevelCase{{"Level07"}, 7}, LevelCase{{"Level08"}, 8},
                                         LevelCase{{"Level09"}, 9}, LevelCase{{"Level10"}, 10}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
