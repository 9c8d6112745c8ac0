#pragma once

#include <stdexcept>
#include <string>

#include "support/TestSupport.h"

namespace lanehold::test {

// A level table of one level that loads, an element a line, so that a test can spoil one of
// them: line 4 lanes, 5 build positions, 6 units allowed dead, 7 gold, 8 the wave list, 9 the
// sequence's time, 10 its enemy list, 11 the enemy's lane.
inline constexpr const char* kLevelTable = R"(<LevelDataCollection>
<Levels>
<Level>
<NumberOfLanes>3</NumberOfLanes>
<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>
<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead>
<InitialGold>150</InitialGold>
<Waves><Wave><Sequences><Sequence>
<Time>2</Time>
<Enemies><Enemy><EnemyID>01</EnemyID>
<Lane>3</Lane>
</Enemy></Enemies>
</Sequence></Sequences></Wave></Waves>
</Level>
</Levels>
</LevelDataCollection>
)";

// An enemy table of one kind that loads, laid out the same way: line 5 health, 6 damage,
// 7 move speed, 8 attack speed, 9 range, 10 coin drop.
inline constexpr const char* kEnemyTable = R"(<EnemyDataCollection>
<Enemies>
<Enemy>
<EnemyID>01</EnemyID>
<Health>60</Health>
<Damage>8</Damage>
<MoveSpeed>8</MoveSpeed>
<AttackSpeed>30</AttackSpeed>
<Range>40</Range>
<CoinDrop>1,2</CoinDrop>
</Enemy>
</Enemies>
</EnemyDataCollection>
)";

// A quest table of one quest that loads, laid out the same way: line 4 the id, 7 the
// requirement's value, 8 its growth, 10 the reward, 11 its stars, 12 its gems, 13 its growth.
inline constexpr const char* kQuestTable = R"(<QuestDataCollection>
<Quests>
<Quest>
<QuestID>01</QuestID>
<QuestName>Kill zombies</QuestName>
<RequireValue>
<Value>10</Value>
<PercentIncreasePerStep>10</PercentIncreasePerStep>
</RequireValue>
<Reward>
<Star>20</Star>
<Gem>2</Gem>
<PercentIncreasePerStep>5</PercentIncreasePerStep>
</Reward>
</Quest>
</Quests>
</QuestDataCollection>
)";

// A product table of one product that loads: line 6 the consumable flag, 7 the type, 8 the
// amount, 9 the price.
inline constexpr const char* kProductTable = R"(<ProductsCollection>
<Products>
<Product>
<ProductID>gem_pack_1</ProductID>
<ProductSKU>com.lanehold.game.gems50</ProductSKU>
<IsConsumable>true</IsConsumable>
<Type>Gem</Type>
<Value>50</Value>
<Price>0.99</Price>
</Product>
</Products>
</ProductsCollection>
)";

// An enemy entry of a sequence, in lane 1.
inline constexpr const char* kOneEnemyAtSequence =
    "<Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy>";

// The text with the first `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// A shipped resource's text with the first `from` replaced by `to`; throws when the shipped file
// no longer holds `from`, so the test says what it expected.
inline std::string ShippedWith(const std::string& path, const std::string& from,
                               const std::string& to) {
  const std::string text = ReadFile(ShippedResources() / path);
  if (text.find(from) == std::string::npos) {
    throw std::runtime_error("the shipped " + path + " no longer holds " + from);
  }
  return Replaced(text, from, to);
}

// The first element that starts with `open`, up to and including the `close` after it.
inline std::string FirstElement(const std::string& text, const std::string& open,
                                const std::string& close) {
  const auto start = text.find(open);
  return text.substr(start, text.find(close, start) + close.size() - start);
}

inline std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

inline std::string LevelTableWith(const std::string& from, const std::string& to) {
  return Replaced(kLevelTable, from, to);
}

inline std::string EnemyTableWith(const std::string& from, const std::string& to) {
  return Replaced(kEnemyTable, from, to);
}

inline std::string QuestTableWith(const std::string& from, const std::string& to) {
  return Replaced(kQuestTable, from, to);
}

inline std::string ProductTableWith(const std::string& from, const std::string& to) {
  return Replaced(kProductTable, from, to);
}

}  // namespace lanehold::test
