/*
 * Loads the table of enemy kinds and serves its rows by id, either as stored or as copies scaled
 * to the current level. Scaling leaves the table alone: UpgradeEnemy fills a new record, and the
 * by-level lookup takes its step count from the level table. The met flags live apart from the
 * rows, in the secure preferences, under a key built from the id. Stat comparisons use the
 * unscaled rows, so the table must be loaded before they or the lookups give results.
 */
#include "data/EnemyDataController.h"

#include <algorithm>

#include "core/Master.h"
#include "data/AuthoringFile.h"
#include "data/LevelDataController.h"
#include "data/TableRows.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(EnemyDataController);

namespace {

constexpr const char* kRootElement = "EnemyDataCollection";

// The table as the serializer writes it, schema namespaces on the root included.
std::string EnemyTableText(const EnemyDataController::EnemyDataCollection& collection) {
  // The document is built by hand here because the root needs two namespace attributes besides the
  // records.
  pugi::xml_document document;
  pugi::xml_node root = AppendRootElement(document, kRootElement);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  XmlRecordWriter::Write(root, collection);
  return XmlText(document);
}

}  // namespace

// Each entry must parse as an integer before its range is tested. With a limit of 10, "3,5"
// passes, while "3,11" and "3,x" fail.
bool EnemyDataController::CoinDropRule::Allows(const std::string& coinDrop) const {
  return std::ranges::all_of(SplitList(coinDrop, ','), [](const std::string& entry) {
    const auto coins = ParseInt(entry);
    return coins && *coins >= 0 && *coins <= Limits::coinsDropped;
  });
}

std::string EnemyDataController::CoinDropRule::Expected() const {
  return "nothing or a comma list of whole numbers from 0 to " +
         std::to_string(Limits::coinsDropped);
}

void EnemyDataController::Awake() {
  // When registration reports false, Awake leaves the table unread.
  if (!RegisterTableOrLeave(Tables::EnemyData, *this)) return;
  LoadEnemyData();
}

void EnemyDataController::LoadEnemyData() {
  ReloadTable(GetEngine(), enemyDataCollection, kResourcePath, kRootElement, "the enemy table");
}

const EnemyDataController::EnemyData* EnemyDataController::GetEnemyDataByID(
    std::string_view id) const {
  // The pointer leads into the table's own vector, so do not keep it across a LoadEnemyData.
  return FindRow(listEnemyData, id, &EnemyData::EnemyID);
}

EnemyDataController::EnemyData EnemyDataController::UpgradeEnemy(std::string_view enemyID,
                                                                 int times) const {
  const EnemyData* row = GetEnemyDataByID(enemyID);
  if (!row) {
    Log::Error("no enemy kind \"" + std::string(enemyID) + "\" in " + kResourcePath + ".xml");
    return {};
  }
  EnemyData scaled;
  scaled.EnemyID = row->EnemyID;
  scaled.EnemyName = row->EnemyName;
  scaled.Health = Master::IncreaseValues(row->Health, times, IncreaseStatsPerLevel::health);
  scaled.Damage = Master::IncreaseValues(row->Damage, times, IncreaseStatsPerLevel::damage);
  scaled.MoveSpeed =
      Master::IncreaseValues(row->MoveSpeed, times, IncreaseStatsPerLevel::moveSpeed);
  scaled.AttackSpeed =
      Master::IncreaseValues(row->AttackSpeed, times, IncreaseStatsPerLevel::attackSpeed);
  // Range and CoinDrop are copied as they stand; only the four stats above grow with the level.
  scaled.Range = row->Range;
  scaled.CoinDrop = row->CoinDrop;
  return scaled;
}

EnemyDataController::EnemyData EnemyDataController::GetEnemyDataWithUpgradeByID(
    std::string_view id) const {
  if (!Tables::LevelData) {
    Log::Error("no level table registered; enemy \"" + std::string(id) + "\" fights at level 1");
    return UpgradeEnemy(id, 0);
  }
  // Levels count from 1 and steps from 0: level 1 gives 0 steps, level 5 gives 4.
  return UpgradeEnemy(id, Tables::LevelData->currentLevel - 1);
}

bool EnemyDataController::IsEnemyUnlock(std::string_view enemyID) const {
  // 1 once met; anything else is no value the game writes.
  return GetEngine().SecurePrefs().GetInt(UnlockKey(enemyID), {0, 1}, 0) != 0;
}

void EnemyDataController::UnlockEnemy(std::string_view enemyID) {
  auto& prefs = GetEngine().SecurePrefs();
  prefs.SetInt(UnlockKey(enemyID), 1);
  prefs.Save();
}

bool EnemyDataController::CheckAndUnlockEnemy(std::string_view enemyID) {
  // Testing first keeps later meetings from writing and saving the preferences again.
  if (IsEnemyUnlock(enemyID)) return false;
  UnlockEnemy(enemyID);
  return true;
}

float EnemyDataController::StatOf(const EnemyData& row, StatsType statsType) {
  switch (statsType) {
    case StatsType::Health:
      return row.Health;
    case StatsType::Damage:
      return row.Damage;
    case StatsType::MoveSpeed:
      return row.MoveSpeed;
    case StatsType::AttackSpeed:
      return row.AttackSpeed;
    case StatsType::Range:
      break;
  }
  // The information dialog compares only the four fighting stats; reach is not ranked.
  return 0;
}

float EnemyDataController::GetBiggestValueStats(StatsType statsType) const {
  // max_element returns the end iterator for an empty list, and dereferencing that below would be
  // undefined.
  if (listEnemyData.empty()) {
    Log::Error(std::string("the enemy table ") + kResourcePath + ".xml has no rows to compare");
    return 0;
  }
  const auto byStat = [statsType](const EnemyData& row) { return StatOf(row, statsType); };
  return byStat(*std::ranges::max_element(listEnemyData, {}, byStat));
}

float EnemyDataController::CalcPercentStatsValue(StatsType statsType, float value) const {
  const float biggest = GetBiggestValueStats(statsType);
  // Guards the division. The result is not capped: with a largest value of 200, 50 gives 25 and
  // 300 gives 150.
  if (biggest == 0) return 0;
  return value / biggest * 100;
}

void EnemyDataController::Save(const EnemyDataCollection& collection) const {
  // Only the file is written; the loaded table stays as it was until the next load.
  SaveAuthoringTable(GetEngine(), "Data/Characters/EnemyData.xml", EnemyTableText(collection));
}

}  // namespace lanehold
