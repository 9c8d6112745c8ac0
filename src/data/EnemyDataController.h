#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/XmlRecord.h"
#include "platform/scene/Component.h"

namespace lanehold {

// Owns the table of enemy kinds, hands every battle enemy its row scaled to the level being
// played, and remembers which kinds the player has met.
class EnemyDataController : public Component {
 public:
  // What a battle can carry; the loader refuses a table beyond it. Stats are the table's, before
  // the 1.5 of every scaled stat and the growth per level.
  struct Limits {
    // Kinds have two-digit ids.
    static constexpr int kinds = 100;
    // A float counts every point of damage up to 2^24; the 1.5 and 39 levels of 5 % make the
    // table's health about ten times larger, so a million keeps within that.
    static constexpr float health = 1000000;
    static constexpr float damage = 1000000;
    // A walk of MoveSpeed × 0.008 world units a second, scaled: even in the longest frame
    // (0.1 s) no zombie steps over the 400 px wall at the left edge.
    static constexpr float moveSpeed = 500;
    // The pause between strikes is 7 − AttackSpeed × 0.1 s, scaled, and never less than 0.2 s;
    // from about 47 on every kind strikes at that shortest pause.
    static constexpr float attackSpeed = 100;
    // In hundredths of a world unit; the screen is 356 across, so a reach beyond it covers the
    // whole lane. The bound only keeps the number finite.
    static constexpr float range = 10000;
    // Gold drops are made in the frame the zombie dies.
    static constexpr int coinsDropped = 10;
  };

  // A CoinDrop text: comma-separated whole numbers of gold drops, each within the limit; empty
  // for a kind that drops nothing.
  struct CoinDropRule {
    bool Allows(const std::string& coinDrop) const;
    std::string Expected() const;
  };

  struct EnemyData {
    std::string EnemyID;
    std::string EnemyName;
    float Health = 0;
    float Damage = 0;       // removed from a unit per weapon contact
    float MoveSpeed = 0;    // × 0.008 world units per second
    float AttackSpeed = 0;  // pause between strikes: 7 − AttackSpeed × 0.1 seconds
    float Range = 0;        // hundredths of a world unit
    std::string Ability;
    std::string CoinDrop;  // comma list of gold-drop counts, one drawn per death

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("EnemyID", self.EnemyID, kRequired);
      m.Field("EnemyName", self.EnemyName);
      // 0 is a zombie that its first hit kills.
      m.Field("Health", self.Health, {0, Limits::health}, kRequired);
      m.Field("Damage", self.Damage, {0, Limits::damage}, kRequired);
      m.Field("MoveSpeed", self.MoveSpeed, {0, Limits::moveSpeed}, kRequired);
      m.Field("AttackSpeed", self.AttackSpeed, {0, Limits::attackSpeed}, kRequired);
      m.Field("Range", self.Range, {0, Limits::range}, kRequired);
      m.Field("Ability", self.Ability);
      // Left out: a kind that drops nothing.
      m.Field("CoinDrop", self.CoinDrop, CoinDropRule{});
    }
  };

  struct EnemyDataCollection {
    std::vector<EnemyData> ListEnemiesData;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      // The levels, templates and unlock flags go by the id: one row a kind.
      m.List("Enemies", "Enemy", self.ListEnemiesData, {1, Limits::kinds},
             UniqueBy("EnemyID", &EnemyData::EnemyID));
    }
  };

  // Growth per level step, in per cent of the stat.
  struct IncreaseStatsPerLevel {
    static constexpr float damage = 1.5f;
    static constexpr float health = 5.0f;
    static constexpr float moveSpeed = 0.07f;
    static constexpr float attackSpeed = 0.1f;
  };

  enum class StatsType { Health = 0, Damage = 1, MoveSpeed = 2, AttackSpeed = 3, Range = 4 };

  EnemyDataCollection enemyDataCollection;
  // The rows in file order: the collection's own list.
  const std::vector<EnemyData>& listEnemyData = enemyDataCollection.ListEnemiesData;

  // Reads the table. Throws DataError when it is missing, malformed, beyond the Limits, lacks a
  // required field or names a kind twice: there is no fallback.
  void LoadEnemyData();

  // The first row with exactly this id; nullptr when there is none.
  const EnemyData* GetEnemyDataByID(std::string_view id) const;
  // A new record of the row with its fighting stats grown `times` level steps (and the 1.5 of
  // every scaled stat); the ability text is left out. For an id without a row: an empty record
  // and an error in the log, so callers check GetEnemyDataByID first.
  EnemyData UpgradeEnemy(std::string_view enemyID, int times) const;
  // The row scaled to the level being played: what every battle enemy fights with.
  EnemyData GetEnemyDataWithUpgradeByID(std::string_view id) const;

  bool IsEnemyUnlock(std::string_view enemyID) const;
  // Stores the kind as met and saves the preferences at once.
  void UnlockEnemy(std::string_view enemyID);
  // Unlocks the kind and returns true on the first meeting; false, changing nothing, after.
  bool CheckAndUnlockEnemy(std::string_view enemyID);

  // The row's value of one of the four fighting stats; 0 for Range, which is not ranked.
  static float StatOf(const EnemyData& row, StatsType statsType);
  // The largest unscaled value of the stat over all rows; 0 for Range, and 0 (with an error in
  // the log) for an empty table.
  float GetBiggestValueStats(StatsType statsType) const;
  // `value` as a percentage of the largest value of the stat; 0 when that largest value is 0.
  float CalcPercentStatsValue(StatsType statsType, float value) const;

  // Authoring: writes a table to "Resources/Data/Characters/EnemyData.xml" in the data folder.
  void Save(const EnemyDataCollection& collection) const;

  static std::string UnlockKey(std::string_view enemyID) {
    return "EnemyUnlock_" + std::string(enemyID);
  }
  static constexpr const char* kResourcePath = "Data/Characters/EnemyData";

 protected:
  void Awake() override;
};

}  // namespace lanehold
