// The title screen's buttons played headless, in fixed 1/60 s steps, so that the game time
// between a tap and what it starts is exact (the window tests check only the order).
#include <gtest/gtest.h>

#include "support/ScriptedRun.h"

namespace lanehold {
namespace {

using test::EventMatch;

// Half a frame: a window of game time that only the exact frame fits.
constexpr double kHalfAFrame = 0.5 / 60;

struct ButtonCase : test::Named {
  const char* script;
  EventMatch tap;
  EventMatch result;
  double seconds;  // game time from the tap to the result
};

class HeadlessTitleScreenTest : public testing::TestWithParam<ButtonCase> {};

TEST_P(HeadlessTitleScreenTest, TheTapsResultComesAfterItsTime) {
  const auto& c = GetParam();
  test::ScriptedRun run;
  const auto result = run.Play(c.script, {"--headless", "--max-seconds", "6"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  const auto tap = test::PositionOf(events, c.tap);
  ASSERT_TRUE(tap) << c.tap.name;
  const auto outcome = test::PositionOf(events, c.result, *tap);
  ASSERT_TRUE(outcome) << c.result.name;
  EXPECT_NEAR(events[*outcome].gameTime - events[*tap].gameTime, c.seconds, kHalfAFrame);
}

INSTANTIATE_TEST_SUITE_P(Buttons, HeadlessTitleScreenTest,
                         testing::Values(
                             // The curtain's halfway, when the screen is covered.
                             ButtonCase{"PlayLoadsTheMenu",
                                        "at 1 tap @Button_Play\nat +1 quit\n",
                                        {"button_clicked", "button", "Button_Play"},
                                        {"scene_loaded", "scene", "Menu"},
                                        0.6},
                             ButtonCase{"ExitYesQuits",
                                        "at 1 tap @Button_Exit\nat +1 tap @Button_Yes\n",
                                        {"button_clicked", "button", "Button_Yes"},
                                        {"quit"},
                                        1.0},
                             // The dialog's slide out.
                             ButtonCase{"ExitNoClosesTheDialog",
                                        "at 1 tap @Button_Exit\nat +1 tap @Button_No\nat +1 quit\n",
                                        {"button_clicked", "button", "Button_No"},
                                        {"dialog_closed", "dialog", "ExitGameDialog"},
                                        0.4}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
