/*
 * Reads the level table, checks the rules that span several fields, and keeps the player's stars
 * and highest completed level in the secure preferences. A load works on a local collection and
 * replaces the current table only after every check has passed. ForEachEnemy pairs each enemy
 * record with its XML element, so a failed check can point at the source. Progress only rises
 * through the setters, and a new highest level is also passed on to a quest counter.
 */
#include "data/LevelDataController.h"

#include <utility>

#include "core/Master.h"
#include "data/AuthoringFile.h"
#include "data/QuestDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/data/RequiredTable.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LevelDataController);

namespace {

constexpr const char* kRootElement = "LevelDataCollection";
// The quest whose counter is the highest level completed.
const QuestFeed kHighestLevelQuest{"02"};
// The <Enemy> elements of one <Level>, found as the record reader finds them: the items of the
// first wrapper of each list.
constexpr const char* kEnemiesOfLevel = "Waves[1]/Wave/Sequences[1]/Sequence/Enemies[1]/Enemy";

// Waves, sequences and enemy lists may each be empty in the file, so only the sum over all of them
// tells whether a level spawns anything.
std::size_t EnemyCount(const LevelDataController::LevelData& level) {
  std::size_t count = 0;
  for (const auto& wave : level.ListWaves) {
    for (const auto& sequence : wave.ListSequences) count += sequence.ListEnemyAtSequence.size();
  }
  return count;
}

// Every level brings an enemy (one with nothing to spawn would be won, and paid, the moment it
// starts), and every enemy walks a lane of its own level.
void CheckLevels(const XmlDocument& document,
                 const LevelDataController::LevelDataCollection& collection) {
  // Records stand in element order, so this iterator must advance exactly once per level for the
  // error to name the right element.
  auto levelElement = document.Root().child("Levels").children("Level").begin();
  for (const auto& level : collection.ListLevelData) {
    if (EnemyCount(level) == 0) {
      document.Fail(*levelElement,
                    "expected at least one <Enemy> in the <Waves> of <Level>, found none");
    }
    ++levelElement;
  }
  // The field rule only knows the overall limit of five lanes. An enemy in lane 4 of a three-lane
  // level passes that rule and is caught here.
  LevelDataController::ForEachEnemy(
      document, collection, [&](const auto& level, const auto& enemy, pugi::xml_node element) {
        if (enemy.Lane <= level.NumberOfLanes) return;
        const pugi::xml_node lane = element.child("Lane");
        document.Fail(lane, "expected a lane from 1 to the level's NumberOfLanes " +
                                std::to_string(level.NumberOfLanes) + " in <Lane>, found \"" +
                                lane.child_value() + "\"");
      });
}

}  // namespace

void LevelDataController::Awake() {
  // Unlike the enemy and product tables, this one loads whatever the outcome of the registration.
  Master::RegisterIfEmpty(Tables::LevelData, *this);
  LoadLevelData();
}

void LevelDataController::LoadLevelData() {
  const XmlDocument document =
      LoadRequiredXml(GetEngine().Resources(), kResourcePath, "the level table");
  auto collection = ReadRecordDocument<LevelDataCollection>(document, kRootElement);
  CheckLevels(document, collection);
  // Moving the collection in after CheckLevels keeps the previous levels when a check throws.
  levelDataCollection = std::move(collection);
  auto& levels = levelDataCollection.ListLevelData;
  // The position in the file decides the number: the first level becomes 1, and any LevelIndex
  // read from the file is overwritten.
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].LevelIndex = static_cast<int>(i) + 1;
  totalLevel = static_cast<int>(levels.size());
  // Up to the map's last slot: a table with fewer levels (a mod) leaves the progress as it is.
  lastLevel = GetEngine().SecurePrefs().GetInt(kLastLevelKey, {0, Limits::levels}, 0);
}

const LevelDataController::LevelData* LevelDataController::GetLevelDataByIndex(
    int levelIndex) const {
  const auto& levels = levelDataCollection.ListLevelData;
  // The test comes before the cast to an unsigned type, where 0 - 1 would wrap to a huge index.
  // With 40 levels, 40 gives element 39, while 0 and 41 give nullptr.
  if (levelIndex < 1 || levelIndex > static_cast<int>(levels.size())) {
    Log::Error("level index " + std::to_string(levelIndex) + " out of range 1.." +
               std::to_string(levels.size()));
    return nullptr;
  }
  return &levels[static_cast<std::size_t>(levelIndex) - 1];
}

int LevelDataController::GetStarAtLevel(int level) const {
  return GetEngine().SecurePrefs().GetInt(StarKey(level), {0, kMaxStars}, 0);
}

void LevelDataController::SetStarAtLevel(int level, int star) {
  // An equal result is dropped too, so a replay that does not beat the best causes no save.
  if (star <= GetStarAtLevel(level)) return;
  auto& prefs = GetEngine().SecurePrefs();
  prefs.SetInt(StarKey(level), star);
  prefs.Save();
}

void LevelDataController::SetLastLevel(int level) {
  if (level <= lastLevel) return;
  lastLevel = level;
  auto& prefs = GetEngine().SecurePrefs();
  prefs.SetInt(kLastLevelKey, lastLevel);
  prefs.Save();
  // The quest table is optional here. The counter is set, not added to, so completing level 7
  // makes it 7.
  if (QuestDataController* quests = QuestDataController::Registered()) {
    quests->SetProgressValue(kHighestLevelQuest.ID(), lastLevel);
  }
}

int LevelDataController::GetTotalStarAtLevelsGot() const {
  int total = 0;
  // Stars stored for a level above lastLevel are not counted. With lastLevel 3 and stars 3, 2 and
  // 1 the total is 6.
  for (int level = 1; level <= lastLevel; ++level) total += GetStarAtLevel(level);
  return total;
}

void LevelDataController::ForEachEnemy(const XmlDocument& document,
                                       const LevelDataCollection& collection,
                                       const EnemyVisit& visit) {
  auto levelElement = document.Root().child("Levels").children("Level").begin();
  for (const auto& level : collection.ListLevelData) {
    // The query is relative to one level, so the index restarts at 0 for each. It matches the
    // loops below only if the collection was read from this document and not changed since:
    // sequences of 2 and 3 enemies take elements 0 to 1 and 2 to 4.
    const pugi::xpath_node_set enemyElements = (levelElement++)->select_nodes(kEnemiesOfLevel);
    std::size_t next = 0;
    for (const auto& wave : level.ListWaves) {
      for (const auto& sequence : wave.ListSequences) {
        for (const auto& enemy : sequence.ListEnemyAtSequence) {
          visit(level, enemy, enemyElements[next++].node());
        }
      }
    }
  }
}

void LevelDataController::Save(const LevelDataCollection& collection) const {
  SaveAuthoringTable(GetEngine(), "Data/Levels/LevelData.xml",
                     WriteRecordDocument(collection, kRootElement));
}

}  // namespace lanehold
