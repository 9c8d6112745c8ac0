// A window run that steps the game by 1/60 s a frame (--fixed-step) repeats the headless run of
// the same script and seed frame for frame, however long its frames take to draw: the window
// tests rely on it to wait on game time, not on the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"
#include "support/UnitsBattle.h"

namespace lanehold {
namespace {

// The lines of the run's event log without their real times, which a window run without the
// fixed step does not share with a headless one.
std::vector<std::string> LinesWithoutRealTime(const std::vector<test::LoggedEvent>& events) {
  static const std::regex realTime(R"("rt": [^,}]*, )");
  std::vector<std::string> lines;
  for (const auto& event : events) lines.push_back(std::regex_replace(event.line, realTime, ""));
  return lines;
}

// The first forty seconds of the battle of support/UnitsBattle.h: units placed, zombies shot
// down, coins tapped, a unit held for its reload or upgrade.
std::vector<std::string> BattleLog(const std::vector<std::string>& mode) {
  test::ScriptedRun run;
  const test::UnitsBattle battle(run.DataDirectory());
  auto arguments = battle.Arguments();
  arguments.insert(arguments.end(), {"--max-seconds", "40"});
  arguments.insert(arguments.end(), mode.begin(), mode.end());
  const auto result = run.Play(battle.Script(), arguments);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  return LinesWithoutRealTime(run.Events());
}

testing::AssertionResult SameLines(const std::vector<std::string>& window,
                                   const std::vector<std::string>& headless) {
  const auto [inWindow, inHeadless] =
      std::mismatch(window.begin(), window.end(), headless.begin(), headless.end());
  if (inWindow == window.end() && inHeadless == headless.end()) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "the logs part at line " << (inWindow - window.begin()) + 1
         << ":\n  window:   " << (inWindow == window.end() ? "(its end)" : *inWindow)
         << "\n  headless: " << (inHeadless == headless.end() ? "(its end)" : *inHeadless);
}

TEST(FixedStepWindowTest, AWindowRunRepeatsTheHeadlessRunOfTheSameSeedFrameForFrame) {
  const auto headless = BattleLog({"--headless"});
  // Without vertical sync the frames come as fast as the machine draws them, none alike.
  const auto window = BattleLog({"--fixed-step", "--no-vsync"});
  const auto has = [&](const std::string& event) {
    const std::string name = "\"event\": \"" + event + "\"";
    return std::any_of(headless.begin(), headless.end(),
                       [&](const std::string& line) { return line.find(name) != line.npos; });
  };
  ASSERT_TRUE(has("unit_placed") && has("unit_shot") && has("enemy_dead") && has("touch"))
      << "the battle had not begun";
  EXPECT_TRUE(SameLines(window, headless));
}

}  // namespace
}  // namespace lanehold
