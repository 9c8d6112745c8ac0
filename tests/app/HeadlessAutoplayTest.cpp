// The built-in player (--autoplay) on a fresh profile, headless: it plays the levels of its
// range in order through the pointer, goes on from each victory by the results' Next button,
// quits after the last and prints one line a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

struct AutoplayRun {
  test::ProgramRun program;
  std::vector<test::LoggedEvent> events;
};

AutoplayRun Autoplay(const std::string& setting, const std::string& levels,
                     const std::vector<std::string>& extra = {}) {
  const test::ScratchDir data;
  const test::ScratchDir scratch;
  const auto log = scratch.Path() / "events.jsonl";
  std::vector<std::string> arguments{"--headless",  "--autoplay", setting,
                                     "--levels",    levels,       "--seed",
                                     "1",           "--data-dir", data.Path().string(),
                                     "--event-log", log.string(), "--max-seconds",
                                     "3000"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  AutoplayRun run;
  run.program = test::RunGame(arguments);
  run.events = test::ReadEventLog(log);
  return run;
}

TEST(HeadlessAutoplayTest, TheGoodPlayerWinsTheFirstThreeLevelsAndReportsEach) {
  const auto run = Autoplay("good", "1-3");
  ASSERT_EQ(run.program.exitStatus, 0) << run.program.output;
  const auto results = test::EventsNamed(run.events, "level_result");
  ASSERT_EQ(results.size(), 3u) << run.program.output;
  for (int level = 1; level <= 3; ++level) {
    const auto& result = results[level - 1];
    EXPECT_EQ(result.Field("level"), std::to_string(level));
    EXPECT_EQ(result.Field("victory"), "true");
    const std::string line = "level " + std::to_string(level) + "  good  victory  stars " +
                             result.Field("stars") + "  time ";
    EXPECT_NE(run.program.output.find(line), std::string::npos) << run.program.output;
  }
  // What sets the good player apart, each done through a touch of its own: coins, upgrades in
  // place, skills, and stars spent in the units panel between battles.
  for (const char* done :
       {"coin_collected", "unit_upgraded", "skill_cast", "unit_reloaded", "upgrade_bought"}) {
    EXPECT_FALSE(test::EventsNamed(run.events, done).empty()) << done;
  }
}

// A campaign of one level: its win is the campaign's last, which the ending follows in place of
// the results. The player reports the win and quits instead of waiting on the ending.
TEST(HeadlessAutoplayTest, TheCampaignsLastWinIsReportedAndTheRunEndsAtTheEnding) {
  const std::string table = test::ReadFile(test::ShippedResources() / "Data/Levels/LevelData.xml");
  const std::string levelEnd = "</Level>";
  const auto firstLevelEnd = table.find(levelEnd);
  ASSERT_NE(firstLevelEnd, std::string::npos);
  const test::ScratchDir overlay;
  std::filesystem::create_directories(overlay.Path() / "Data/Levels");
  std::ofstream(overlay.Path() / "Data/Levels/LevelData.xml")
      << table.substr(0, firstLevelEnd + levelEnd.size())
      << "\n  </Levels>\n</LevelDataCollection>\n";
  const auto run = Autoplay("good", "1-1", {"--resources", overlay.Path().string()});
  ASSERT_EQ(run.program.exitStatus, 0) << run.program.output;
  ASSERT_TRUE(test::FindEvent(run.events, "level_result", "victory", "true")) << run.program.output;
  EXPECT_NE(run.program.output.find("level 1  good  victory  stars "), std::string::npos)
      << run.program.output;
  // It quit at the ending's first frames, long before the 60 s a lost player waits.
  const auto last = run.events.back();
  const auto result = test::FindEvent(run.events, "level_result");
  EXPECT_LT(std::stod(last.Field("t")) - std::stod(result->Field("t")), 10.0);
}

TEST(HeadlessAutoplayTest, TheNovicePlacesAndReloadsButLeavesCoinsSkillsAndUpgrades) {
  const auto run = Autoplay("novice", "1-1");
  ASSERT_EQ(run.program.exitStatus, 0) << run.program.output;
  ASSERT_TRUE(test::FindEvent(run.events, "level_result")) << run.program.output;
  EXPECT_FALSE(test::EventsNamed(run.events, "unit_placed").empty());
  EXPECT_FALSE(test::EventsNamed(run.events, "unit_reloaded").empty());
  for (const char* left : {"coin_collected", "unit_upgraded", "skill_cast", "upgrade_bought"}) {
    EXPECT_TRUE(test::EventsNamed(run.events, left).empty()) << left;
  }
  EXPECT_NE(run.program.output.find("level 1  novice  "), std::string::npos) << run.program.output;
}

}  // namespace
}  // namespace lanehold
