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

}  // namespace lanehold::test
