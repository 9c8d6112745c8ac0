// The frames in which a whole sequence of zombies appears: the one that makes them (templates
// copied, components awake) and the next (their first Start, bodies in the physics world, the
// first contacts). The level table caps a sequence's size by what these frames carry, so the
// largest it takes is the last size measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60;

double FrameSeconds(Engine& engine) {
  const auto start = std::chrono::steady_clock::now();
  engine.Frame(kFrame);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reports the longer of the two frames.
void BM_FramesThatSpawnASequence(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  const TempFolder folder;
  folder.Write("Data/Levels/LevelData.xml", CrowdedLevel(zombies));
  folder.Write("Scenes/Battlefield.scene",
               R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
  for (auto _ : state) {
    Engine engine({.resourceRoots = {folder.Path(), LANEHOLD_GENERATED_DIR, LANEHOLD_RESOURCE_DIR},
                   .seed = 1,
                   .dataDirectory = folder.Path() / "save"});
    engine.AddScene("Startup");
    engine.AddScene("Battlefield");
    engine.Frame(kFrame);  // the battle starts; the sequence is due on the next frame
    const double spawning = FrameSeconds(engine);
    const double starting = FrameSeconds(engine);
    state.SetIterationTime(std::max(spawning, starting));
    if (!Battle::Gameplay || Battle::Gameplay->enemiesRoot->ChildCount() != zombies) {
      state.SkipWithError("the sequence did not spawn");
      return;
    }
  }
}
BENCHMARK(BM_FramesThatSpawnASequence)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace lanehold
