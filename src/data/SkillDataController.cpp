/*
 * Turns the skill table and the player's bought levels into the values a battle uses. A load reads
 * and checks the XML, picks the rows within reach of the last completed level, reads the stored
 * levels and then computes the effect values; each stage uses results of earlier ones. The table's
 * own effect values stay apart from the upgraded ones, so a load can be repeated. Buying a level
 * writes to the preferences, charges the purse and loads everything again. Prices, unlocks and
 * lookups work on what was loaded last.
 */
#include "data/SkillDataController.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/Master.h"
#include "data/TableRows.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(SkillDataController);

namespace {

constexpr const char* kRootElement = "SkillDataCollection";
// The in-play screen's dialog that announces newly unlocked skills.
constexpr const char* kUnlockDialog = "NewSkillUnlockDialog";
// The kind records are filled by position, so the rows come in the order of their ids.
constexpr std::array<const char*, SkillDataController::Limits::skills> kSkillIDs = {"01", "02",
                                                                                    "03"};

// Walks the same <Skill> elements as the collection's list, so index i here and in ListSkillsData
// is the same row. That lets a record be traced back to its element for an error message.
std::vector<pugi::xml_node> RowElements(const XmlDocument& document) {
  std::vector<pugi::xml_node> rows;
  for (const pugi::xml_node row : document.Root().child("Skills").children("Skill")) {
    rows.push_back(row);
  }
  return rows;
}

void CheckIds(const XmlDocument& document, const std::vector<pugi::xml_node>& rows,
              const std::vector<SkillDataController::SkillData>& skills) {
  // The index stays within kSkillIDs because the collection's mapping accepts exactly
  // Limits::skills rows.
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (skills[i].SkillID == kSkillIDs[i]) continue;
    // SkillID is not a required field, so a row may lack the element; the error then points at the
    // row itself.
    const pugi::xml_node id = rows[i].child("SkillID");
    document.Fail(id ? id : rows[i], "expected the skill id \"" + std::string(kSkillIDs[i]) +
                                         "\" in row " + std::to_string(i + 1) +
                                         " (the rows are \"01\", \"02\", \"03\" in that order), "
                                         "found \"" +
                                         skills[i].SkillID + "\"");
  }
}

// The row's name, cooldown and unlock level, keeping the record's effect values.
void CopyRow(SkillDataController::SkillData& record, const SkillDataController::SkillData& row) {
  record.SkillID = row.SkillID;
  record.SkillName = row.SkillName;
  record.TimeCountdown = row.TimeCountdown;
  record.UnlockAtLevel = row.UnlockAtLevel;
}

}  // namespace

void SkillDataController::DescribeFields(FieldList<SkillDataController>& fields) {
  fields.Add("increasePercentPerUpgrade", &SkillDataController::increasePercentPerUpgrade)
      .Add("firstGemRequireUpgrade", &SkillDataController::firstGemRequireUpgrade)
      .Add("increasePercentGemPerUpgrade", &SkillDataController::increasePercentGemPerUpgrade);
}

void SkillDataController::Awake() {
  // On false this object has already been destroyed in favour of the registered table, so nothing
  // of it may be touched after the call.
  if (!RegisterTableOrLeave(Tables::SkillData, *this)) return;
  // Loaded on creation like the other tables, so the first frame of any scene finds it ready.
  LoadAllSkillData();
}

void SkillDataController::LoadSkillData() {
  const XmlDocument document =
      LoadRequiredXml(GetEngine().Resources(), kResourcePath, "the skill table");
  // The row list and its ids are checked before a member is assigned, so a failure in either
  // leaves the loaded table as it was.
  auto collection = ReadRecordDocument<SkillDataCollection>(document, kRootElement);
  const std::vector<pugi::xml_node> rows = RowElements(document);
  CheckIds(document, rows, collection.ListSkillsData);
  // Each row is read a second time as its own kind, which adds the effect fields. An effect
  // element left out keeps the record type's initial value, such as 30 for the first skill's
  // Damage.
  base_01_ = ReadRecord<Skill_01_Data>(document, rows[0]);
  base_02_ = ReadRecord<Skill_02_Data>(document, rows[1]);
  base_03_ = ReadRecord<Skill_03_Data>(document, rows[2]);
  // listSkillsData refers to the vector inside this member, so the lines below already see the new
  // rows. Pointers obtained earlier from GetSkillDataByID do not survive this assignment.
  skillDataCollection = std::move(collection);
  totalSkill = static_cast<int>(listSkillsData.size());
  CopyRow(skill_01_data, listSkillsData[0]);
  CopyRow(skill_02_data, listSkillsData[1]);
  CopyRow(skill_03_data, listSkillsData[2]);
}

int SkillDataController::LastLevel() const {
  // Without a level table the answer is 0, so the first level still counts as reachable.
  return Tables::LevelData ? Tables::LevelData->lastLevel : 0;
}

void SkillDataController::LoadSkillsAvaiable() {
  // The level after the last completed one is playable: with lastLevel 4, rows with UnlockAtLevel
  // up to 5 are listed.
  listSkillsAvaiable = RowsUnlockedBy(listSkillsData, LastLevel() + 1);
}

void SkillDataController::LoadUpgradeSkill() {
  const ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  // Emptied first so that the map holds the ids of the current rows and no others; doUpgradeSkill
  // takes a missing key to mean that the skill has no row.
  listUpgradeSkill.clear();
  for (const SkillData& row : listSkillsData) {
    listUpgradeSkill[row.SkillID] = prefs.GetInt(UpgradeKey(row.SkillID), {0, kMaxUpgradeLevel}, 0);
  }
}

int SkillDataController::LevelOf(std::string_view id) const {
  const auto found = listUpgradeSkill.find(id);
  return found == listUpgradeSkill.end() ? 0 : found->second;
}

void SkillDataController::SetSkillWithUpgrade() {
  const int blast = LevelOf(kSkillIDs[0]);
  const int freeze = LevelOf(kSkillIDs[1]);
  const int strike = LevelOf(kSkillIDs[2]);
  // Computed from the base records, not from the current values, so repeated loads do not
  // compound. A base Damage of 40 at level 2 and 20 per cent is 57.6 on every load; starting from
  // the upgraded value, a second load would give 82.9.
  skill_01_data.Damage = GetValueWithUpgrade(base_01_.Damage, blast);
  skill_02_data.FreezeTime = GetValueWithUpgrade(base_02_.FreezeTime, freeze);
  skill_02_data.Raridus = GetValueWithUpgrade(base_02_.Raridus, freeze);
  skill_03_data.Damage = GetValueWithUpgrade(base_03_.Damage, strike);
  skill_03_data.Range = GetValueWithUpgrade(base_03_.Range, strike);
}

void SkillDataController::LoadAllSkillData() {
  LoadSkillData();
  LoadSkillsAvaiable();
  LoadUpgradeSkill();
  SetSkillWithUpgrade();
}

const SkillDataController::SkillData* SkillDataController::GetSkillDataByID(
    std::string_view id) const {
  return FindRow(listSkillsData, id, &SkillData::SkillID);
}

int SkillDataController::GetUpgradeSkillByID(std::string_view id) const {
  // Tested separately because LevelOf gives 0 both for an unknown id and for a skill without
  // upgrades.
  if (!listUpgradeSkill.contains(id)) {
    Log::Error("no skill \"" + std::string(id) + "\" in " + kResourcePath + ".xml; level 0");
  }
  return LevelOf(id);
}

float SkillDataController::GetValueWithUpgrade(float value, int level) const {
  // Scaling by ten around the rounding keeps one decimal: 30 at level 3 and 20 per cent is 51.84,
  // then 518.4, 518 and 51.8. Level 0 is rounded too, so a table value of 2.25 becomes 2.2.
  return std::nearbyint(Master::Compound(value, level, increasePercentPerUpgrade) * 10) / 10;
}

int SkillDataController::GetGemRequireUpgrade(std::string_view id) const {
  const int bought = GetUpgradeSkillByID(id);
  // The cast drops the fraction: with 20 gems and 90 per cent, two levels bought give 72.2, so the
  // price is 72.
  return static_cast<int>(Master::Compound(static_cast<float>(firstGemRequireUpgrade), bought,
                                           increasePercentGemPerUpgrade));
}

void SkillDataController::ChargeGems(int gems) {
  Purse* purse = Tables::PlayerPurse.Get();
  // The new level is already saved when this runs, so without a purse the upgrade stands and the
  // log records the unpaid amount.
  if (!purse) {
    Log::Error("no stats controller: a skill upgrade's " + std::to_string(gems) +
               " gems are not charged");
    return;
  }
  purse->PayGems(gems);
}

void SkillDataController::doUpgradeSkill(std::string_view id) {
  if (!listUpgradeSkill.contains(id)) {
    Log::Error("cannot upgrade skill \"" + std::string(id) + "\": it has no row in " +
               kResourcePath + ".xml");
    return;
  }
  ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  prefs.SetInt(UpgradeKey(id), LevelOf(id) + 1);
  prefs.Save();
  // The loaded levels still hold the old one, so this is the price of the level just bought.
  ChargeGems(GetGemRequireUpgrade(id));
  // Has to follow the charge. For a first upgrade the loaded level is still 0 and the price 20;
  // reloading earlier would make it 38.
  LoadAllSkillData();
}

std::optional<std::vector<SkillDataController::SkillData>>
SkillDataController::GetUnlockSkillAtLevel(int level) const {
  return RowsUnlockingAt(listSkillsData, level);
}

// The action runs once on the paths handled here: at once when nothing unlocks or the dialog fails
// to open, otherwise it is left to the dialog.
void SkillDataController::CheckSkillUnlock(std::function<void()> actionAfterClose) {
  const auto skills = GetUnlockSkillAtLevel(LastLevel() + 1);
  if (!skills) {
    if (actionAfterClose) actionAfterClose();
    return;
  }
  std::string ids;
  // Each id is followed by a dash, the last one included: "02" and "03" give "02-03-".
  for (const SkillData& skill : *skills) ids += skill.SkillID + "-";
  const std::string dialog = kUnlockDialog;
  UnlockAnnouncer* announcer = Tables::Announcer.Get();
  const bool opened = announcer && announcer->AnnounceUnlocked(dialog, ids, actionAfterClose);
  if (opened) return;
  Log::Warning("skills " + ids + " unlock, but \"" + dialog +
               "\" cannot be shown; going on without it");
  if (actionAfterClose) actionAfterClose();
}

}  // namespace lanehold
