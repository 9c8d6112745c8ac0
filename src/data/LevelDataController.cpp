#include "data/LevelDataController.h"

#include <fstream>

#include "core/Master.h"
#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlRecord.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LevelDataController);

namespace {

constexpr const char* kRootElement = "LevelDataCollection";

}  // namespace

void LevelDataController::Awake() {
  Master::RegisterIfEmpty(Master::LevelData, *this);
  LoadLevelData();
}

void LevelDataController::LoadLevelData() {
  auto& resources = GetEngine().Resources();
  const auto text = resources.LoadText(kResourcePath);
  if (!text) {
    throw DataError(std::string(kResourcePath) + ".xml", 0,
                    "expected the level table in the resources");
  }
  const auto file = resources.Find(kResourcePath, {".xml", ".txt"});
  const auto document = XmlDocument::Parse(*text, file->string());
  levelDataCollection = ReadRecordDocument<LevelDataCollection>(document, kRootElement);
  auto& levels = levelDataCollection.ListLevelData;
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i].LevelIndex = static_cast<int>(i) + 1;
  lastLevel = GetEngine().SecurePrefs().GetInt(kLastLevelKey, 0);
  totalLevel = static_cast<int>(levels.size());
}

const LevelDataController::LevelData* LevelDataController::GetLevelDataByIndex(
    int levelIndex) const {
  const auto& levels = levelDataCollection.ListLevelData;
  if (levelIndex < 1 || levelIndex > static_cast<int>(levels.size())) {
    Log::Error("level index " + std::to_string(levelIndex) + " out of range 1.." +
               std::to_string(levels.size()));
    return nullptr;
  }
  return &levels[static_cast<std::size_t>(levelIndex) - 1];
}

int LevelDataController::GetStarAtLevel(int level) const {
  return GetEngine().SecurePrefs().GetInt(StarKey(level), 0);
}

void LevelDataController::SetStarAtLevel(int level, int star) {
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
  // The quest table takes the new highest level as the progress of quest "02" once it exists.
}

int LevelDataController::GetTotalStarAtLevelsGot() const {
  int total = 0;
  for (int level = 1; level <= lastLevel; ++level) total += GetStarAtLevel(level);
  return total;
}

void LevelDataController::Save(const LevelDataCollection& collection) const {
  const auto file = GetEngine().DataDirectory() / "Resources" / "Data" / "Levels" / "LevelData.xml";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << WriteRecordDocument(collection, kRootElement);
  if (!out) {
    Log::Error("could not write " + file.string());
    return;
  }
  Log::Info("Saved XML to " + file.string());
}

}  // namespace lanehold
