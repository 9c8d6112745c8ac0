#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/save/Preferences.h"
#include "platform/save/ProtectedPreferences.h"

namespace lanehold::test {

// A level table of `count` levels without waves, enough for the level map to open them all.
inline std::string LevelTableOfLength(int count) {
  std::string table = "<LevelDataCollection><Levels>";
  for (int i = 0; i < count; ++i) {
    table +=
        "<Level><NumberOfLanes>3</NumberOfLanes>"
        "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
        "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>"
        "</Level>";
  }
  return table + "</Levels></LevelDataCollection>";
}

// Stores the levels completed and the stars earned in them (the rest earned none), as the
// results screen stores them.
inline void StoreProgress(ProtectedPreferences& secure, int lastLevel,
                          const std::map<int, int>& stars) {
  secure.SetInt("LastLevel", lastLevel);
  for (const auto& [level, earned] : stars) {
    secure.SetInt("StarAtLevel_" + std::to_string(level), earned);
  }
  secure.Save();
}

// The same into the saves of a data folder, for a run of the game's program.
inline void SaveProgress(const std::filesystem::path& folder, int lastLevel,
                         const std::map<int, int>& stars) {
  std::filesystem::create_directories(folder);
  Preferences store(folder / "preferences.xml");
  ProtectedPreferences secure(store);
  StoreProgress(secure, lastLevel, stars);
}

}  // namespace lanehold::test
