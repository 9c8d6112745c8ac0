// Battle frames with five lanes full of zombies: walking, stopping and striking at units in
// front of them, or only walking in growing crowds. Logic only: the zombies' per-frame work,
// their timers, physics contacts and animators, no drawing.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchSupport.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLanes = 5;
constexpr int kZombies = 150;

// A battle on the crowded level, run until its wave has spawned.
class CrowdedBattle {
 public:
  explicit CrowdedBattle(int zombies) {
    folder_.Write("Data/Levels/LevelData.xml", CrowdedLevel(zombies));
    folder_.Write("Scenes/Battlefield.scene",
                  R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
    engine_.emplace(EngineSettings{
        .resourceRoots = {folder_.Path(), LANEHOLD_GENERATED_DIR, LANEHOLD_RESOURCE_DIR},
        .seed = 1,
        .dataDirectory = folder_.Path() / "save"});
    engine_->AddScene("Startup");
    engine_->AddScene("Battlefield");
    // The battle starts, then the wave's sequences come a frame apart.
    for (int i = 0; i < 60 && !AllHere(zombies); ++i) engine_->Frame(kFrame);
    spawned_ = AllHere(zombies);
  }

  Engine& Get() { return *engine_; }
  bool Spawned() const { return spawned_; }

 private:
  static bool AllHere(int zombies) {
    return Battle::Gameplay && Battle::Gameplay->enemiesRoot->ChildCount() == zombies;
  }

  TempFolder folder_;
  std::optional<Engine> engine_;
  bool spawned_ = false;
};

// Spreads the zombies along their lanes and puts a unit in each lane, so that some of them
// stand and strike while the others walk.
void SpreadTheCrowd(Engine& engine) {
  GameplayController& gameplay = *Battle::Gameplay;
  LaneController& lanes = *Battle::Lane;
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
  CrowdedBattle battle(kZombies);
  if (!battle.Spawned()) {
    state.SkipWithError("the crowd did not spawn");
    return;
  }
  SpreadTheCrowd(battle.Get());
  for (auto _ : state) battle.Get().Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * kZombies);
}
BENCHMARK(BM_BattleFrameWithOneHundredFiftyZombies)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The crowd as the wave brings it, a frame a sequence: every zombie of a lane spawned at the same
// point, walking on top of one another with nothing in their way. The cost per zombie should not
// grow with the crowd.
void BM_BattleFrameWithWalkingZombies(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  CrowdedBattle battle(zombies);
  if (!battle.Spawned()) {
    state.SkipWithError("the crowd did not spawn");
    return;
  }
  for (auto _ : state) battle.Get().Frame(kFrame);
  state.SetItemsProcessed(state.iterations() * zombies);
}
// 300 frames are five seconds: nobody reaches the left edge.
BENCHMARK(BM_BattleFrameWithWalkingZombies)
    ->ArgName("zombies")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace lanehold
