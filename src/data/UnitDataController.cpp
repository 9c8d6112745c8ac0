#include "data/UnitDataController.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlRecord.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "ui/UIControllerGameplay.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UnitDataController);

namespace {

constexpr const char* kRootElement = "UnitDataCollection";
constexpr const char* kUnlockDialog = UIController::Dialog::ListDialogs::NewUnitUnlockDialog;

// Checks one row's values against what the battle can work with, naming the file, the line of
// the field (or of the row when the field is missing) and the field.
class RowCheck {
 public:
  RowCheck(const XmlDocument& document, pugi::xml_node row) : document_(document), row_(row) {}

  void AtLeast(const char* field, float value, float minimum) const {
    if (!std::isfinite(value) || value < minimum) {
      Fail(field, "from " + FormatFloat(minimum) + " up", value);
    }
  }
  void Above(const char* field, float value, float minimum) const {
    if (!std::isfinite(value) || value <= minimum) {
      Fail(field, "above " + FormatFloat(minimum), value);
    }
  }
  void Between(const char* field, float value, float minimum, float maximum) const {
    if (!std::isfinite(value) || value < minimum || value > maximum) {
      Fail(field, "from " + FormatFloat(minimum) + " to " + FormatFloat(maximum), value);
    }
  }
  void Magazine(const char* field, int value) const {
    if (value != -1 && value < 1) Fail(field, "of -1 (never reloads) or from 1 up", value);
  }
  void Text(const char* field, const std::string& value) const {
    if (value.empty()) Fail(field, "to hold the unit's id", "nothing");
  }
  [[noreturn]] void Fail(const char* field, const std::string& range, float found) const {
    Fail(field, range, FormatFloat(found));
  }
  [[noreturn]] void Fail(const char* field, const std::string& range,
                         const std::string& found) const {
    const pugi::xml_node element = row_.child(field);
    document_.Fail(element ? element : row_,
                   std::string("expected ") + field + " " + range + ", found " + found);
  }

 private:
  const XmlDocument& document_;
  pugi::xml_node row_;
};

void CheckRow(const RowCheck& check, const UnitDataController::UnitData& row) {
  check.Text("UnitID", row.UnitID);
  check.Above("Health", row.Health, 0);
  check.AtLeast("Damage", row.Damage, 0);
  check.Between("AttackSpeed", row.AttackSpeed, 0, 70);
  check.AtLeast("Range", row.Range, 0);
  check.Between("Critical", row.Critical, 0, 100);
  check.Magazine("NumberOfAmmoToReload", row.NumberOfAmmoToReload);
  check.AtLeast("NumberOfShootToUpgrade", static_cast<float>(row.NumberOfShootToUpgrade), 1);
  check.AtLeast("Price", static_cast<float>(row.Price), 0);
  check.AtLeast("TimeCountdownSelect", row.TimeCountdownSelect, 0);
  check.AtLeast("UnlockAtLevel", static_cast<float>(row.UnlockAtLevel), 1);
}

void CheckTable(const XmlDocument& document,
                const UnitDataController::UnitDataCollection& collection) {
  const pugi::xml_node units = document.Root().child("Units");
  auto rows = units.children("Unit");
  if (rows.begin() == rows.end()) {
    document.Fail(units ? units : document.Root(), "expected at least one <Unit> in <Units>");
  }
  std::set<std::string, std::less<>> ids;
  auto record = collection.ListUnitsData.begin();
  for (const pugi::xml_node row : rows) {
    const RowCheck check(document, row);
    CheckRow(check, *record);
    if (!ids.insert(record->UnitID).second) {
      check.Fail("UnitID", "to be used by one unit only", "\"" + record->UnitID + "\" again");
    }
    ++record;
  }
}

void RunIfPresent(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

void UnitDataController::DescribeFields(FieldList<UnitDataController>& fields) {
  fields.Add("firstStarRequireUpgrade", &UnitDataController::firstStarRequireUpgrade)
      .Add("increaseStarPercentPerUpgrade", &UnitDataController::increaseStarPercentPerUpgrade)
      .Add("maxTimeToShoot", &UnitDataController::maxTimeToShoot)
      .Add("minTimeToShoot", &UnitDataController::minTimeToShoot);
}

void UnitDataController::Awake() {
  // The registered table stays in charge; a second one removes itself.
  if (!Master::RegisterIfEmpty(Master::UnitData, *this)) {
    GetEngine().DestroyImmediate(Object().SelfRef());
    return;
  }
  LoadUnitData();
  LoadUnitAvaiable();
  LoadUnitUpgradeData();
}

void UnitDataController::LoadUnitData() {
  unitDataCollection.ListUnitsData.clear();
  totalUnit = 0;
  auto& resources = GetEngine().Resources();
  const auto text = resources.LoadText(kResourcePath);
  if (!text) {
    throw DataError(std::string(kResourcePath) + ".xml", 0,
                    "expected the unit table in the resources");
  }
  const auto file = resources.Find(kResourcePath, {".xml", ".txt"});
  const auto document = XmlDocument::Parse(*text, file->string());
  auto collection = ReadRecordDocument<UnitDataCollection>(document, kRootElement);
  CheckTable(document, collection);
  unitDataCollection = std::move(collection);
  totalUnit = static_cast<int>(listUnitData.size());
}

int UnitDataController::LastLevel() const {
  return Master::LevelData ? Master::LevelData->lastLevel : 0;
}

void UnitDataController::LoadUnitAvaiable() {
  listUnitAvailable.clear();
  const int reachable = LastLevel() + 1;
  std::ranges::copy_if(listUnitData, std::back_inserter(listUnitAvailable),
                       [reachable](const UnitData& row) { return row.UnlockAtLevel <= reachable; });
}

void UnitDataController::LoadUnitUpgradeData() {
  const Preferences& prefs = GetEngine().Prefs();
  listUnitUpgradeData.clear();
  for (const UnitData& row : listUnitData) {
    const auto level = [&](const char* stat) {
      return prefs.GetInt(UpgradeKey(row.UnitID, stat), 0);
    };
    listUnitUpgradeData.push_back(
        {row.UnitID, level(UnitUpgradeType::Health), level(UnitUpgradeType::Damage),
         level(UnitUpgradeType::AttackSpeed), level(UnitUpgradeType::Range),
         level(UnitUpgradeType::Critical)});
  }
}

const UnitDataController::UnitData* UnitDataController::GetUnitDataByID(std::string_view id) const {
  const auto found = std::ranges::find(listUnitData, id, &UnitData::UnitID);
  return found == listUnitData.end() ? nullptr : &*found;
}

const UnitDataController::UnitUpgradeData* UnitDataController::GetUnitUpgradeDataByID(
    std::string_view id) const {
  const auto found = std::ranges::find(listUnitUpgradeData, id, &UnitUpgradeData::UnitID);
  return found == listUnitUpgradeData.end() ? nullptr : &*found;
}

int UnitDataController::GetCurrentUpgradedStats(std::string_view unitID,
                                                std::string_view statName) const {
  const UnitUpgradeData* levels = GetUnitUpgradeDataByID(unitID);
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
  auto price = static_cast<float>(firstStarRequireUpgrade);
  const int bought = GetCurrentUpgradedStats(unitID, statName);
  for (int i = 0; i < bought; ++i) price = price + price * increaseStarPercentPerUpgrade / 100;
  return static_cast<int>(price);
}

std::optional<UnitDataController::UnitData> UnitDataController::doUpgradeUnitData(
    std::string_view unitID, std::string_view statName) {
  const int current = GetCurrentUpgradedStats(unitID, statName);
  Preferences& prefs = GetEngine().Prefs();
  prefs.SetInt(UpgradeKey(unitID, statName), current + 1);
  prefs.Save();
  // The loaded levels still hold the old one, so this is the price of the level just bought.
  ProtectedPreferences& stats = GetEngine().SecurePrefs();
  stats.SetInt(kStarKey, stats.GetInt(kStarKey, 0) - GetStarRequireUpgrade(unitID, statName));
  stats.Save();
  LoadUnitUpgradeData();
  return GetUnitDataWithUpgradeByID(unitID);
}

std::optional<UnitDataController::UnitData> UnitDataController::GetUnitDataWithUpgradeByID(
    std::string_view unitID) const {
  const UnitData* row = GetUnitDataByID(unitID);
  if (!row) return std::nullopt;
  const UnitUpgradeData* found = GetUnitUpgradeDataByID(unitID);
  const UnitUpgradeData levels = found ? *found : UnitUpgradeData{};
  UnitData fighting = *row;
  fighting.Health =
      Master::IncreaseValues(row->Health, levels.Health, Percent(UnitUpgradeType::Health));
  fighting.Damage =
      Master::IncreaseValues(row->Damage, levels.Damage, Percent(UnitUpgradeType::Damage));
  fighting.Range =
      Master::IncreaseValues(row->Range, levels.Range, Percent(UnitUpgradeType::Range));
  fighting.Critical =
      Master::IncreaseValues(row->Critical, levels.Critical, Percent(UnitUpgradeType::Critical));
  fighting.AttackSpeed = row->AttackSpeed + CalculateAttackSpeedPerUpgrade(row->AttackSpeed) *
                                                static_cast<float>(levels.AttackSpeed);
  return fighting;
}

UnitDataController::UnitData& UnitDataController::GetUnitDataAfterUpgradeInGameplay(
    UnitData& record, int times) const {
  // In battle Health and Damage grow by 0.6 of their permanent percent; the others by all of it.
  constexpr float kInBattleShare = 0.6f;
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
  return increaseValuePercentPerUpgrade.at(statName);
}

float UnitDataController::CalculateAttackSpeedPerUpgrade(float current) const {
  return (maxTimeToShoot * 10 - current) / 10;
}

std::optional<std::vector<UnitDataController::UnitData>> UnitDataController::GetUnlockUnitAtLevel(
    int level) const {
  std::vector<UnitData> unlocked;
  std::ranges::copy_if(listUnitData, std::back_inserter(unlocked),
                       [level](const UnitData& row) { return row.UnlockAtLevel == level; });
  if (unlocked.empty()) return std::nullopt;
  return unlocked;
}

void UnitDataController::CheckUnitUnlock(std::function<void()> actionAfterClose) {
  const auto units = GetUnlockUnitAtLevel(LastLevel() + 1);
  if (!units) {
    RunIfPresent(actionAfterClose);
    return;
  }
  std::string ids;
  for (const UnitData& unit : *units) ids += unit.UnitID + "-";
  UIControllerGameplay* screen = Master::UIGameplay.Get();
  const bool opened =
      screen && screen->ShowDialog(kUnlockDialog, 0.3f, {ids}, nullptr, actionAfterClose,
                                   DialogController::ShowDialogType::FromTop, true, false, true);
  if (opened) return;
  Log::Warning("units " + ids + " unlock, but \"" + kUnlockDialog +
               "\" cannot be shown; going on without it");
  RunIfPresent(actionAfterClose);
}

void UnitDataController::Save(const UnitDataCollection& collection) const {
  const auto file =
      GetEngine().DataDirectory() / "Resources" / "Data" / "Characters" / "UnitData.xml";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << WriteRecordDocument(collection, kRootElement);
  out.close();
  if (!out) {
    Log::Error("could not write " + file.string());
    return;
  }
  Log::Info("Saved XML to " + file.string());
}

}  // namespace lanehold
