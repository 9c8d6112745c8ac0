// Loading a 40-level table: parse, map onto records, renumber, read progress.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/scene/Engine.h"

namespace lanehold {
namespace {

// A campaign-sized table: 40 levels of three waves with four sequences of up to three enemies.
std::string FortyLevelTable() {
  std::string xml = "<?xml version=\"1.0\"?>\n<LevelDataCollection>\n  <Levels>\n";
  for (int level = 1; level <= 40; ++level) {
    xml += "    <Level><LevelIndex>" + std::to_string(level) +
           "</LevelIndex><NumberOfLanes>5</NumberOfLanes><NumberOfPositionsCanBuildUnitInLane>6"
           "</NumberOfPositionsCanBuildUnitInLane><NumberOfUnitsAllowedDead>5"
           "</NumberOfUnitsAllowedDead><InitialGold>200</InitialGold>\n      <Waves>\n";
    for (int wave = 0; wave < 3; ++wave) {
      xml += "        <Wave><Sequences>\n";
      for (int sequence = 0; sequence < 4; ++sequence) {
        xml += "          <Sequence><Time>3.5</Time><Enemies>";
        // Sequences 0 to 3 get 1, 2, 3 and 1 enemies, which makes 7 a wave, 21 a level and 840 in
        // the table.
        for (int enemy = 0; enemy <= sequence % 3; ++enemy) {
          // The modulo keeps the digit after the zero from 1 to 9, so the id stays two characters:
          // level 8 starts at "09" and level 9 wraps to "01". Lanes run from 1 to 5; the third
          // enemy of sequence 2 reaches lane 5.
          xml += "<Enemy><EnemyID>0" + std::to_string(1 + (level + enemy) % 9) +
                 "</EnemyID><Lane>" + std::to_string(1 + (sequence + enemy) % 5) +
                 "</Lane></Enemy>";
        }
        xml += "</Enemies></Sequence>\n";
      }
      xml += "        </Sequences></Wave>\n";
    }
    xml += "      </Waves>\n    </Level>\n";
  }
  return xml + "  </Levels>\n</LevelDataCollection>\n";
}

void BM_LoadFortyLevelTable(benchmark::State& state) {
  const TempFolder folder;
  folder.Write("Data/Levels/LevelData.xml", FortyLevelTable());
  Engine engine({.resourceRoots = {folder.Path(), LANEHOLD_RESOURCE_DIR},
                 .seed = 1,
                 .dataDirectory = folder.Path() / "save"});
  // The component is made once, outside the timing, and each iteration loads into this same
  // object.
  auto& levels = engine.CreateObject("Levels")->AddComponent<LevelDataController>();
  for (auto _ : state) {
    engine.Resources().ClearCache();  // read the file each time, as a fresh start would
    levels.LoadLevelData();
    // Marks the result as used, so the optimiser cannot treat the load's outcome as dead.
    benchmark::DoNotOptimize(levels.totalLevel);
  }
  // Checked after the timed loop, so the check costs nothing there, and a load that yields another
  // count is reported as an error, not as a time.
  if (levels.totalLevel != 40) state.SkipWithError("the table did not load 40 levels");
}
BENCHMARK(BM_LoadFortyLevelTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanehold
