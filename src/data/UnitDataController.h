#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelDataController.h"
#include "platform/data/XmlRecord.h"
#include "platform/scene/Component.h"

namespace lanehold {

template <class T>
class FieldList;

// Owns the table of unit kinds the player places in a battle, the player's permanent upgrade
// levels of each unit's five stats, and the rules that turn a row and its levels into the values
// a unit fights with: the permanent upgrade bought with stars, the one-time upgrade in battle,
// the star price of the next level, the unlock-by-level queries and the hand-off to the dialog
// that announces newly unlocked units.
class UnitDataController : public Component {
 public:
  // What a battle can show and carry; the loader refuses a table beyond it. Stats are the
  // table's, before the 1.5 of every fighting stat and the upgrades.
  struct Limits {
    // The card row has room for eight cards beside the skill cards.
    static constexpr int kinds = 8;
    // At least 1: the health bar shows health over its maximum. A float counts every point of
    // damage up to 2^24; the 1.5, ten levels of 20 % and the in-battle upgrade make the table's
    // health about 16 times larger, so a million keeps within that.
    static constexpr float health = 1000000;
    static constexpr float damage = 1000000;
    // The shot interval is 7 − AttackSpeed × 0.1 s, the shortest at 70.
    static constexpr float attackSpeed = 70;
    // In hundredths of a world unit; the screen is 356 across, so a reach beyond it covers the
    // whole lane. The bound only keeps the number finite.
    static constexpr float range = 10000;
    static constexpr float critical = 100;
    // Shots in a magazine (−1: a unit that never reloads) and before the in-battle upgrade.
    static constexpr int magazine = 999;
    static constexpr int shotsToUpgrade = 999;
    // Five digits in the card's price and the HUD's gold label.
    static constexpr int price = 99999;
    // Seconds of a card's cooldown; it runs out in about half of it.
    static constexpr float cooldown = 600;
  };

  // A magazine: −1 (never reloads) or from 1 shot up to the limit.
  struct MagazineRule {
    bool Allows(int shots) const {
      return shots == -1 || (shots >= 1 && shots <= Limits::magazine);
    }
    std::string Expected() const;
  };
  // Every row names its kind: the cards, templates, sounds and stored levels go by it.
  struct IdRule {
    bool Allows(const std::string& id) const { return !id.empty(); }
    std::string Expected() const { return "the unit's id, such as \"01\""; }
  };

  struct UnitData {
    std::string UnitID;
    std::string UnitName;
    float Health = 0;
    float Damage = 0;              // carried by one bullet
    float AttackSpeed = 0;         // 0..70: the shot interval is 7 − AttackSpeed × 0.1 seconds
    float Range = 0;               // hundredths of a world unit
    float Critical = 0;            // chance of a critical shot, per cent
    int NumberOfAmmoToReload = 0;  // shots per magazine; −1: never reloads
    int NumberOfShootToUpgrade = 0;
    int Price = 0;  // gold to place; the in-battle upgrade costs twice this
    float TimeCountdownSelect = 0;
    int UnlockAtLevel = 0;
    bool CanUpgradeRange = true;  // whether the units panel sells levels of Range

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      m.Field("UnitID", self.UnitID, IdRule{}, kRequired);
      m.Field("UnitName", self.UnitName);
      m.Field("Health", self.Health, {1, Limits::health}, kRequired);
      m.Field("Damage", self.Damage, {0, Limits::damage}, kRequired);
      m.Field("AttackSpeed", self.AttackSpeed, {0, Limits::attackSpeed}, kRequired);
      m.Field("Range", self.Range, {0, Limits::range}, kRequired);
      m.Field("Critical", self.Critical, {0, Limits::critical}, kRequired);
      m.Field("NumberOfAmmoToReload", self.NumberOfAmmoToReload, MagazineRule{}, kRequired);
      m.Field("NumberOfShootToUpgrade", self.NumberOfShootToUpgrade, {1, Limits::shotsToUpgrade},
              kRequired);
      m.Field("Price", self.Price, {0, Limits::price}, kRequired);
      m.Field("TimeCountdownSelect", self.TimeCountdownSelect, {0, Limits::cooldown}, kRequired);
      m.Field("UnlockAtLevel", self.UnlockAtLevel, {1, LevelDataController::Limits::levels},
              kRequired);
      m.Field("CanUpgradeRange", self.CanUpgradeRange);
    }
  };

  struct UnitDataCollection {
    std::vector<UnitData> ListUnitsData;

    template <class Self, class Mapper>
    static void Map(Self& self, Mapper& m) {
      // Each kind has one row: the cards, templates and stored levels go by the id.
      m.List("Units", "Unit", self.ListUnitsData, {1, Limits::kinds},
             UniqueBy("UnitID", &UnitData::UnitID));
    }
  };

  // Permanent levels bought for each stat of one unit.
  struct UnitUpgradeData {
    std::string UnitID;
    int Health = 0;
    int Damage = 0;
    int AttackSpeed = 0;
    int Range = 0;
    int Critical = 0;
  };

  // The stat names: suffixes of the preference keys and keys of the growth table.
  struct UnitUpgradeType {
    static constexpr const char* Health = "Health";
    static constexpr const char* Damage = "Damage";
    static constexpr const char* AttackSpeed = "AttackSpeed";
    static constexpr const char* Range = "Range";
    static constexpr const char* Critical = "Critical";
  };

  // Permanent levels a stat can reach; a stored level beyond is a bad entry.
  static constexpr int kMaxUpgradeLevel = 10;

  UnitDataCollection unitDataCollection;
  // The rows in file order: the collection's own list.
  const std::vector<UnitData>& listUnitData = unitDataCollection.ListUnitsData;
  std::vector<UnitUpgradeData> listUnitUpgradeData;
  // In the order the unit upgrade panel lists them.
  const std::array<const char*, 5> listStatsItem = {
      UnitUpgradeType::Damage, UnitUpgradeType::Health, UnitUpgradeType::AttackSpeed,
      UnitUpgradeType::Range, UnitUpgradeType::Critical};
  std::vector<UnitData> listUnitAvailable;
  int totalUnit = 0;

  // Tuning; a scene may give them other values.
  int firstStarRequireUpgrade = 150;
  float increaseStarPercentPerUpgrade = 100;
  float maxTimeToShoot = 7;
  float minTimeToShoot = 0.05f;
  // Per cent gained per permanent level; AttackSpeed grows by its own rule.
  const std::map<std::string, float, std::less<>> increaseValuePercentPerUpgrade = {
      {UnitUpgradeType::Damage, 30},
      {UnitUpgradeType::Health, 20},
      {UnitUpgradeType::Range, 8},
      {UnitUpgradeType::Critical, 10}};

  static void DescribeFields(FieldList<UnitDataController>& fields);

  // Reads the table. Throws DataError, naming the file, the line and the field, when it is
  // missing, malformed, beyond the Limits, lacks a required field or names a kind twice: there
  // is no fallback.
  void LoadUnitData();
  // The rows unlocked by the last completed level: UnlockAtLevel ≤ lastLevel + 1.
  void LoadUnitAvaiable();
  // Every row's levels from the protected preferences (0 when absent; saves from before they
  // were protected hold them plainly, which reads too).
  void LoadUnitUpgradeData();

  // The first row with exactly this id, or nullptr.
  const UnitData* GetUnitDataByID(std::string_view id) const;
  const UnitUpgradeData* GetUnitUpgradeDataByID(std::string_view id) const;
  // The stored level of the stat; 0 for an unknown unit or a name that is none of the five.
  int GetCurrentUpgradedStats(std::string_view unitID, std::string_view statName) const;
  // Stars for the next permanent level of the stat: 150, doubling with every level bought.
  int GetStarRequireUpgrade(std::string_view unitID, std::string_view statName) const;
  // Buys one permanent level: stores it (saved at once), then takes its price off the stars of
  // the stats controller.
  // Checks neither the balance nor a cap; the upgrade panel does. Returns the new fighting
  // values, or nothing for an unknown unit.
  std::optional<UnitData> doUpgradeUnitData(std::string_view unitID, std::string_view statName);
  // A new record with the unit's fighting values at its permanent levels (1.5 times the table
  // for Health, Damage, Range and Critical, to one decimal), or nothing for an unknown unit.
  std::optional<UnitData> GetUnitDataWithUpgradeByID(std::string_view unitID) const;
  // The in-battle upgrade applied `times` times to the record itself, which it returns.
  UnitData& GetUnitDataAfterUpgradeInGameplay(UnitData& record, int times) const;
  // The AttackSpeed one level adds: a tenth of the way from `current` to maxTimeToShoot × 10.
  float CalculateAttackSpeedPerUpgrade(float current) const;
  // The rows that unlock at exactly this level, in file order; nothing when there are none.
  std::optional<std::vector<UnitData>> GetUnlockUnitAtLevel(int level) const;
  // Announces the units the next level unlocks with the dialog "NewUnitUnlockDialog", which runs
  // `actionAfterClose` when it closes; runs the action at once when nothing unlocks, or when the
  // dialog cannot be opened (that is logged).
  void CheckUnitUnlock(std::function<void()> actionAfterClose);
  // Authoring: writes a table to "Resources/Data/Characters/UnitData.xml" in the data folder.
  void Save(const UnitDataCollection& collection) const;

  static std::string UpgradeKey(std::string_view unitID, std::string_view statName) {
    return "Unit_" + std::string(unitID) + "_Upgrade_" + std::string(statName);
  }
  static constexpr const char* kResourcePath = "Data/Characters/UnitData";

 protected:
  void Awake() override;

 private:
  int LastLevel() const;
  float Percent(const char* statName) const;
};

}  // namespace lanehold
