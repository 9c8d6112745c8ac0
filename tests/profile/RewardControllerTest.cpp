/*
 * Checks the rewards of a won level in two layers. The first calls the static reward functions
 * with a level, a star count and a replay flag, and compares plain numbers without an engine. The
 * second starts an engine with known balances to see the reward calls change them, and moves the
 * last completed level to switch between first win and replay.
 */
#include "data/Tables.h"
#include "profile/Profile.h"
#include "profile/RewardController.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/scene/GameObject.h"
#include "profile/StatsController.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

struct RewardCase {
  int level;
  int stars;
  int starReward;
  int firstWinGems;
  int replayGems;
};

// Printed by its values, so the names ctest lists stay the same from build to build.
void PrintTo(const RewardCase& c, std::ostream* out) {
  *out << "level " << c.level << ", " << c.stars << " stars";
}

class RewardTableTest : public testing::TestWithParam<RewardCase> {};

TEST_P(RewardTableTest, PaysStarsAlikeAndGemsInFullOnlyOnTheFirstWin) {
  const auto& c = GetParam();
  EXPECT_EQ(RewardController::StarRewardFor(c.level, c.stars), c.starReward);
  EXPECT_EQ(RewardController::GemRewardFor(c.level, c.stars, false), c.firstWinGems);
  EXPECT_EQ(RewardController::GemRewardFor(c.level, c.stars, true), c.replayGems);
}

// Level 20 shows that the replay share is not cut from gems already made whole: 23 × 0.3 is 6.9,
// which truncates to 6, yet 7 is expected.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardTableTest,
    testing::Values(RewardCase{1, 1, 141, 7, 2},  // the stars go 55 → 82.5 → 82 → 141.4
                    RewardCase{1, 3, 187, 9, 2}, RewardCase{2, 3, 205, 10, 3},
                    RewardCase{5, 2, 238, 10, 3}, RewardCase{10, 3, 442, 14, 4},
                    RewardCase{20, 3, 1149, 23, 7},
                    // no growth per star, still one and a half times the base
                    RewardCase{1, 0, 123, 7, 2}));

// The rewards credited to the player, and first win told from replay by the level table.
class RewardCreditTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.AddStartupObjects();
    if (!Profile::Stats) engine_->CreateObject("Stats")->AddComponent<StatsController>();
    ASSERT_TRUE(Profile::Stats);
    // The balances start above zero, so a reward that replaced a balance instead of adding to it
    // would show: 10 + 9 must read 19.
    Profile::Stats->Gem(10);
    Profile::Stats->Star(1000);
  }

  test::TestEngine engine_;
};

TEST_F(RewardCreditTest, AddsBothRewardsToTheBalances) {
  EXPECT_EQ(RewardController::GetGemReward(1, 3), 9);
  EXPECT_EQ(RewardController::GetStarReward(1, 3), 187);
  EXPECT_EQ(Profile::Stats->Gem(), 19);
  EXPECT_EQ(Profile::Stats->Star(), 1187);
}

TEST_F(RewardCreditTest, ALevelAtOrBelowTheLastCompletedOneIsAReplay) {
  Tables::LevelData->SetLastLevel(2);
  EXPECT_EQ(RewardController::GetGemReward(3, 3), 10);  // first win of level 3
  Tables::LevelData->SetLastLevel(3);
  EXPECT_EQ(RewardController::GetGemReward(3, 3), 3);  // 10.4 × 0.3
  EXPECT_EQ(RewardController::GetStarReward(3, 3), 225);
  EXPECT_EQ(Profile::Stats->Gem(), 10 + 10 + 3);
}

TEST_F(RewardCreditTest, AWinNearTheTopOfTheBalancesAndCountersStopsThere) {
  constexpr int kTop = std::numeric_limits<int>::max();
  // Room is left for 2 gems and 100 stars, less than the 9 and 187 won, so a plain int addition
  // would overflow. The returned amounts stay the full reward although the balances take less.
  Profile::Stats->Gem(kTop - 2);
  Profile::Stats->Star(kTop - 100);
  Profile::Stats->TimesLevelComplete(kTop);
  const auto paid = RewardController::PayAndRecordWin(1, 3);
  EXPECT_EQ(paid.gems, 9);
  EXPECT_EQ(paid.stars, 187);
  EXPECT_EQ(Profile::Stats->Gem(), kTop);
  EXPECT_EQ(Profile::Stats->Star(), kTop);
  EXPECT_EQ(Profile::Stats->TimesLevelComplete(), kTop);
}

}  // namespace
}  // namespace lanehold
