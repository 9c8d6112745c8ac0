/*
 * Checks two free rewards, one that returns fifteen minutes after it was taken and one for sharing
 * that returns on the next local day. The rules are static functions that take the engine and keep
 * their state in its preferences: a due time, a share date and one pending amount for each reward.
 * The tests therefore steer them by setting the wall clock, restarting on the same saves and
 * writing the stored texts directly. An amount is rolled on the first request and stays until the
 * reward is taken.
 */
#include "data/Tables.h"
#include "profile/FreeRewardController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/system/LocalTime.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using Rules = FreeRewardController;

// A text that does not parse fails the test but still gives a time, so the test runs on without
// reading an empty optional.
WallTime At(const std::string& localDateTime) {
  const auto time = ParseLocalDateTime(localDateTime);
  EXPECT_TRUE(time) << localDateTime;
  return time.value_or(WallTime{});
}

class FreeRewardControllerTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }

  // A start of the game on the same saves, the clock at the given local time.
  void Start(const std::string& now = "2024-03-10 12:00:00") {
    // The clock is set last, so whatever the startup objects do while being added does not yet see
    // the given time.
    engine_.Restart();
    engine_.AddStartupObjects();
    SetClock(now);
  }
  void SetClock(const std::string& now) { engine_->App().SetWallClock(At(now)); }
  Engine& Get() { return engine_.Get(); }
  std::string Stored(std::string_view key) { return engine_->Prefs().GetString(key); }

  test::TestEngine engine_;
};

// With no date stored, the remaining time is 0, which means ready now, and the share counts as not
// yet made.
TEST_F(FreeRewardControllerTest, AFreshInstallHasBothRewardsWaiting) {
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 0);
  EXPECT_FALSE(Rules::IsSharedFacebook(Get()));
  EXPECT_TRUE(Rules::IsCanGetFreeReward(Get()));
}

// Rolls amounts of a type, each forgotten before the next is asked for.
std::set<Rules::Reward> RollMany(Engine& engine, int type) {
  std::set<Rules::Reward> seen;
  // If three values are equally likely, the chance that one of them is missing after 60 rolls is
  // about 1 in 10 billion, so the exact comparison of the gems is dependable.
  for (int i = 0; i < 60; ++i) {
    seen.insert(Rules::GetReward(engine, type));
    // GetReward returns a stored amount unchanged, so without this deletion all 60 rolls would be
    // the same.
    engine.Prefs().DeleteKey(type == Rules::Timed ? Rules::kCurrentRandomRewardKey
                                                  : Rules::kCurrentShareRewardKey);
  }
  return seen;
}

struct AmountCase : test::Named {
  int type;
  int lastLevel;
  std::set<int> gems;  // every value that may come up; each of them does in 60 rolls
  int fewestStars;     // the range the stars keep to
  int mostStars;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring that base in a second time.
class FreeRewardAmountTest : public FreeRewardControllerTest,
                             public testing::WithParamInterface<AmountCase> {};

TEST_P(FreeRewardAmountTest, RollsWithinTheRangeScaledByProgress) {
  const auto& c = GetParam();
  // Set after SetUp has started the game and before the first roll, because the amounts grow with
  // the last level.
  Tables::LevelData->lastLevel = c.lastLevel;
  std::set<int> gems;
  std::set<int> stars;
  for (const auto& reward : RollMany(Get(), c.type)) {
    gems.insert(reward[0]);
    stars.insert(reward[1]);
  }
  // Equality asks for two things: no other value turned up, and each listed one did.
  EXPECT_EQ(gems, c.gems);
  // A set is sorted, so its first element is the fewest stars rolled and its last the most.
  EXPECT_GE(*stars.begin(), c.fewestStars);
  EXPECT_LE(*stars.rbegin(), c.mostStars);
  EXPECT_EQ(stars.size() > 1, c.mostStars > c.fewestStars);  // rolled, not fixed
}

// The factors are multiplied before the fraction is dropped. After ten levels 40 stars give 40 ×
// 1.967 × 1.5 = 118.03, so 118; cutting 78.69 to 78 in between would end at 117. Gems are cut too,
// not rounded: 2 × 1.629 × 1.5 = 4.89 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FreeRewardAmountTest,
    testing::Values(
        // 1.5 gems truncate to 1, 3.0 stays 3; 40..60 stars become 60..90.
        AmountCase{"TimedAtTheStart", Rules::Timed, 0, {1, 3}, 60, 90},
        // 4, 5, 6 gems become 6, 7 (7.5 truncated) and 9; 100..150 stars 150..225.
        AmountCase{"ShareAtTheStart", Rules::Share, 0, {6, 7, 9}, 150, 225},
        // Ten levels: gems × 1.05^10 × 1.5 (1 → 2, 2 → 4), stars × 1.07^10 × 1.5 (40 → 118).
        AmountCase{"TimedAfterTenLevels", Rules::Timed, 10, {2, 4}, 118, 177},
        AmountCase{"UnknownTypeIsWorthNothing", 7, 0, {0}, 0, 0}),
    test::CaseName());

TEST_F(FreeRewardControllerTest, AnAmountStaysTheSameUntilTakenAlsoAcrossARestart) {
  const auto timed = Rules::GetReward(Get(), Rules::Timed);
  const auto share = Rules::GetReward(Get(), Rules::Share);
  EXPECT_EQ(Rules::GetReward(Get(), Rules::Timed), timed);
  // Stored as gems, a dash and stars, for example "3-75".
  EXPECT_EQ(Stored(Rules::kCurrentRandomRewardKey),
            std::to_string(timed[0]) + "-" + std::to_string(timed[1]));
  Start();
  EXPECT_EQ(Rules::GetReward(Get(), Rules::Timed), timed);
  EXPECT_EQ(Rules::GetReward(Get(), Rules::Share), share);
}

TEST_F(FreeRewardControllerTest, TheTimedRewardComesBackFifteenMinutesAfterItWasTaken) {
  SetClock("2024-03-10 12:00:00");
  // Puts a pending amount in the preferences, so that the check for an empty key below shows that
  // taking the reward cleared it.
  Rules::GetReward(Get(), Rules::Timed);
  Rules::SetDateTimeGetReward(Get());
  // What is stored is the moment the reward is due, 12:15, and not the moment it was taken, so the
  // remaining time is that moment less the clock: 15 × 60 = 900 seconds.
  EXPECT_EQ(Stored(Rules::kDateTimeGetRewardKey),
            FormatStoredDateTime(*ParseLocalDateTime("2024-03-10 12:15:00")));
  EXPECT_EQ(Stored(Rules::kCurrentRandomRewardKey), "");  // the next request rolls again
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 900);
  SetClock("2024-03-10 12:00:01");
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 899);
  // The share reward still waits, so something is there to get.
  EXPECT_TRUE(Rules::IsCanGetFreeReward(Get()));
  SetClock("2024-03-10 12:14:59");
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 1);
  SetClock("2024-03-10 12:15:00");
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 0);
}

// The clock runs on with the frames, 60 to the second. After 30 frames 899.5 seconds are left,
// given as 899; after 90 frames 898.5, given as 898.
TEST_F(FreeRewardControllerTest, TheRemainingTimeCountsDownWithTheGamesRealTime) {
  Rules::SetDateTimeGetReward(Get());
  engine_.Frames(30);  // half a second of real time: fractions are dropped
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 899);
  engine_.Frames(60);
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 898);
}

// Only the day is stored, and the share counts as made while the local date is still that day.
// Taken at 23:59, the reward is thus back after one minute, not after 24 hours.
TEST_F(FreeRewardControllerTest, TheShareRewardComesBackAtLocalMidnight) {
  SetClock("2024-03-10 23:59:00");
  Rules::SetDatTimeGetShareFacebookReward(Get());
  EXPECT_EQ(Stored(Rules::kDateTimeGetShareKey), "2024-03-10");
  EXPECT_TRUE(Rules::IsSharedFacebook(Get()));
  SetClock("2024-03-10 23:59:59");
  EXPECT_TRUE(Rules::IsSharedFacebook(Get()));
  SetClock("2024-03-11 00:00:00");
  EXPECT_FALSE(Rules::IsSharedFacebook(Get()));
}

// One waiting reward is enough for a yes, as the timed test shows with the share still open, so
// both have to be taken to get a no.
TEST_F(FreeRewardControllerTest, NothingToGetWhileTheTimedRewardWaitsAndTheShareWasTaken) {
  Rules::SetDateTimeGetReward(Get());
  Rules::SetDatTimeGetShareFacebookReward(Get());
  EXPECT_FALSE(Rules::IsCanGetFreeReward(Get()));
}

struct DamagedCase : test::Named {
  std::string_view key;
  const char* text;
};

class FreeRewardDamagedTest : public FreeRewardControllerTest,
                              public testing::WithParamInterface<DamagedCase> {};

// One key is damaged at a time and all the rules are asked. The damaged value must act as if it
// were not stored: time 0, not shared, a new roll.
TEST_P(FreeRewardDamagedTest, IsReportedAndCountsAsAbsent) {
  const auto& c = GetParam();
  engine_->Prefs().SetString(c.key, c.text);
  test::LogCapture log;
  EXPECT_EQ(Rules::TimeRemainingFreeReward(Get()), 0);
  EXPECT_FALSE(Rules::IsSharedFacebook(Get()));
  const auto timed = Rules::GetReward(Get(), Rules::Timed);
  EXPECT_GE(timed[1], 60);  // rolled anew
  EXPECT_TRUE(log.Contains("\"" + std::string(c.key) + "\" holds \"" + c.text + "\""));
  // The report comes once, and the keys left alone add no warning of their own.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The texts are wrong in different ways. 2024-02-30 has the right shape, but February 2024 ended
// on the 29th. A date with a time would suit the timed key, while the share key takes a date
// alone. In "-1-60" the first dash is a sign, not the divider.
INSTANTIATE_TEST_SUITE_P(
    Damaged, FreeRewardDamagedTest,
    testing::Values(DamagedCase{"TimeOfDay", Rules::kDateTimeGetRewardKey, "tomorrow"},
                    DamagedCase{"NoSuchDay", Rules::kDateTimeGetRewardKey, "2024-02-30 10:00:00"},
                    DamagedCase{"ShareDateWithTime", Rules::kDateTimeGetShareKey,
                                "2024-03-10 10:00:00"},
                    DamagedCase{"AmountWithoutDash", Rules::kCurrentRandomRewardKey, "12"},
                    DamagedCase{"AmountNotNumbers", Rules::kCurrentRandomRewardKey, "a-b"},
                    DamagedCase{"NegativeAmount", Rules::kCurrentRandomRewardKey, "-1-60"}),
    test::CaseName());

// A pending amount is one the timed reward could have rolled; any other is damaged and rolled
// again: 1 or 3 gems and 60 to 90 stars with no level completed.
TEST_F(FreeRewardControllerTest, APendingAmountItCouldNotHaveRolledIsRolledAgain) {
  // Most of these miss a limit by one: 4 gems is above 3, 0 is below 1, and 91 and 59 stars lie
  // just outside 60 to 90. The first has the largest int as gems and too few stars.
  for (const char* forged : {"2147483647-5", "4-60", "1-91", "0-60", "1-59", "-1-60"}) {
    engine_->Prefs().SetString(Rules::kCurrentRandomRewardKey, forged);
    // Created anew for each text, so a report left from an earlier round cannot satisfy the check.
    test::LogCapture log;
    const auto reward = Rules::GetReward(Get(), Rules::Timed);
    EXPECT_TRUE(reward[0] == 1 || reward[0] == 3) << forged << ": " << reward[0];
    EXPECT_GE(reward[1], 60) << forged;
    EXPECT_LE(reward[1], 90) << forged;
    EXPECT_TRUE(log.Contains("\"CurrentRandomReward\" holds \"" + std::string(forged) + "\""))
        << forged;
  }
  // The most the reward rolls stays as it is.
  engine_->Prefs().SetString(Rules::kCurrentRandomRewardKey, "3-90");
  EXPECT_EQ(Rules::GetReward(Get(), Rules::Timed), (Rules::Reward{3, 90}));
}

}  // namespace
}  // namespace lanehold
