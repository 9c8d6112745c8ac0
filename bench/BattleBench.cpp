// One battle frame with five lanes full of zombies walking, stopping and striking at units in
// front of them: the zombies' per-frame work, their timers, physics contacts and animators.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "battle/EnemyController.h"
#include "battle/GameplayController.h"
#include "battle/LaneController.h"
#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLanes = 5;
constexpr int kZombies = 150;

// Spreads the zombies along their lanes and puts a unit in each lane, so that some of them
// stand and strike while the others walk.
void SpreadTheCrowd(Engine& engine) {
  GameplayController& gameplay = *Master::Gameplay;
  LaneController& lanes = *Master::Lane;
  GameObject& enemies = *gameplay.enemiesRoot;
  for (int i = 0; i < enemies.ChildCount(); ++i) {
    GameObject& zombie = *enemies.Child(i);
    zombie.SetLocalPosition(
        {200.0f + 25.0f * static_cast<float>(i / kLanes), zombie.LocalPosition().y});
  }
  for (int lane = 1; lane <= kLanes; ++lane) {
    GameObject& unit = *engine.CreateObject("Unit", gameplay.unitsRoot.Get());
    unit.SetTag("Unit");
    unit.SetLocalPosition({160, lanes.positionOfLane.at(lane)->LocalPosition().y});
    lanes.SetCharacterAtLane(unit, lane);
  }
}

void BM_BattleFrameWithOneHundredFiftyZombies(benchmark::State& state) {
  const TempFolder folder;
  folder.Write("Data/Levels/LevelData.xml", CrowdedLevel(kZombies));
  folder.Write("Scenes/Battlefield.scene",
               R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
  Engine engine({.resourceRoots = {folder.Path(), LANEHOLD_GENERATED_DIR, LANEHOLD_RESOURCE_DIR},
                 .seed = 1,
                 .dataDirectory = folder.Path() / "save"});
  engine.AddScene("Startup");
  engine.AddScene("Battlefield");
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);  // the battle starts and the wave spawns
  if (!Master::Gameplay || Master::Gameplay->enemiesRoot->ChildCount() != kZombies) {
    state.SkipWithError("the crowd did not spawn");
    return;
  }
  SpreadTheCrowd(engine);
  for (auto _ : state) engine.Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * kZombies);
}
BENCHMARK(BM_BattleFrameWithOneHundredFiftyZombies)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lanehold
