#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/LevelDataController.h"

namespace lanehold {

// A folder of its own under the temporary directory, removed afterwards.
class TempFolder {
 public:
  TempFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("lanehold-bench-" + std::to_string(std::random_device()()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& relative, const std::string& content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
  }

 private:
  std::filesystem::path path_;
};

// A level table of one level with five lanes of `positions` build positions whose only wave
// brings `zombies` of the first kind spread over the lanes, all at once: in sequences as large
// as the table takes, each due as soon as the one before it has come.
inline std::string CrowdedLevel(int zombies, int positions = 6) {
  constexpr int kLargestSequence = LevelDataController::Limits::enemiesInSequence;
  std::string sequences;
  for (int first = 0; first < zombies; first += kLargestSequence) {
    std::string enemies;
    for (int i = first; i < std::min(zombies, first + kLargestSequence); ++i) {
      enemies +=
          "<Enemy><EnemyID>01</EnemyID><Lane>" + std::to_string(1 + i % 5) + "</Lane></Enemy>";
    }
    sequences += "<Sequence><Time>0</Time><Enemies>" + enemies + "</Enemies></Sequence>";
  }
  return "<LevelDataCollection><Levels><Level><NumberOfLanes>5</NumberOfLanes>"
         "<NumberOfPositionsCanBuildUnitInLane>" +
         std::to_string(positions) +
         "</NumberOfPositionsCanBuildUnitInLane>"
         "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>100</InitialGold>"
         "<Waves><Wave><Sequences>" +
         sequences + "</Sequences></Wave></Waves></Level></Levels></LevelDataCollection>";
}

}  // namespace lanehold
