/*
 * Runs the game on a test engine and checks that changed protected data ends it: a line is logged,
 * a quit is requested, and the exit status is AntiCheat::kExitStatus. Reports come from a save
 * file edited between two starts, from a value damaged in memory, and from direct calls to
 * CheatingDetector. The handler that acts on them comes with the startup objects and goes with the
 * engine. Each LogCapture must therefore exist before the step whose lines it should hold.
 */
#include "profile/AntiCheat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "core/Master.h"
#include "platform/save/CheatingDetector.h"
#include "platform/scene/Engine.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Saves written by the game, then changed by hand before the next start.
struct HandEdit : test::Named {
  // Takes the entry from its opening tag to the end of its closing tag and returns the text to put
  // in its place, which may be an entry of another type.
  std::function<std::string(const std::string& gemEntry)> edit;  // of the saved "Gem" entry
};

class HandEditedSaveTest : public testing::TestWithParam<HandEdit> {
 protected:
  // Reads the file afresh on each call, so it shows what was last written to disk, not what the
  // engine holds in memory.
  std::string SaveFile() { return test::ReadFile(engine_.DataDirectory() / "preferences.xml"); }

  test::TestEngine engine_;
};

TEST_P(HandEditedSaveTest, IsToldInOneLineTheGameQuitsAndTheNextStartPlaysOnWithoutIt) {
  test::SaveProtectedValues(engine_.DataDirectory(), {{"Gem", 120}, {"Star", 45}, {"Energy", 3}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  std::string text = SaveFile();
  const std::string gem = "<String key=\"Gem\">";
  const auto start = text.find(gem);
  // 9 is the length of "</String>", so end lies just past the closing tag and the whole entry is
  // replaced.
  const auto end = text.find("</String>", start) + 9;
  text.replace(start, end - start, GetParam().edit(text.substr(start, end - start)));
  const auto file = engine_.DataDirectory() / "preferences.xml";
  // The temporary stream closes at the end of this statement, so the edited text is on disk before
  // the restart reads it.
  std::ofstream(file) << text;

  test::LogCapture log;
  engine_.Restart();
  engine_.AddStartupObjects();
  engine_.Frames(3);
  // Quitting and saving after the detection must neither bring the entry back nor touch the kept
  // copy; the file checks below depend on this.
  engine_->App().NotifyQuit();
  engine_->Prefs().Save();

  EXPECT_TRUE(engine_->QuitRequested());
  EXPECT_EQ(engine_->ExitStatus(), AntiCheat::kExitStatus);
  ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Lines().front();
  EXPECT_TRUE(log.Contains("tampering detected: protected preference \"Gem\" in " + file.string() +
                           " was changed outside the game; the file as it was " + "is kept as " +
                           file.string() + ".damaged, and the entry is taken " + "out of " +
                           file.string() +
                           ": start the game again to play on without it; the game quits"))
      << log.Lines().front();
  // The copy must match the edited text exactly, with the changed entry still in it.
  EXPECT_EQ(test::ReadFile(file.string() + ".damaged"), text);
  EXPECT_EQ(SaveFile().find("key=\"Gem\""), std::string::npos) << SaveFile();

  // Started again, the game goes on with the other values and no gems.
  engine_.Restart();
  // The entry is gone from the file now, and a missing entry counts as 0 gems, not as another
  // change, so this start does not quit.
  engine_.AddStartupObjects();
  engine_.Frames(3);
  EXPECT_FALSE(engine_->QuitRequested());
  EXPECT_EQ(Profile::Stats->Gem(), 0);
  EXPECT_EQ(Profile::Stats->Star(), 45);
  EXPECT_EQ(Profile::Stats->Energy(), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, HandEditedSaveTest,
                         testing::Values(HandEdit{"ScrambledDigitChanged",
                                                  [](std::string entry) {
                                                    // The last digit of the value, after the 16 of
                                                    // the check.
                                                    const auto digit = entry.rfind('<') - 1;
                                                    // Turns '0' into '1' and anything else into '0', so
                                                    // the entry is certain to differ whatever digit was
                                                    // saved. The last '<' begins the closing tag, so the
                                                    // character before it ends the value.
                                                    entry[digit] = entry[digit] == '0' ? '1' : '0';
                                                    return entry;
                                                  }},
                                         HandEdit{"PlainNumberTypedIn",
                                                  [](const std::string&) {
                                                    // A plain number under the same key carries no check
                                                    // at all, and it must be refused just like one whose
                                                    // check does not match.
                                                    return std::string(
                                                        "<Int key=\"Gem\">99999</Int>");
                                                  }}),
                         test::CaseName());

TEST(AntiCheatTest, AValueChangedInMemoryQuitsTheGameToo) {
  test::TestEngine engine;
  engine.AddStartupObjects();
  engine.Frames(2);
  // Makes sure that the quit seen later comes from the damage done below and not from the start.
  ASSERT_FALSE(engine->QuitRequested());
  test::LogCapture log;
  Profile::Stats->Energy(3);
  // The damage is noticed only when the value is next used. The 60 frames are about one second,
  // enough for the countdown to tick once.
  Profile::Stats->timeRemainingCountdownEnergy.CorruptForTest();
  engine.Frames(60);  // the countdown's next tick counts it down
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_EQ(engine->ExitStatus(), AntiCheat::kExitStatus);
  EXPECT_TRUE(engine->Prefs().SavingStopped());
  EXPECT_TRUE(log.Contains("tampering detected: a protected value in memory"));
}

// No handler exists yet when the report is made, so it has to be kept until the startup objects
// bring one. No frame runs in between: the quit must be requested while they are being added.
TEST(AntiCheatTest, AReportMadeBeforeItStartedIsActedOnAtOnce) {
  test::TestEngine engine;
  test::LogCapture log;
  CheatingDetector::ReportTampering("protected preference \"LastLevel\"");
  engine.AddStartupObjects();
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_TRUE(log.Contains("tampering detected: protected preference \"LastLevel\"; the game"));
}

// The inner block destroys the engine before the report. A handler left behind would act on an
// engine that no longer exists, while the log line must still appear without one.
TEST(AntiCheatTest, ItsHandlerGoesWithIt) {
  {
    test::TestEngine engine;
    engine.AddStartupObjects();
  }
  test::LogCapture log;
  CheatingDetector::ReportTampering("after the run");
  EXPECT_TRUE(log.Contains("tampering detected: after the run"));
}

}  // namespace
}  // namespace lanehold
