#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace lanehold {

// Owns the level table (lanes, build positions, allowed deaths, starting gold and waves of each
// level) and the player's level progress: the highest level completed and the stars per level.
class LevelDataController : public Component {
 public:
  // What a battle can show and carry; the loader refuses a table beyond it.
  struct Limits {
    // The level map has a slot for each of 40 levels.
    static constexpr int levels = 40;
    // The battle camera frames five lanes, and ten steps of 110 px from a lane's start to the
    // right edge of the screen.
    static constexpr int lanes = 5;
    static constexpr int positionsInLane = 10;
    // Two digits in the HUD's units-lost label; at least one, since stars divide by it.
    static constexpr int unitsAllowedDead = 99;
    // Five digits in the HUD's gold label.
    static constexpr int initialGold = 99999;
    // Every enemy of a sequence is made in one frame, and the cost grows faster than the count:
    // 200 take about 6 ms of a 16.7 ms frame in a release build (bench/SpawnBench.cpp).
    static constexpr int enemiesInSequence = 200;
    static constexpr int sequencesInWave = 100;
    static constexpr int wavesInLevel = 50;
    // An hour of game time at the most before a sequence comes.
    static constexpr float sequenceTime = 3600;
  };

  struct EnemyAtSequence {
    std::string EnemyID;
    int Lane = 0;  // 1 to the level's NumberOfLanes

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("EnemyID", self.EnemyID);
      m.Field("Lane", self.Lane, {1, Limits::lanes});
    }
  };

  struct Sequences {
    float Time = 0;
    std::vector<EnemyAtSequence> ListEnemyAtSequence;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("Time", self.Time, {0, Limits::sequenceTime});
      m.List("Enemies", "Enemy", self.ListEnemyAtSequence, {0, Limits::enemiesInSequence});
    }
  };

  struct Waves {
    std::vector<Sequences> ListSequences;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.List("Sequences", "Sequence", self.ListSequences, {0, Limits::sequencesInWave});
    }
  };

  struct LevelData {
    int LevelIndex = 0;
    int NumberOfLanes = 0;
    int NumberOfPositionsCanBuildUnitInLane = 0;
    int NumberOfUnitsAllowedDead = 0;
    int InitialGold = 0;
    std::vector<Waves> ListWaves;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("LevelIndex", self.LevelIndex);
      m.Field("NumberOfLanes", self.NumberOfLanes, {1, Limits::lanes});
      m.Field("NumberOfPositionsCanBuildUnitInLane", self.NumberOfPositionsCanBuildUnitInLane,
              {1, Limits::positionsInLane});
      m.Field("NumberOfUnitsAllowedDead", self.NumberOfUnitsAllowedDead,
              {1, Limits::unitsAllowedDead});
      m.Field("InitialGold", self.InitialGold, {0, Limits::initialGold});
      m.List("Waves", "Wave", self.ListWaves, {0, Limits::wavesInLevel});
    }
  };

  struct LevelDataCollection {
    std::vector<LevelData> ListLevelData;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.List("Levels", "Level", self.ListLevelData, {1, Limits::levels});
    }
  };

  // The stars a level can earn.
  static constexpr int kMaxStars = 3;

  LevelDataCollection levelDataCollection;
  int totalLevel = 40;
  int lastLevel = 0;
  int currentLevel = 1;

  // Reads the table and the stored progress (a stored last level beyond the level map is a bad
  // entry and reads as 0). Throws DataError when the table is missing,
  // malformed or beyond the Limits: the game cannot run without it.
  void LoadLevelData();
  // The level of the 1-based number; nullptr (and an error in the log) outside 1..totalLevel.
  const LevelData* GetLevelDataByIndex(int levelIndex) const;
  int GetStarAtLevel(int level) const;
  // Stores the stars won at the level when they beat its best so far: a worse replay keeps it.
  void SetStarAtLevel(int level, int star);
  void SetLastLevel(int level);
  int GetTotalStarAtLevelsGot() const;
  // Authoring: writes a table to "Resources/Data/Levels/LevelData.xml" in the data folder.
  void Save(const LevelDataCollection& collection) const;

  static std::string StarKey(int level) { return "StarAtLevel_" + std::to_string(level); }
  static constexpr const char* kLastLevelKey = "LastLevel";
  static constexpr const char* kResourcePath = "Data/Levels/LevelData";

 protected:
  void Awake() override;
};

}  // namespace lanehold
