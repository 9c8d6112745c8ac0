// The real program across restarts: energy refilled for the time it was closed, and a save that
// was changed by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/system/LocalTime.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::RunGame;
using test::SavedProtectedInt;
using test::SavedProtectedString;
using test::ScratchDir;

class SavedProgressRunTest : public testing::Test {
 protected:
  // A headless run of `seconds` started at the local date and time `clock`.
  test::ProgramRun RunAt(const std::string& clock, const std::string& seconds) {
    return RunGame(test::HeadlessArguments(
        data_, overlay_,
        {"--wall-clock", clock, "--max-seconds", seconds, "--event-log", EventLog().string()}));
  }
  std::filesystem::path EventLog() const { return data_.Path() / "events.jsonl"; }
  int Saved(const std::string& key) { return SavedProtectedInt(data_.Path(), key); }

  ScratchDir data_;
  ScratchDir overlay_;
};

TEST_F(SavedProgressRunTest, EnergyRefillsForTheTwentyMinutesTheGameWasClosed) {
  // A player with 2 of 5 energy and 300 s to the next unit at noon.
  test::SaveProtectedValues(data_.Path(), {{"Energy", 2}, {"lastTimeRemainingEnergy", 300}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  auto run = RunAt("2030-06-15 12:00:00", "0.5");
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(Saved("Energy"), 2);
  EXPECT_EQ(SavedProtectedString(data_.Path(), "lastTimeInGame"),
            FormatStoredDateTime(*ParseLocalDateTime("2030-06-15 12:00:00")));
  EXPECT_EQ(Saved("lastTimeRemainingEnergy"), 300);

  // Twenty minutes later: two units, six minutes into the third.
  run = RunAt("2030-06-15 12:20:00", "0.5");
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_NE(test::ReadFile(EventLog())
                .find(R"("event": "energy", "energy": 4, "change": 2, "reason": "away")"),
            std::string::npos)
      << test::ReadFile(EventLog());
  EXPECT_EQ(Saved("Energy"), 4);
  EXPECT_EQ(Saved("lastTimeRemainingEnergy"), -60);

  // Started again at once, the first tick grants the fifth unit and restarts the countdown.
  run = RunAt("2030-06-15 12:20:00", "1.5");
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(Saved("Energy"), 5);
  EXPECT_EQ(Saved("lastTimeRemainingEnergy"), 420);
  EXPECT_TRUE(run.output.empty()) << run.output;
}

TEST_F(SavedProgressRunTest, AHandEditedGemCountEndsTheRunWithOneLineAndTheNextStartPlaysOn) {
  test::SaveProtectedValues(data_.Path(), {{"Gem", 120}, {"Energy", 3}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  const auto file = data_.Path() / "preferences.xml";
  std::string text = test::ReadFile(file);
  const auto gem = text.find("<String key=\"Gem\">");
  ASSERT_NE(gem, std::string::npos) << text;
  const auto digit = text.find("</String>", gem) - 1;
  text[digit] = text[digit] == '7' ? '8' : '7';
  std::ofstream(file) << text;

  auto run = RunAt("2030-06-15 12:30:00", "2");

  EXPECT_EQ(run.exitStatus, 3) << run.output;
  EXPECT_EQ(run.output, "error: tampering detected: protected preference \"Gem\" in " +
                            file.string() + " was changed outside the game; the file as it was " +
                            "is kept as " + file.string() + ".damaged, and the entry is taken " +
                            "out of " + file.string() +
                            ": start the game again to play on without it; the game quits\n");
  EXPECT_EQ(test::ReadFile(file.string() + ".damaged"), text);

  run = RunAt("2030-06-15 12:30:00", "2");
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(Saved("Gem"), 0);
  EXPECT_EQ(Saved("Energy"), 5) << "the half hour away refilled it";
}

}  // namespace
}  // namespace lanehold
