// Energy across a restart of the game in its window: a battle leaves the player 2 of 5, the game
// quits, and twenty minutes later it starts again. The headless run test pins the countdown's
// exact values; this one follows the player's way through the window.
#include <gtest/gtest.h>

#include "e2e/E2eSupport.h"
#include "platform/system/LocalTime.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::SavedProtectedInt;
using test::WindowRun;

TEST(EnergyRestartWindowTest, TwentyMinutesAfterQuittingWithTwoEnergyTheGameStartsWithFour) {
  WindowRun first("energy_restart");
  // 3 of 5 energy and 300 s to the next unit, left at noon and started again at once.
  test::SaveProtectedValues(first.DataDirectory(),
                            {{"Energy", 3}, {"lastTimeRemainingEnergy", 300}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  auto result = first.Play(
      "at 0.3 quit\n", {"--scene", "Play", "--level", "1", "--wall-clock", "2030-06-15 12:00:00"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(test::FindEvent(first.Events(), "energy", "reason", "battle"));
  const auto& saves = first.DataDirectory();
  EXPECT_EQ(SavedProtectedInt(saves, "Energy"), 2) << "the battle took one";
  EXPECT_EQ(test::SavedProtectedString(saves, "lastTimeInGame"),
            FormatStoredDateTime(*ParseLocalDateTime("2030-06-15 12:00:00")));
  const int countdown = SavedProtectedInt(saves, "lastTimeRemainingEnergy");
  EXPECT_LE(countdown, 300);
  EXPECT_GT(countdown, 290);

  // Twenty minutes later, on the title screen: two units of 7 minutes come at once, and the
  // countdown, 6 minutes into the third, is past due (countdown − 360), so the first tick a
  // second later brings the fifth and the countdown starts the full 420 s again.
  WindowRun second("energy_restart", saves);
  result = second.Play("at 2.5 quit\n", {"--wall-clock", "2030-06-15 12:20:00"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = second.Events();
  EXPECT_TRUE(test::HappenInOrder(events, {{"energy", "reason", "away"},
                                           {"scene_loaded", "scene", "FirstMenu"},
                                           {"energy", "reason", "countdown"},
                                           {"quit"}}));
  const auto energy = test::EventsNamed(events, "energy");
  ASSERT_EQ(energy.size(), 2u);
  EXPECT_EQ(energy[0].Number("energy"), 4);
  EXPECT_EQ(energy[0].Number("change"), 2);
  EXPECT_EQ(energy[1].Number("energy"), 5);
  EXPECT_EQ(energy[1].Number("change"), 1);
  EXPECT_EQ(SavedProtectedInt(saves, "Energy"), 5);
  EXPECT_EQ(SavedProtectedInt(saves, "lastTimeRemainingEnergy"), 420);
}

}  // namespace
}  // namespace lanehold
