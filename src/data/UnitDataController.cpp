/*
 * Loads the unit table, keeps the player's bought levels per unit and stat, and combines the two
 * into the stats a unit fights with. The table rows stay unchanged: permanent upgrades are applied
 * to a copy on request, while upgrades during a battle change the caller's record in place. Buying
 * a level stores it, charges stars and reads the levels again. Unlocks are judged by the level
 * after the last completed one.
 */
#include "data/UnitDataController.h"

#include "core/Master.h"
#include "data/AuthoringFile.h"
#include "data/LevelDataController.h"
#include "data/TableRows.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UnitDataController);

namespace {

constexpr const char* kRootElement = "UnitDataCollection";
// The in-play screen's dialog that announces newly unlocked units.
constexpr const char* kUnlockDialog = "NewUnitUnlockDialog";

void RunIfPresent(const std::function<void()>& action) {
  // Calling an empty std::function throws, and callers may pass none.
  if (action) action();
}

}  // namespace

std::string UnitDataController::MagazineRule::Expected() const {
  return "-1 (never reloads) or an integer from 1 to " + std::to_string(Limits::magazine);
}

void UnitDataController::DescribeFields(FieldList<UnitDataController>& fields) {
  fields.Add("firstStarRequireUpgrade", &UnitDataController::firstStarRequireUpgrade)
      .Add("increaseStarPercentPerUpgrade", &UnitDataController::increaseStarPercentPerUpgrade)
      .Add("maxTimeToShoot", &UnitDataController::maxTimeToShoot)
      .Add("minTimeToShoot", &UnitDataController::minTimeToShoot);
}

void UnitDataController::Awake() {
  // On false this object is already destroyed, so the method must leave without touching it.
  if (!RegisterTableOrLeave(Tables::UnitData, *this)) return;
  LoadUnitData();
  // This and the next call go through the loaded rows, so the table has to come first.
  LoadUnitAvaiable();
  LoadUnitUpgradeData();
}

void UnitDataController::LoadUnitData() {
  // ReloadTable empties the rows before it reads and may throw; zeroing the count first keeps it
  // in agreement with the empty list.
  totalUnit = 0;
  ReloadTable(GetEngine(), unitDataCollection, kResourcePath, kRootElement, "the unit table");
  totalUnit = static_cast<int>(listUnitData.size());
}

int UnitDataController::LastLevel() const {
  return Tables::LevelData ? Tables::LevelData->lastLevel : 0;
}

void UnitDataController::LoadUnitAvaiable() {
  // With lastLevel 0, or no level table at all, units with UnlockAtLevel 0 or 1 are available.
  listUnitAvailable = RowsUnlockedBy(listUnitData, LastLevel() + 1);
}

void UnitDataController::LoadUnitUpgradeData() {
  const ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  listUnitUpgradeData.clear();
  for (const UnitData& row : listUnitData) {
    const auto level = [&](const char* stat) {
      return prefs.GetIntAcceptingPlain(UpgradeKey(row.UnitID, stat), {0, kMaxUpgradeLevel}, 0);
    };
    // The values are matched to the record's fields by position. All the levels are integers, so a
    // changed order would still compile and give one stat the level of another.
    listUnitUpgradeData.push_back(
        {row.UnitID, level(UnitUpgradeType::Health), level(UnitUpgradeType::Damage),
         level(UnitUpgradeType::AttackSpeed), level(UnitUpgradeType::Range),
         level(UnitUpgradeType::Critical)});
  }
}

const UnitDataController::UnitData* UnitDataController::GetUnitDataByID(std::string_view id) const {
  return FindRow(listUnitData, id, &UnitData::UnitID);
}

const UnitDataController::UnitUpgradeData* UnitDataController::GetUnitUpgradeDataByID(
    std::string_view id) const {
  return FindRow(listUnitUpgradeData, id, &UnitUpgradeData::UnitID);
}

int UnitDataController::GetCurrentUpgradedStats(std::string_view unitID,
                                                std::string_view statName) const {
  const UnitUpgradeData* levels = GetUnitUpgradeDataByID(unitID);
  // An unknown unit and, below, an unknown stat name both give 0, the same answer as a stat never
  // upgraded.
  if (!levels) return 0;
  if (statName == UnitUpgradeType::Health) return levels->Health;
  if (statName == UnitUpgradeType::Damage) return levels->Damage;
  if (statName == UnitUpgradeType::AttackSpeed) return levels->AttackSpeed;
  if (statName == UnitUpgradeType::Range) return levels->Range;
  if (statName == UnitUpgradeType::Critical) return levels->Critical;
  return 0;
}

int UnitDataController::GetStarRequireUpgrade(std::string_view unitID,
                                              std::string_view statName) const {
  const int bought = GetCurrentUpgradedStats(unitID, statName);
  // The first price grows by the percentage once per level already bought, and the cast drops the
  // fraction. For instance, 10 stars at 50 per cent with two levels bought is 22.5, so 22.
  return static_cast<int>(Master::Compound(static_cast<float>(firstStarRequireUpgrade), bought,
                                           increaseStarPercentPerUpgrade));
}

std::optional<UnitDataController::UnitData> UnitDataController::doUpgradeUnitData(
    std::string_view unitID, std::string_view statName) {
  // Neither the row, the star balance nor the level cap is checked before the level is stored, so
  // these must be settled before the call.
  const int current = GetCurrentUpgradedStats(unitID, statName);
  ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  prefs.SetInt(UpgradeKey(unitID, statName), current + 1);
  prefs.Save();
  // The loaded levels still hold the old one, so this is the price of the level just bought.
  if (Purse* purse = Tables::PlayerPurse.Get())
    purse->PayStars(GetStarRequireUpgrade(unitID, statName));
  // Reloaded after the payment, which prices from the old level, and before the result is built,
  // which needs the new one. The list is rebuilt here while unitID is still needed, so unitID must
  // not view a UnitID inside listUnitUpgradeData.
  LoadUnitUpgradeData();
  return GetUnitDataWithUpgradeByID(unitID);
}

std::optional<UnitDataController::UnitData> UnitDataController::GetUnitDataWithUpgradeByID(
    std::string_view unitID) const {
  const UnitData* row = GetUnitDataByID(unitID);
  if (!row) return std::nullopt;
  const UnitUpgradeData* found = GetUnitUpgradeDataByID(unitID);
  // A unit without an entry in the levels list fights with zero levels, that is, with its table
  // values.
  const UnitUpgradeData levels = found ? *found : UnitUpgradeData{};
  // Working on a copy keeps the row at its base values, so asking twice gives the same stats.
  // Fields not set below keep the table's values.
  UnitData fighting = *row;
  fighting.Health =
      Master::IncreaseValues(row->Health, levels.Health, Percent(UnitUpgradeType::Health));
  fighting.Damage =
      Master::IncreaseValues(row->Damage, levels.Damage, Percent(UnitUpgradeType::Damage));
  fighting.Range =
      Master::IncreaseValues(row->Range, levels.Range, Percent(UnitUpgradeType::Range));
  fighting.Critical =
      Master::IncreaseValues(row->Critical, levels.Critical, Percent(UnitUpgradeType::Critical));
  // Attack speed grows in equal steps, all measured from the table value, instead of by a
  // percentage. With maxTimeToShoot 2 and a base of 10, one step is 1 and three levels give 13.
  fighting.AttackSpeed = row->AttackSpeed + CalculateAttackSpeedPerUpgrade(row->AttackSpeed) *
                                                static_cast<float>(levels.AttackSpeed);
  return fighting;
}

UnitDataController::UnitData& UnitDataController::GetUnitDataAfterUpgradeInGameplay(
    UnitData& record, int times) const {
  // In battle Health and Damage grow by 0.6 of their permanent percent; the others by all of it.
  constexpr float kInBattleShare = 0.6f;
  // Builds on what the record holds now, so each call adds to the earlier ones; pass the battle's
  // own copy, not a table row. A permanent 20 per cent counts as 12 here.
  record.Health = Master::IncreaseValues(record.Health, times,
                                         Percent(UnitUpgradeType::Health) * kInBattleShare);
  record.Damage = Master::IncreaseValues(record.Damage, times,
                                         Percent(UnitUpgradeType::Damage) * kInBattleShare);
  record.AttackSpeed = record.AttackSpeed + CalculateAttackSpeedPerUpgrade(record.AttackSpeed);
  record.Range = Master::IncreaseValues(record.Range, times, Percent(UnitUpgradeType::Range));
  record.Critical =
      Master::IncreaseValues(record.Critical, times, Percent(UnitUpgradeType::Critical));
  return record;
}

float UnitDataController::Percent(const char* statName) const {
  // The lookup uses at(), which throws for a stat name without a percentage instead of treating it
  // as no growth.
  return increaseValuePercentPerUpgrade.at(statName);
}

float UnitDataController::CalculateAttackSpeedPerUpgrade(float current) const {
  // One step is a tenth of the distance from the given speed to ten times maxTimeToShoot. Fed with
  // its own results, as in battle, the steps shrink: with maxTimeToShoot 2, 10 becomes 11 and then
  // 11.9. The permanent upgrade multiplies a single step instead, so ten levels land exactly on
  // 20.
  return (maxTimeToShoot * 10 - current) / 10;
}

std::optional<std::vector<UnitDataController::UnitData>> UnitDataController::GetUnlockUnitAtLevel(
    int level) const {
  return RowsUnlockingAt(listUnitData, level);
}

void UnitDataController::CheckUnitUnlock(std::function<void()> actionAfterClose) {
  const auto units = GetUnlockUnitAtLevel(LastLevel() + 1);
  if (!units) {
    RunIfPresent(actionAfterClose);
    return;
  }
  std::string ids;
  for (const UnitData& unit : *units) ids += unit.UnitID + "-";
  UnlockAnnouncer* announcer = Tables::Announcer.Get();
  // The action is passed without being moved, so it can still be run below when there is no
  // announcer or the dialog does not open.
  const bool opened =
      announcer && announcer->AnnounceUnlocked(kUnlockDialog, ids, actionAfterClose);
  if (opened) return;
  Log::Warning("units " + ids + " unlock, but \"" + kUnlockDialog +
               "\" cannot be shown; going on without it");
  RunIfPresent(actionAfterClose);
}

void UnitDataController::Save(const UnitDataCollection& collection) const {
  // Writes the collection it is given, not the loaded rows, and leaves the loaded table as it is.
  // The root element is the one LoadUnitData expects.
  SaveAuthoringTable(GetEngine(), "Data/Characters/UnitData.xml",
                     WriteRecordDocument(collection, kRootElement));
}

}  // namespace lanehold
