// The program run headless the way the tests and tools use it; its bad input is in
// HeadlessBadInputTest.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/save/Preferences.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ReadFile;
using test::RunGame;
using test::ScratchDir;

// A good run prints nothing at all, so one stray warning fails the test even when the exit status
// is 0.
TEST(HeadlessRunTest, RunsTheFirstSceneAndExitsCleanly) {
  const ScratchDir data;
  const ScratchDir overlay;
  const auto run =
      RunGame({"--headless", "--max-seconds", "0.5", "--data-dir", data.Path().string(),
               "--resources", overlay.Path().string(), "--seed", "7", "--level", "2"});
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
}

TEST(HeadlessRunTest, AScriptTargetThatNeverShowsEndsTheRunWithItsLineAfterTenSeconds) {
  const ScratchDir data;
  const ScratchDir overlay;
  const auto script =
      overlay.Write("waiting.script", "# the menu has no such button\nat 0.5 tap @NoSuchButton\n");
  // A run that ignored the limit would end after 60 s with status 0.
  const auto run = RunGame(
      HeadlessArguments(data, overlay, {"--script", script.string(), "--max-seconds", "60"}));
  // Status 2 tells a script that could not go on from a run that reached its time limit, which
  // ends with 0.
  EXPECT_EQ(run.exitStatus, 2) << run.output;
  EXPECT_NE(run.output.find("waiting.script:2: expected \"@NoSuchButton\" on screen, waited 10 s"),
            std::string::npos)
      << run.output;
  // One newline in the whole output means the message is a single line with nothing before or
  // after it.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// Waits, a bounded time, until `done` says yes.
bool Eventually(const std::function<bool()>& done) {
  // 3000 rounds of 10 ms give about 30 s, plus whatever time the calls of done take.
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One last look, for a condition that came true during the final sleep.
  return done();
}

class StopSignalTest : public testing::TestWithParam<int> {};

// Plants preferences, starts the game as a process of its own, signals it once it is running, then
// reads the same file back to see that the values outlived the stop.
TEST_P(StopSignalTest, EndsTheRunAsAQuitWithThePreferencesKept) {
  const ScratchDir data;
  const ScratchDir overlay;
  Preferences saved(data.Path() / "preferences.xml");
  saved.SetInt("StarAtLevel_1", 3);
  saved.SetString("Kept", "yes");
  ASSERT_TRUE(saved.Save());
  const auto events = data.Path() / "events.jsonl";
  auto arguments = HeadlessArguments(data, overlay, {"--event-log", events.string()});
  // Removes the elements at 1 and 2, the limit's option and its value. This relies on
  // HeadlessArguments placing them right after the first argument.
  arguments.erase(arguments.begin() + 1, arguments.begin() + 3);  // no time limit: it runs on
  test::GameProcess game(arguments);
  // The signal must wait for a loaded scene: sent before the game handles it, the signal's default
  // action would simply kill the process.
  ASSERT_TRUE(Eventually([&] {
    return ReadFile(events).find("scene_loaded") != std::string::npos;
  })) << "the game never started";

  ASSERT_TRUE(game.Signal(GetParam()));
  const auto run = game.Wait();

  EXPECT_FALSE(run.killedBySignal) << run.output;
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(ReadFile(events).find("\"event\": \"quit\""), std::string::npos);
  Preferences reread(data.Path() / "preferences.xml");
  // The capture has to exist before Load, or an error logged while reading the file would not be
  // counted.
  test::LogCapture log;
  reread.Load();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(reread.GetInt("StarAtLevel_1"), 3);
  EXPECT_EQ(reread.GetString("Kept"), "yes");
  EXPECT_FALSE(std::filesystem::exists(reread.TemporaryFile()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const auto& param) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and words read better than signal numbers.
                           return std::string(param.param == SIGTERM ? "Terminate" : "Interrupt");
                         });

TEST(HeadlessRunTest, HelpListsTheOptionsAndExitsZero) {
  const auto run = RunGame({"--help"});
  EXPECT_EQ(run.exitStatus, 0);
  for (const char* option : {"--headless", "--scene", "--max-seconds", "--data-dir", "--resources",
                             "--seed", "--level"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace lanehold
