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

std::vector<std::string> HeadlessArguments(const ScratchDir& data, const ScratchDir& overlay,
                                           std::vector<std::string> extra = {}) {
  std::vector<std::string> arguments{"--headless",           "--max-seconds",      "0.5",
                                     "--data-dir",           data.Path().string(), "--resources",
                                     overlay.Path().string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(HeadlessRunTest, RunsTheFirstSceneAndExitsCleanly) {
  const ScratchDir data;
  const ScratchDir overlay;
  const auto run = RunGame(HeadlessArguments(data, overlay, {"--seed", "7", "--level", "2"}));
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
}

struct BadInput {
  const char* name;
  const char* file;  // written into the overlay, empty for none
  const char* content;
  std::vector<std::string> extra;
  const char* message;  // must appear in the output
};

class HeadlessBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(HeadlessBadInputTest, GivesOneMessageAndExitStatusTwo) {
  const auto& c = GetParam();
  const ScratchDir data;
  const ScratchDir overlay;
  if (*c.file) overlay.Write(c.file, c.content);
  const auto run = RunGame(HeadlessArguments(data, overlay, c.extra));
  EXPECT_FALSE(run.killedBySignal) << run.output;
  EXPECT_EQ(run.exitStatus, 2) << run.output;
  EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessBadInputTest,
    testing::Values(
        BadInput{"MalformedTable",
                 "Data/Levels/LevelData.xml",
                 "<LevelDataCollection>\n<Levels>\n<Level><InitialGold>x</InitialGold></Level>",
                 {},
                 "LevelData.xml:3: expected"},
        BadInput{"TableWithABadNumber",
                 "Data/Levels/LevelData.xml",
                 "<LevelDataCollection>\n<Levels><Level>\n<NumberOfLanes>three</NumberOfLanes>"
                 "</Level></Levels></LevelDataCollection>",
                 {},
                 "LevelData.xml:3: expected an integer in <NumberOfLanes>"},
        BadInput{"MissingScene", "", "", {"--scene", "Nowhere"}, "Scenes/Nowhere.scene"},
        BadInput{"MalformedScene",
                 "Scenes/Broken.scene",
                 "<Scene>\n  <Object name=\"A\">\n</Scene>",
                 {"--scene", "Broken"},
                 "Broken.scene:3: expected well-formed XML"},
        BadInput{
            "UnknownComponent",
            "Scenes/Odd.scene",
            "<Scene>\n<Object name=\"A\">\n<Component type=\"NoSuchThing\"/>\n</Object>\n</Scene>",
            {"--scene", "Odd"},
            "Odd.scene:3: expected a known component type"},
        BadInput{"MissingNestedTemplate",
                 "Scenes/Nest.scene",
                 "<Scene>\n<Instance template=\"Nowhere/Thing\"/>\n</Scene>",
                 {"--scene", "Nest"},
                 "Nest.scene:2: expected a template at \"Prefabs/Nowhere/Thing\""},
        BadInput{"LevelOutOfRange", "", "", {"--level", "99"}, "expected a level from 1 to"},
        BadInput{"UnknownOption", "", "", {"--fly"}, "--fly"},
        BadInput{"NegativeTime", "", "", {"--max-seconds", "-1"}, "--max-seconds"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HeadlessRunTest, AScriptTargetThatNeverShowsEndsTheRunWithItsLineAfterTenSeconds) {
  const ScratchDir data;
  const ScratchDir overlay;
  const auto script =
      overlay.Write("waiting.script", "# the menu has no such button\nat 0.5 tap @NoSuchButton\n");
  auto arguments = HeadlessArguments(data, overlay, {"--script", script.string()});
  arguments[2] = "60";  // a run that ignored the limit would end here, with status 0
  const auto run = RunGame(arguments);
  EXPECT_EQ(run.exitStatus, 2) << run.output;
  EXPECT_NE(run.output.find("waiting.script:2: expected \"@NoSuchButton\" on screen, waited 10 s"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// Waits, a bounded time, until `done` says yes.
bool Eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 3000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

class StopSignalTest : public testing::TestWithParam<int> {};

TEST_P(StopSignalTest, EndsTheRunAsAQuitWithThePreferencesKept) {
  const ScratchDir data;
  const ScratchDir overlay;
  Preferences saved(data.Path() / "preferences.xml");
  saved.SetInt("StarAtLevel_1", 3);
  saved.SetString("Kept", "yes");
  ASSERT_TRUE(saved.Save());
  const auto events = data.Path() / "events.jsonl";
  auto arguments = HeadlessArguments(data, overlay, {"--event-log", events.string()});
  arguments.erase(arguments.begin() + 1, arguments.begin() + 3);  // no time limit: it runs on
  test::RunningGame game(arguments);
  ASSERT_TRUE(Eventually([&] {
    return ReadFile(events).find("scene_loaded") != std::string::npos;
  })) << "the game never started";

  ASSERT_TRUE(game.Signal(GetParam()));
  const auto run = game.Wait();

  EXPECT_FALSE(run.killedBySignal) << run.output;
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(ReadFile(events).find("\"event\": \"quit\""), std::string::npos);
  Preferences reread(data.Path() / "preferences.xml");
  test::LogCapture log;
  reread.Load();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(reread.GetInt("StarAtLevel_1"), 3);
  EXPECT_EQ(reread.GetString("Kept"), "yes");
  EXPECT_FALSE(std::filesystem::exists(reread.TemporaryFile()));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const auto& param) {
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
