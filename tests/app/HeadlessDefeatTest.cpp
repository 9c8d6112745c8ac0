// A battle lost headless: the player places nothing on the second level, the first zombie walks
// out of its lane, and the results say so in the event log and on the dialog.
#include <gtest/gtest.h>

#include <string>

#include "support/ScriptedRun.h"

namespace lanehold {
namespace {

TEST(HeadlessDefeatTest, AnEmptyFieldLosesToTheFirstZombieThroughAndTheResultsSayWhy) {
  const test::ScratchDir data;
  test::SaveProtectedValues(data.Path(), {{"LastLevel", 1}});

  test::ScriptedRun run(data.Path());
  const auto result = run.Play(
      "", {"--headless", "--scene", "Play", "--level", "2", "--seed", "4", "--max-seconds", "120"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();

  ASSERT_TRUE(test::HappenInOrder(events, {{"enemy_escaped"}, {"battle_over"}, {"level_result"}}));
  const auto over = test::FindEvent(events, "battle_over");
  EXPECT_EQ(over->Field("zombiesEscaped"), "1");
  EXPECT_EQ(over->Field("unitsDead"), "0");
  const auto outcome = test::FindEvent(events, "level_result");
  EXPECT_EQ(outcome->Field("victory"), "false");
  EXPECT_EQ(outcome->Field("stars"), "0");
  EXPECT_EQ(outcome->Field("reason"), "escaped");
}

}  // namespace
}  // namespace lanehold
