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
  struct EnemyAtSequence {
    std::string EnemyID;
    int Lane = 0;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("EnemyID", self.EnemyID);
      m.Field("Lane", self.Lane);
    }
  };

  struct Sequences {
    float Time = 0;
    std::vector<EnemyAtSequence> ListEnemyAtSequence;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("Time", self.Time);
      m.List("Enemies", "Enemy", self.ListEnemyAtSequence);
    }
  };

  struct Waves {
    std::vector<Sequences> ListSequences;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.List("Sequences", "Sequence", self.ListSequences);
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
      m.Field("NumberOfLanes", self.NumberOfLanes);
      m.Field("NumberOfPositionsCanBuildUnitInLane", self.NumberOfPositionsCanBuildUnitInLane);
      m.Field("NumberOfUnitsAllowedDead", self.NumberOfUnitsAllowedDead);
      m.Field("InitialGold", self.InitialGold);
      m.List("Waves", "Wave", self.ListWaves);
    }
  };

  struct LevelDataCollection {
    std::vector<LevelData> ListLevelData;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.List("Levels", "Level", self.ListLevelData);
    }
  };

  LevelDataCollection levelDataCollection;
  int totalLevel = 40;
  int lastLevel = 0;
  int currentLevel = 1;

  // Reads the table and the stored progress. Throws DataError when the table is missing or
  // malformed: the game cannot run without it.
  void LoadLevelData();
  // The level of the 1-based number; nullptr (and an error in the log) outside 1..totalLevel.
  const LevelData* GetLevelDataByIndex(int levelIndex) const;
  int GetStarAtLevel(int level) const;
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
