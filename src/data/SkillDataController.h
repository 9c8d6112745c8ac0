#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelDataController.h"
#include "platform/scene/Component.h"

namespace lanehold {

// Owns the three castable skills: their table (names, cooldowns, unlock levels and the base
// effect values), the levels the player bought for them with gems, their effect values at those
// levels, the price of the next level, and the announcement of skills a won level unlocks.
class SkillDataController : public Component {
 public:
  // What a battle can show and carry; the loader refuses a table beyond it.
  struct Limits {
    // One card in the battle's row and one block in the upgrade panel per kind of skill.
    static constexpr int skills = 3;
    // A card's cooldown drains in half its TimeCountdown; five minutes at the most keeps every
    // skill usable within a battle.
    static constexpr float timeCountdown = 600;
    // From the start (0 or 1) to the last slot of the level map.
    static constexpr int unlockAtLevel = LevelDataController::Limits::levels;
    // A blast or a rocket as strong as the strongest zombie the enemy table may hold.
    static constexpr float damage = 10000;
    // A minute frozen at the most: longer would hold a wave for good.
    static constexpr float freezeTime = 60;
    // The circle reaches Raridus / 100 − 0.08 world units: below 8 it has no size, and at 420
    // it covers the whole screen (4.1 units across) from any point.
    static constexpr float raridusMin = 8;
    static constexpr float raridusMax = 420;
    // The strike zone is drawn 10 design pixels wide per unit (its marker is 400 px at 40), so
    // 128 spans the 1280 px screen.
    static constexpr float range = 128;
  };

  // Levels a skill can be upgraded to; a stored level beyond is a bad entry.
  static constexpr int kMaxUpgradeLevel = 15;

  // One row of the table.
  struct SkillData {
    std::string SkillID;
    std::string SkillName;
    float TimeCountdown = 0;  // the card's cooldown after a cast
    int UnlockAtLevel = 0;
    std::string Description;  // what the skill does and where it acts best, for the player

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("SkillID", self.SkillID);
      m.Field("SkillName", self.SkillName);
      m.Field("TimeCountdown", self.TimeCountdown, {0, Limits::timeCountdown});
      m.Field("UnlockAtLevel", self.UnlockAtLevel, {0, Limits::unlockAtLevel});
      m.Field("Description", self.Description);
    }
  };

  // The kinds' records: a row with the effect values. A new record holds the base values that a
  // row without its effect elements keeps.
  struct Skill_01_Data : SkillData {
    float Damage = 30;  // to the first zombie that walks into the charge

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      SkillData::Map(self, m);
      m.Field("Damage", self.Damage, {0, Limits::damage});
    }
  };

  struct Skill_02_Data : SkillData {
    float FreezeTime = 2;  // seconds
    float Raridus = 25;    // the circle's radius in hundredths of a world unit, plus 8

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      SkillData::Map(self, m);
      m.Field("FreezeTime", self.FreezeTime, {0, Limits::freezeTime});
      m.Field("Raridus", self.Raridus, {Limits::raridusMin, Limits::raridusMax});
    }
  };

  struct Skill_03_Data : SkillData {
    float Range = 40;   // width of the strike zone
    float Damage = 40;  // of one rocket

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      SkillData::Map(self, m);
      m.Field("Range", self.Range, {0, Limits::range});
      m.Field("Damage", self.Damage, {0, Limits::damage});
    }
  };

  struct SkillDataCollection {
    std::vector<SkillData> ListSkillsData;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.List("Skills", "Skill", self.ListSkillsData, {Limits::skills, Limits::skills});
    }
  };

  SkillDataCollection skillDataCollection;
  // The rows in file order ("01", "02", "03"): the collection's own list.
  const std::vector<SkillData>& listSkillsData = skillDataCollection.ListSkillsData;
  // The effect values at the bought levels, updated in place.
  Skill_01_Data skill_01_data;
  Skill_02_Data skill_02_data;
  Skill_03_Data skill_03_data;
  // The rows unlocked by the last completed level: UnlockAtLevel ≤ lastLevel + 1.
  std::vector<SkillData> listSkillsAvaiable;
  // Skill id → levels bought.
  std::map<std::string, int, std::less<>> listUpgradeSkill;
  int totalSkill = 0;

  // Per cent gained per level by every effect value, and the gem price of the first level and
  // its growth per level bought.
  float increasePercentPerUpgrade = 20;
  int firstGemRequireUpgrade = 20;
  float increasePercentGemPerUpgrade = 90;

  static void DescribeFields(FieldList<SkillDataController>& fields);

  // Reads the table and its base effect values, and copies names, cooldowns and unlock levels
  // into the kind records (their effect values stay). Throws DataError, naming the file, the line
  // and the field, when it is missing, malformed, beyond the Limits or not the rows "01", "02",
  // "03" in that order: there is no fallback.
  void LoadSkillData();
  void LoadSkillsAvaiable();
  // Every row's level from the preferences store (0 when absent).
  void LoadUpgradeSkill();
  // The kind records' effect values: the table's base values at the bought levels.
  void SetSkillWithUpgrade();
  // The four above, in that order.
  void LoadAllSkillData();

  // The first row with exactly this id, or nullptr.
  const SkillData* GetSkillDataByID(std::string_view id) const;
  // Levels bought; 0, with an error in the log, for an id without a row.
  int GetUpgradeSkillByID(std::string_view id) const;
  // `value` grown by increasePercentPerUpgrade per cent `level` times, to one decimal (ties to
  // even).
  float GetValueWithUpgrade(float value, int level) const;
  // Gems for the next level: 20, 38, 72, 137, … with the initial settings.
  int GetGemRequireUpgrade(std::string_view id) const;
  // Buys one level: stores it (saved at once), takes the price of the level just bought off the
  // gems, then reloads everything. Checks neither the balance nor the cap; the upgrade panel
  // does. An id without a row changes nothing (an error in the log).
  void doUpgradeSkill(std::string_view id);
  // The rows that unlock at exactly this level, in file order; nothing when there are none.
  std::optional<std::vector<SkillData>> GetUnlockSkillAtLevel(int level) const;
  // Announces the skills the next level unlocks with the dialog "NewSkillUnlockDialog", which
  // runs `actionAfterClose` when it closes; runs the action at once when nothing unlocks, or
  // when the dialog cannot be opened (that is logged).
  void CheckSkillUnlock(std::function<void()> actionAfterClose);

  static std::string UpgradeKey(std::string_view skillID) {
    return "UpgradeSkill_" + std::string(skillID);
  }
  static constexpr const char* kResourcePath = "Data/Skills/SkillData";
  // The gem balance in the tamper-resistant store.

 protected:
  void Awake() override;

 private:
  int LastLevel() const;
  // The bought level of a row's id; rows always have one once the levels are loaded.
  int LevelOf(std::string_view id) const;
  void ChargeGems(int gems);

  // The table's effect values before any level.
  Skill_01_Data base_01_;
  Skill_02_Data base_02_;
  Skill_03_Data base_03_;
};

}  // namespace lanehold
