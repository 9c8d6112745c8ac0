// The number of gold drops a dead zombie leaves, drawn from its row's CoinDrop list.
#include "battle/coins/EnemyGoldDrop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/Random.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

struct RollCase : test::Named {
  const char* coinDrop;
  // The exact set of results: a value that never comes up fails the case just as an unlisted one
  // does.
  std::set<int> possible;
};

class GoldDropRollTest : public testing::TestWithParam<RollCase> {};

TEST_P(GoldDropRollTest, EachEntryComesUpAndNothingElse) {
  Random random(7);
  std::set<int> seen;
  // If each entry is equally likely, even the 2 of "1,1,2", at one chance in three, is practically
  // sure to show within 200 draws.
  for (int i = 0; i < 200; ++i) seen.insert(RollGoldDrops(GetParam().coinDrop, random));
  EXPECT_EQ(seen, GetParam().possible);
}

INSTANTIATE_TEST_SUITE_P(Lists, GoldDropRollTest,
                         testing::Values(RollCase{"Zero", "0", {0}},
                                         RollCase{"TwoOrFive", "2,5", {2, 5}},
                                         RollCase{"ARepeatedEntry", "1,1,2", {1, 2}},
                                         RollCase{"Empty", "", {0}},
                                         RollCase{"ANonNumberCountsAsZero", "3,lots", {0, 3}}),
                         test::CaseName());

TEST(GoldDropRoll, TwoEntriesComeUpAboutEquallyOften) {
  Random random(11);
  int twos = 0;
  // The comparison binds before the addition, so each roll of 2 adds one and a 5 adds nothing.
  for (int i = 0; i < 2000; ++i) twos += RollGoldDrops("2,5", random) == 2;
  // An even draw has a standard deviation of about 22 here, so 120 leaves over five of them either
  // way.
  EXPECT_NEAR(twos, 1000, 120);
}

}  // namespace
}  // namespace lanehold
