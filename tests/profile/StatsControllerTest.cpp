#include "data/Tables.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"

#include <gtest/gtest.h>

#include <functional>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/QuestDataController.h"
#include "platform/save/Preferences.h"
#include "platform/scene/Engine.h"
#include "platform/system/LocalTime.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using std::chrono::seconds;
using test::SavedProtectedInt;
using test::SavedProtectedString;
using test::TestEngine;

// Kept as text because it serves twice: written as it stands into the saves as the leave time, and
// parsed by At for the clock.
constexpr const char* kNoon = "2030-06-15 12:00:00";

// Takes only literals that are valid local date-times, since the result is used without a check.
WallTime At(const char* text) {
  return *ParseLocalDateTime(text);
}

// A run of the game on the test's save folder: the start-up objects made at a chosen date and
// time, as each start of the game makes them.
class StatsTest : public testing::Test {
 protected:
  void StartAt(WallTime now) {
    engine_.Restart();
    engine_->App().SetWallClock(now);
    engine_.AddStartupObjects();
    engine_.Frames(1);
    ASSERT_TRUE(Profile::Stats);
  }
  StatsController& Stats() { return *Profile::Stats; }
  void Seconds(double time) { engine_.Frames(static_cast<int>(std::lround(time * 60))); }
  int Saved(const std::string& key) { return SavedProtectedInt(engine_.DataDirectory(), key); }
  // The saves a quit with this energy and countdown at noon leaves.
  void LeftAtNoon(int energy, int countdown, int lastLevel = 0) {
    test::SaveProtectedValues(
        engine_.DataDirectory(),
        {{"Energy", energy}, {"lastTimeRemainingEnergy", countdown}, {"LastLevel", lastLevel}},
        {{"lastTimeInGame", kNoon}});
  }

  TestEngine engine_;
};

// Nothing asks for a save here: the filled energy has to be on disk after the first frame by the
// controller's own doing.
TEST_F(StatsTest, FirstStartFillsTheEnergyAndSavesIt) {
  StartAt(At(kNoon));
  EXPECT_EQ(Stats().Energy(), 5);
  EXPECT_EQ(Stats().MaxEnergy(), 5);
  EXPECT_EQ(Stats().Gem(), 0);
  EXPECT_EQ(Stats().Star(), 0);
  EXPECT_EQ(Saved("Energy"), 5);
  EXPECT_EQ(Saved("MaxEnergy"), 5);
}

// --- Energy credited for the time away, and the countdown after it ---

struct AwayCase : test::Named {
  int energy;
  int countdown;  // stored on leaving
  int lastLevel;
  // At the first frame; negative: the clock was set back. Whole seconds are truncated towards
  // zero, so a clock set back by 100.5 s reads as 100 s back.
  double secondsAway;
  // Values after the time away is credited but before the countdown has ticked, which is why a
  // countdown below zero can show up here.
  int energyAtStart;
  int countdownAtStart;
  // Values another 1.05 s later, time for exactly one tick.
  int energyAfterATick;
  int countdownAfterATick;
};

class TimeAwayTest : public StatsTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAwayTest, CreditsWholeUnitsAndCarriesTheRestInTheCountdown) {
  const AwayCase& c = GetParam();
  LeftAtNoon(c.energy, c.countdown, c.lastLevel);
  // The clock runs on during the frame in StartAt. The extra half second in the rows with a clock
  // set back keeps that frame from mattering: −100 s plus 1/60 s would truncate to 99 s back
  // instead of 100.
  StartAt(At(kNoon) + std::chrono::duration_cast<WallTime::duration>(
                          std::chrono::duration<double>(c.secondsAway)));
  EXPECT_EQ(Stats().Energy(), c.energyAtStart);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, c.countdownAtStart);
  EXPECT_EQ(Saved("Energy"), c.energyAtStart);

  Seconds(1.05);
  EXPECT_EQ(Stats().Energy(), c.energyAfterATick);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, c.countdownAfterATick);
}

// The countdown at the start is the stored one, less the seconds over a full minute, less 60 for
// each full minute into the unfinished unit. 59 s away turn 300 into 241. Three hours are 180
// minutes, 25 units of 7 and 5 minutes over, so 420 − 300 leaves 120 until the first tick puts
// back the full period.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeAwayTest,
    testing::Values(
        // 7 minutes a unit at level 0: 300 − 40 (100 mod 60) − 60 (1 minute into the unit).
        AwayCase{"HundredSeconds", 2, 300, 0, 100, 2, 200, 2, 199},
        // 20 minutes: two units, 6 minutes into the third: 300 − 0 − 360; the next tick grants
        // it and the countdown starts the full 420 s again.
        AwayCase{"TwentyMinutes", 2, 300, 0, 1200, 4, -60, 5, 420},
        AwayCase{"UnderAMinute", 2, 300, 0, 59, 2, 241, 2, 240},
        // 10 minutes a unit at level 10: two units and 5 minutes.
        AwayCase{"TwentyFiveMinutesAtLevelTen", 0, 600, 10, 1500, 2, 300, 2, 299},
        // Energy never passes the maximum, however long the game was closed.
        // (5256000 minutes mod 7 = 1).
        AwayCase{"TenYears", 1, 300, 0, 10.0 * 365 * 24 * 3600, 5, 240, 5, 420},
        // A clock set back gives nothing; the countdown moves back by the part of a minute.
        AwayCase{"ClockSetBackAHundredSeconds", 2, 300, 0, -100.5, 2, 340, 2, 339},
        AwayCase{"ClockSetBackThreeDays", 2, 300, 0, -3 * 24 * 3600 - 0.5, 2, 300, 2, 299},
        // Full energy: the countdown rests at the full period from the first tick on.
        AwayCase{"FullEnergy", 5, 420, 0, 3 * 3600, 5, 120, 5, 420}),
    test::CaseName());

TEST_F(StatsTest, FullEnergyKeepsTheCountdownAtTheFullPeriod) {
  StartAt(At(kNoon));
  for (int second = 0; second < 5; ++second) {
    Seconds(1);
    EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 420) << "after " << second + 1 << " s";
  }
}

// A battle started before the first tick spends a unit: the refill of that unit takes the whole
// period, whatever the countdown held while the energy was full.
struct SpendCase : test::Named {
  std::optional<int> energyLeft;  // the energy of the last quit at noon; none: a first start
  int countdownLeft;
  double secondsAway;
  int spentTo;  // the energy right after the spend
  int countdownAfterSpend;
};

class SpendTest : public StatsTest, public testing::WithParamInterface<SpendCase> {};

TEST_P(SpendTest, TheCountdownOfASpentUnitStartsAtTheFullPeriod) {
  const SpendCase& c = GetParam();
  if (c.energyLeft) LeftAtNoon(*c.energyLeft, c.countdownLeft);
  StartAt(At(kNoon) + seconds(static_cast<long long>(c.secondsAway)));
  Stats().Energy(c.spentTo, "battle");
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, c.countdownAfterSpend);
  Seconds(1.05);
  EXPECT_EQ(Stats().Energy(), c.spentTo) << "no unit comes back after a second";
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, c.countdownAfterSpend - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpendTest,
    testing::Values(
        // The countdown starts at 0 on a first start.
        SpendCase{"FirstStart", std::nullopt, 0, 0, 4, 420},
        // Ten minutes away refill the fifth unit, 3 minutes into the next: 30 − 180 = −150.
        SpendCase{"AfterALongAbsence", 4, 30, 600, 4, 420},
        // Already short of energy: the unit being refilled keeps its countdown.
        SpendCase{"FromBelowTheMaximum", 3, 200, 0, 2, 200}),
    test::CaseName());

TEST_F(StatsTest, TheCountdownRunsInRealTimeWhileTheGameIsPaused) {
  LeftAtNoon(2, 10);
  StartAt(At(kNoon));
  // A time scale of zero stops scaled game time, so a countdown driven by it would stay at 10. The
  // checks lie half a second off the ticks: nine have passed after 9.5 s, and the tenth grants the
  // unit.
  engine_->GetClock().SetTimeScale(0);
  Seconds(9.5);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 1);
  Seconds(1);
  EXPECT_EQ(Stats().Energy(), 3);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 420);
}

TEST_F(StatsTest, ADamagedLeaveTimeIsReportedAndCreditsNothing) {
  LeftAtNoon(2, 300);
  // Replaces just the leave time; the energy and countdown written a line earlier have to remain,
  // as the checks for 2 and 300 show. The text is protected correctly and merely is no date, so it
  // counts as damage and not as tampering, and the game goes on.
  test::SaveProtectedValues(engine_.DataDirectory(), {}, {{"lastTimeInGame", "noon"}});
  test::LogCapture log;
  // An hour would fill the energy to 5 and take 4 minutes off the countdown, so the unchanged
  // values prove that no credit was given.
  StartAt(At(kNoon) + seconds(3600));
  EXPECT_EQ(Stats().Energy(), 2);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 300);
  EXPECT_TRUE(log.Contains("preferences.xml: \"lastTimeInGame\" holds \"noon\", not a date"));
  EXPECT_FALSE(engine_->QuitRequested());
}

// --- Leaving and coming back ---

TEST_F(StatsTest, TheBackgroundStoresTheLeaveTimeAndTheReturnCreditsTheTimeAway) {
  LeftAtNoon(2, 300);
  StartAt(At(kNoon));
  Seconds(10.02);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 290);

  engine_->App().SetInBackground(true);
  EXPECT_EQ(SavedProtectedString(engine_.DataDirectory(), "lastTimeInGame"),
            FormatStoredDateTime(At("2030-06-15 12:00:10")));
  EXPECT_EQ(Saved("lastTimeRemainingEnergy"), 290);
  Seconds(3);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 290) << "no ticks while in the background";

  engine_->App().SetWallClock(At("2030-06-15 12:20:10"));
  engine_->App().SetInBackground(false);
  // 20 minutes: two units, and 290 − 0 − 360.
  EXPECT_EQ(Stats().Energy(), 4);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, -70);
}

TEST_F(StatsTest, QuittingStoresTheLeaveTimeForTheNextStart) {
  LeftAtNoon(2, 300);
  StartAt(At(kNoon));
  Seconds(2.02);
  engine_->App().NotifyQuit();
  EXPECT_EQ(SavedProtectedString(engine_.DataDirectory(), "lastTimeInGame"),
            FormatStoredDateTime(At("2030-06-15 12:00:02")));
  EXPECT_EQ(Saved("lastTimeRemainingEnergy"), 298);

  StartAt(At("2030-06-15 12:20:02"));
  EXPECT_EQ(Stats().Energy(), 4);
  EXPECT_EQ(Stats().timeRemainingCountdownEnergy, 298 - 360);
}

// --- Properties ---

struct EnergyWrite : test::Named {
  int value;
  int stored;
};

class EnergyClampTest : public StatsTest, public testing::WithParamInterface<EnergyWrite> {};

TEST_P(EnergyClampTest, StaysBetweenZeroAndTheMaximumAndIsSaved) {
  StartAt(At(kNoon));
  // With an argument the property is written, without one it is read. A first start has a maximum
  // of five, which gives the upper limit in the table.
  Stats().Energy(GetParam().value);
  EXPECT_EQ(Stats().Energy(), GetParam().stored);
  EXPECT_EQ(Saved("Energy"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Table, EnergyClampTest,
                         testing::Values(EnergyWrite{"8Stores5", 8, 5},
                                         EnergyWrite{"Minus1Stores0", -1, 0},
                                         EnergyWrite{"3Stores3", 3, 3},
                                         EnergyWrite{"0Stores0", 0, 0},
                                         EnergyWrite{"5Stores5", 5, 5}),
                         test::CaseName());

TEST_F(StatsTest, EveryCounterIsSavedAtOnceAndReadAtTheNextStart) {
  StartAt(At(kNoon));
  Stats().Gem(120);
  Stats().Star(45);
  Stats().TimesPlay(7);
  Stats().TimesLevelComplete(3);
  EXPECT_EQ(Saved("Gem"), 120);
  EXPECT_EQ(Saved("Star"), 45);
  EXPECT_EQ(Saved("TimesPlay"), 7);
  EXPECT_EQ(Saved("TimesLevelComplete"), 3);

  // Starts again without a quit or a save in between, so a counter that waited for either would
  // come back as zero.
  StartAt(At(kNoon));
  EXPECT_EQ(Stats().Gem(), 120);
  EXPECT_EQ(Stats().Star(), 45);
  EXPECT_EQ(Stats().TimesPlay(), 7);
  EXPECT_EQ(Stats().TimesLevelComplete(), 3);
}

TEST_F(StatsTest, EnergyChangesAreLoggedWithTheirReason) {
  const test::ScratchDir logs;
  const auto log = logs.Path() / "events.jsonl";
  LeftAtNoon(2, 1);
  engine_.Restart();
  ASSERT_TRUE(engine_->Events().Open(log));
  engine_->App().SetWallClock(At(kNoon));
  engine_.AddStartupObjects();
  engine_.Frames(1);
  Seconds(1.05);
  Profile::Stats->Energy(0, "battle");
  Profile::Stats->Energy(0, "battle");  // no change, no line
  const std::string text = test::ReadFile(log);
  EXPECT_NE(text.find(R"("event": "energy", "energy": 3, "change": 1, "reason": "countdown")"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("event": "energy", "energy": 0, "change": -3, "reason": "battle")"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("\"change\": 0"), std::string::npos) << text;
}

TEST_F(StatsTest, TheRatingAgreementReadsFromThePlainStoreWithoutAReport) {
  StartAt(At(kNoon));
  EXPECT_FALSE(Stats().isClickedRating);
  // Written as a plain integer, unlike the protected counters. Reading it back as true without a
  // quit shows that this key is exempt from the protection.
  engine_->Prefs().SetInt(StatsController::kIsClickedRatingKey, 1);
  engine_->Prefs().Save();
  StartAt(At(kNoon));
  EXPECT_TRUE(Stats().isClickedRating);
  EXPECT_FALSE(engine_->QuitRequested());
}

// --- The quests the balances feed ---

struct QuestFeedCase : test::Named {
  std::function<void(StatsController&)> change;
  const char* quest;
  int progress;
};

class QuestFeedTest : public StatsTest, public testing::WithParamInterface<QuestFeedCase> {};

TEST_P(QuestFeedTest, RisesOfGemsAndStarsAndEnergySpentCountAndNothingElse) {
  StartAt(At(kNoon));
  const QuestDataController* quests = QuestDataController::Registered();
  ASSERT_NE(quests, nullptr);
  GetParam().change(Stats());
  // Looks at all three quests for each change, so a balance that also fed the quest of another one
  // would be noticed.
  for (const char* id : {"08", "09", "10"}) {
    const int expected = std::string(id) == GetParam().quest ? GetParam().progress : 0;
    EXPECT_EQ(quests->GetCurrentProgressValue(id), expected) << "quest " << id;
  }
}

// Each row starts from no gems, no stars and 5 energy. Gems going 0 → 30 → 10 count 30, as the
// drop adds nothing; energy going 5 → 4 → 5 counts 1. In the last row 5 → 0 counts 5, and asking
// for −1 counts one more although the stored energy stays at 0, hence 6.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestFeedTest,
    testing::Values(
        QuestFeedCase{"TwentyGemsReceived", [](StatsController& s) { s.Gem(20); }, "08", 20},
        QuestFeedCase{"GemsSpent",
                      [](StatsController& s) {
                        s.Gem(30);
                        s.Gem(10);
                      },
                      "08", 30},
        QuestFeedCase{"StarsReceived", [](StatsController& s) { s.Star(150); }, "09", 150},
        QuestFeedCase{"EnergySpent", [](StatsController& s) { s.Energy(3); }, "10", 2},
        QuestFeedCase{"EnergyRefilled",
                      [](StatsController& s) {
                        s.Energy(4);
                        s.Energy(5);
                      },
                      "10", 1},
        QuestFeedCase{"MinusOneFromNothingCountsOne",
                      [](StatsController& s) {
                        s.Energy(0);
                        s.Energy(-1);
                      },
                      "10", 6}),
    test::CaseName());

// --- Prices and periods ---

struct GrowthCase : test::Named {
  int lastLevel;
  int gemsPerEnergy;
  int minutesPerEnergy;
};

class EnergyPriceTest : public StatsTest, public testing::WithParamInterface<GrowthCase> {};

TEST_P(EnergyPriceTest, GrowsWithTheHighestLevelCompleted) {
  StartAt(At(kNoon));
  Tables::LevelData->lastLevel = GetParam().lastLevel;
  EXPECT_EQ(Stats().GemPerEnergy(), GetParam().gemsPerEnergy);
  EXPECT_EQ(Stats().minuteFillPerEnergy(), GetParam().minutesPerEnergy);
}

// In each row the minutes are half the gems, rounded down: 15 gives 7 and 59 gives 29. Growth of
// less than a whole gem does not show, so levels 0 and 1 cost the same. The 7 and 10 minutes are
// the periods the time-away table counts with.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyPriceTest,
    testing::Values(GrowthCase{"LastLevel0", 0, 15, 7}, GrowthCase{"LastLevel1", 1, 15, 7},
                    GrowthCase{"LastLevel2", 2, 16, 8}, GrowthCase{"LastLevel5", 5, 17, 8},
                    GrowthCase{"LastLevel10", 10, 21, 10}, GrowthCase{"LastLevel20", 20, 29, 14},
                    GrowthCase{"LastLevel40", 40, 59, 29}),
    test::CaseName());

// --- Forged and missing entries ---

struct ForgedCounter : test::Named {
  const char* key;
  int stored;
  std::function<int(const StatsController&)> read;
};

class ForgedCounterTest : public StatsTest, public testing::WithParamInterface<ForgedCounter> {};

// A value the game never writes is a bad entry: reported, read as its default, and the game
// plays on.
TEST_P(ForgedCounterTest, ReadsAsItsDefaultAndTheOthersStay) {
  LeftAtNoon(2, 300);
  test::SaveProtectedValues(engine_.DataDirectory(),
                            {{"TimesLevelComplete", 4}, {GetParam().key, GetParam().stored}});
  test::LogCapture log;
  StartAt(At(kNoon));
  EXPECT_TRUE(log.Contains("bad entry \"" + std::string(GetParam().key) + "\""));
  EXPECT_FALSE(engine_->QuitRequested());
  EXPECT_EQ(GetParam().read(Stats()), 0);
  EXPECT_EQ(Stats().TimesLevelComplete(), 4) << "the others stay";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForgedCounterTest,
    testing::Values(ForgedCounter{"NegativeStars", "Star", std::numeric_limits<int>::min(),
                                  [](const StatsController& stats) { return stats.Star(); }},
                    ForgedCounter{"NegativeGems", "Gem", -1,
                                  [](const StatsController& stats) { return stats.Gem(); }},
                    ForgedCounter{"NegativePlays", "TimesPlay", -5,
                                  [](const StatsController& stats) { return stats.TimesPlay(); }},
                    ForgedCounter{"EnergyAboveTheMaximum", "Energy", 9,
                                  [](const StatsController& stats) { return stats.Energy(); }},
                    // Read when the countdown starts: it then counts down from no time left.
                    ForgedCounter{"CountdownOfYears", "lastTimeRemainingEnergy",
                                  std::numeric_limits<int>::min(),
                                  [](const StatsController& stats) {
                                    return stats.timeRemainingCountdownEnergy.Get();
                                  }}),
    test::CaseName());

TEST_F(StatsTest, AProfileWithoutItsLeaveTimeIsNoFirstStartAndGetsNoRefill) {
  LeftAtNoon(2, 300);
  Preferences store(engine_.DataDirectory() / "preferences.xml");
  store.Load();
  store.DeleteKey("lastTimeInGame");
  ASSERT_TRUE(store.Save());
  test::LogCapture log;
  StartAt(At(kNoon) + seconds(3600));
  EXPECT_EQ(Stats().Energy(), 2);
  EXPECT_TRUE(log.Contains("\"lastTimeInGame\" is missing"));
}

TEST_F(StatsTest, ATimeZoneChangedBetweenTwoStartsCreditsNothing) {
  const char* zone = std::getenv("TZ");
  const std::string before = zone ? zone : "";
  const auto inZone = [](const char* name) {
    ::setenv("TZ", name, 1);
    ::tzset();
  };
  inZone("Etc/GMT+12");
  LeftAtNoon(2, 300);
  StartAt(At(kNoon));
  engine_->App().NotifyQuit();
  // Fourteen hours east, at the same moment: the clock reads a day later.
  inZone("Etc/GMT-14");
  StartAt(*ParseStoredDateTime(SavedProtectedString(engine_.DataDirectory(), "lastTimeInGame")));
  EXPECT_EQ(Stats().Energy(), 2);
  if (zone) {
    inZone(before.c_str());
  } else {
    ::unsetenv("TZ");
    ::tzset();
  }
}

}  // namespace
}  // namespace lanehold
