// The battle's gold: changes stop at 0 and at the top of an int instead of going below nothing or
// wrapping round, and the log tells the change that really happened.
#include <gtest/gtest.h>

#include <limits>

#include "battle/flow/GameplayController.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(GoldTest, AddingStopsAtZeroAndAtTheTopOfAnIntAndLogsWhatChanged) {
  test::TestEngine engine;
  const auto log = engine.Overlay().Path() / "events.jsonl";
  ASSERT_TRUE(engine->Events().Open(log));
  auto& gameplay = engine->CreateObject("Battle")->AddComponent<GameplayController>();

  gameplay.SetGold(kMost - 1, "test");
  gameplay.AddGold(5, "timer");
  EXPECT_EQ(gameplay.gold, kMost);
  gameplay.AddGold(kMost, "coin");
  EXPECT_EQ(gameplay.gold, kMost);
  gameplay.SetGold(16, "test");
  gameplay.AddGold(-40, "unit_placed");
  EXPECT_EQ(gameplay.gold, 0);
  gameplay.AddGold(kLeast, "unit_placed");
  EXPECT_EQ(gameplay.gold, 0);

  const std::string events = test::ReadFile(log);
  EXPECT_NE(events.find(R"("gold": 2147483647, "change": 1, "reason": "timer")"), std::string::npos)
      << events;
  EXPECT_NE(events.find(R"("gold": 2147483647, "change": 0, "reason": "coin")"), std::string::npos)
      << events;
  EXPECT_NE(events.find(R"("gold": 0, "change": -16, "reason": "unit_placed")"), std::string::npos)
      << events;
}

}  // namespace
}  // namespace lanehold
