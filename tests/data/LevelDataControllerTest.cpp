/*
 * Tests the level table and the player's progress kept beside it. Levels come from an XML file and
 * are numbered by their place in it; the last level won and the stars for each level live in the
 * secure prefs and so outlast a restart. A small table of three levels serves most tests, while
 * the last ones check the shipped campaign and how stored values outside the allowed range are
 * handled. As the controller reads its data at startup, files and stored values must be in place
 * before the startup objects are added.
 */
#include "data/LevelDataController.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Master.h"
#include "data/EnemyDataController.h"
#include "data/Tables.h"
#include "platform/data/XmlDocument.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::TestEngine;

// The levels carry the indices 10, 20 and none at all, so a test can tell numbering by position
// from numbering by the file. The third also holds an element the reader does not know, placed
// before its waves.
constexpr const char* kThreeLevels = R"(<?xml version="1.0"?>
<LevelDataCollection>
  <Levels>
    <Level>
      <LevelIndex>10</LevelIndex><NumberOfLanes>3</NumberOfLanes>
      <NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>
      <NumberOfUnitsAllowedDead>4</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>
      <Waves>
        <Wave><Sequences>
          <Sequence><Time>2.5</Time><Enemies><Enemy><EnemyID>01</EnemyID><Lane>2</Lane></Enemy></Enemies></Sequence>
        </Sequences></Wave>
      </Waves>
    </Level>
    <Level>
      <LevelIndex>20</LevelIndex><NumberOfLanes>4</NumberOfLanes>
      <NumberOfPositionsCanBuildUnitInLane>6</NumberOfPositionsCanBuildUnitInLane>
      <NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>200</InitialGold>
      <Waves><Wave><Sequences><Sequence><Time>1</Time><Enemies>
        <Enemy><EnemyID>01</EnemyID><Lane>4</Lane></Enemy>
      </Enemies></Sequence></Sequences></Wave></Waves>
    </Level>
    <Level>
      <NumberOfLanes>5</NumberOfLanes>
      <NumberOfPositionsCanBuildUnitInLane>6</NumberOfPositionsCanBuildUnitInLane>
      <NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>0</InitialGold>
      <Unexpected>ignored</Unexpected>
      <Waves><Wave><Sequences><Sequence><Time>0</Time><Enemies>
        <Enemy><EnemyID>01</EnemyID><Lane>5</Lane></Enemy>
      </Enemies></Sequence></Sequences></Wave></Waves>
    </Level>
  </Levels>
</LevelDataCollection>
)";

class LevelDataControllerTest : public testing::Test {
 protected:
  // Writes the table if one is given, then adds the startup objects that load it. Null leaves the
  // files as they are, which gives the shipped table unless the test has written its own.
  LevelDataController& Start(const char* table = kThreeLevels) {
    if (table) engine_.WriteResource("Data/Levels/LevelData.xml", table);
    engine_.AddStartupObjects();
    return *Tables::LevelData;
  }

  TestEngine engine_;
};

TEST_F(LevelDataControllerTest, RegistersAndRenumbersLevelsInFileOrder) {
  const auto& levels = Start();
  EXPECT_EQ(Tables::LevelData.Get(), &levels);
  EXPECT_EQ(levels.totalLevel, 3);
  EXPECT_EQ(levels.currentLevel, 1);
  for (int index = 1; index <= 3; ++index) {
    EXPECT_EQ(levels.GetLevelDataByIndex(index)->LevelIndex, index);
  }
  // Four lanes belong to the level written as 20, so number 2 is truly the second entry in the
  // file.
  EXPECT_EQ(levels.GetLevelDataByIndex(2)->NumberOfLanes, 4);
}

TEST_F(LevelDataControllerTest, ReadsWavesAndIgnoresElementsItDoesNotKnow) {
  const auto& levels = Start();
  const auto& first = *levels.GetLevelDataByIndex(1);
  EXPECT_EQ(first.InitialGold, 150);
  ASSERT_EQ(first.ListWaves.size(), 1u);
  const auto& sequence = first.ListWaves[0].ListSequences.at(0);
  EXPECT_FLOAT_EQ(sequence.Time, 2.5f);
  EXPECT_EQ(sequence.ListEnemyAtSequence.at(0).EnemyID, "01");
  EXPECT_EQ(sequence.ListEnemyAtSequence.at(0).Lane, 2);

  // The unknown element stands just before the waves of this level, so finding lane 5 shows that
  // reading went on past it.
  const auto& third = *levels.GetLevelDataByIndex(3);
  EXPECT_EQ(third.InitialGold, 0);
  EXPECT_EQ(third.ListWaves.at(0).ListSequences.at(0).ListEnemyAtSequence.at(0).Lane, 5);
}

TEST_F(LevelDataControllerTest, LevelOutsideTheTableGivesNothingAndALogLine) {
  const auto& levels = Start();
  // Captured after Start, so that only the two lookups count. The valid numbers are 1 to 3, and
  // the test asks for the neighbours on either side, 0 and 4.
  test::LogCapture log;
  EXPECT_EQ(levels.GetLevelDataByIndex(0), nullptr);
  EXPECT_EQ(levels.GetLevelDataByIndex(4), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The value 0 means that no level has been won yet; the campaign itself starts at level 1.
TEST_F(LevelDataControllerTest, FreshInstallHasNoProgress) {
  const auto& levels = Start();
  EXPECT_EQ(levels.lastLevel, 0);
  EXPECT_EQ(levels.GetTotalStarAtLevelsGot(), 0);
  EXPECT_EQ(levels.GetStarAtLevel(1), 0);
}

// Replaying an earlier level must not take progress away, so 3 after 5 is ignored. Both 5 and 6
// lie beyond the three levels of this table and are kept all the same: the setter does not cut
// them to its size.
TEST_F(LevelDataControllerTest, LastLevelOnlyGrowsAndSurvivesARestart) {
  auto& levels = Start();
  levels.SetLastLevel(5);
  levels.SetLastLevel(3);
  EXPECT_EQ(levels.lastLevel, 5);
  levels.SetLastLevel(6);
  EXPECT_EQ(levels.lastLevel, 6);

  engine_.Restart();
  // A new controller has to pick the value up from the prefs, since the old one went with its
  // engine.
  EXPECT_EQ(Start(nullptr).lastLevel, 6);
  EXPECT_EQ(engine_->SecurePrefs().GetInt("LastLevel"), 6);
}

// Stars keep the best result for each level: 1 after 2 is ignored on level 3, and 2 after 1
// replaces it on level 2.
TEST_F(LevelDataControllerTest, StarsAreStoredPerLevelKeyAndSummedUpToTheLastLevel) {
  auto& levels = Start();
  levels.SetStarAtLevel(1, 3);
  levels.SetStarAtLevel(2, 1);
  levels.SetStarAtLevel(3, 2);
  levels.SetStarAtLevel(3, 1);  // worse: the best stays
  EXPECT_EQ(engine_->SecurePrefs().GetInt("StarAtLevel_3"), 2);
  levels.SetStarAtLevel(2, 2);  // better: replaces
  EXPECT_EQ(engine_->SecurePrefs().GetInt("StarAtLevel_2"), 2);
  EXPECT_EQ(levels.GetTotalStarAtLevelsGot(), 0);  // nothing completed yet
  levels.SetLastLevel(2);
  // Only levels up to the last one won are added: 3 for level 1 and 2 for level 2 make 5. The 2
  // stars stored for level 3 stay out until that level is won.
  EXPECT_EQ(levels.GetTotalStarAtLevelsGot(), 5);

  engine_.Restart();
  EXPECT_EQ(Start(nullptr).GetStarAtLevel(1), 3);
}

TEST_F(LevelDataControllerTest, SaveWritesATableThatReadsBackTheSame) {
  auto& levels = Start();
  test::LogCapture log;
  levels.Save(levels.levelDataCollection);
  const auto file = engine_.DataDirectory() / "Resources/Data/Levels/LevelData.xml";
  EXPECT_TRUE(log.Contains("Saved XML to " + file.string()));

  engine_.Restart();
  // The saved file becomes the table of the restarted engine, so the check goes through the same
  // reader as any other load.
  engine_.WriteResource("Data/Levels/LevelData.xml", test::ReadFile(file));
  const auto& reread = Start(nullptr);
  ASSERT_EQ(reread.totalLevel, 3);
  EXPECT_FLOAT_EQ(reread.GetLevelDataByIndex(1)->ListWaves[0].ListSequences[0].Time, 2.5f);
}

// The campaign the map, the energy price and the rewards are made for: forty levels whose waves
// name only lanes of their level and zombie kinds of the enemy table.
TEST_F(LevelDataControllerTest, ShippedTableHoldsFortyPlayableLevels) {
  // Null keeps the shipped table, so this test guards the game data and not only the code that
  // reads it.
  const auto& levels = Start(nullptr);
  ASSERT_EQ(levels.totalLevel, 40);
  // Kinds are looked up in the enemy table below, which the same startup brings up.
  ASSERT_TRUE(Tables::EnemyData);
  for (int index = 1; index <= levels.totalLevel; ++index) {
    const auto& level = *levels.GetLevelDataByIndex(index);
    EXPECT_GT(level.NumberOfLanes, 0) << "level " << index;
    EXPECT_FALSE(level.ListWaves.empty()) << "level " << index;
    for (const auto& wave : level.ListWaves) {
      for (const auto& sequence : wave.ListSequences) {
        for (const auto& enemy : sequence.ListEnemyAtSequence) {
          // Lanes count from 1, so a level with 5 lanes accepts 1 to 5 and a lane of 0 is an error
          // in the data.
          EXPECT_GE(enemy.Lane, 1) << "level " << index;
          EXPECT_LE(enemy.Lane, level.NumberOfLanes) << "level " << index;
          // An ID without a row would give an empty enemy in battle, so each one must be found;
          // the message names the level and the kind to correct.
          EXPECT_TRUE(Tables::EnemyData->GetEnemyDataByID(enemy.EnemyID))
              << "level " << index << " kind " << enemy.EnemyID;
        }
      }
    }
  }
}

// Tries one step above the top of 40, a negative number, and the largest int. Each must read as 0,
// not as the nearest allowed value, and each must be reported.
TEST_F(LevelDataControllerTest, ALastLevelOrStarsOutsideTheMapAreBadEntriesThatReadAsNone) {
  for (const int forged : {41, -5, std::numeric_limits<int>::max()}) {
    // Every round begins with a fresh engine. The bad values are then stored before Start, because
    // the last level is read while the controller comes up.
    engine_.Restart();
    engine_->SecurePrefs().SetInt("LastLevel", forged);
    engine_->SecurePrefs().SetInt("StarAtLevel_1", forged);
    // Listens from before Start, since the report about the last level can come during startup.
    test::LogCapture log;
    auto& levels = Start(nullptr);
    EXPECT_EQ(levels.lastLevel, 0) << forged;
    EXPECT_EQ(levels.GetStarAtLevel(1), 0) << forged;
    // The report names the key, the value found and the allowed range, whose upper end of 40
    // matches the number of shipped levels.
    EXPECT_TRUE(log.Contains("bad entry \"LastLevel\", holds " + std::to_string(forged) +
                             ", expected a whole number from 0 to 40"));
    EXPECT_TRUE(log.Contains("bad entry \"StarAtLevel_1\""));
  }
}

}  // namespace
}  // namespace lanehold
