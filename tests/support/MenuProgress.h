#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/save/Preferences.h"
#include "platform/save/ProtectedPreferences.h"

namespace lanehold::test {

// A level table of `count` levels of one zombie, enough for the level map to open them all.
inline std::string LevelTableOfLength(int count) {
  std::string table = "<LevelDataCollection><Levels>";
  for (int i = 0; i < count; ++i) {
    table +=
        "<Level><NumberOfLanes>3</NumberOfLanes>"
        "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
        "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>"
        "<Waves><Wave><Sequences><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
        "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves></Level>";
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

// Marks tutorials as done in the saves of a data folder, as finishing them stores it.
inline void SaveTutorialsDone(const std::filesystem::path& folder,
                              std::initializer_list<int> tutorials) {
  std::filesystem::create_directories(folder);
  Preferences store(folder / "preferences.xml");
  store.Load();
  for (const int tutorial : tutorials)
    store.SetInt("isTutorialDone_" + std::to_string(tutorial), 1);
  store.Save();
}

// Every tutorial done: for runs whose screenshots are about something else than the guidance.
inline void SaveEveryTutorialDone(const std::filesystem::path& folder) {
  SaveTutorialsDone(folder, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

// The same into the saves of a data folder, for a run of the game's program. A player with a
// level won has been through the first battle, so its tutorial is done too.
inline void SaveProgress(const std::filesystem::path& folder, int lastLevel,
                         const std::map<int, int>& stars) {
  std::filesystem::create_directories(folder);
  {
    Preferences store(folder / "preferences.xml");
    store.Load();
    ProtectedPreferences secure(store);
    StoreProgress(secure, lastLevel, stars);
  }
  if (lastLevel >= 1) SaveTutorialsDone(folder, {0});
}

}  // namespace lanehold::test
