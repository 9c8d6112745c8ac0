// A battle in full swing: five lanes of seven units, every kind among them, firing at 200
// zombies that walk up and strike at them, bullets in flight, on the battle screen with its
// backdrop and HUD. The units reach across their lane and never run dry, the zombies neither
// die nor hurt, so every frame looks alike. BM_UnitsBattleFrame is the logic alone, headless;
// BM_UnitsBattleDrawn draws the same battle in a real window with the accelerated renderer
// (OpenGL on llvmpipe under Xvfb) and the software one, the logic of each frame left out of the
// timing. The drawing needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"`.
#include <benchmark/benchmark.h>

#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "battle/bullets/BulletController.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/units/UnitController.h"
#include "core/Master.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/system/BuildSettings.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLanes = 5;
constexpr int kUnitsInALane = 7;
constexpr int kZombies = 200;
constexpr int kKinds = 8;

std::string ShippedTable(const std::string& path) {
  std::ifstream in(std::string(LANEHOLD_RESOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string WithEvery(const std::string& text, const std::string& element,
                      const std::string& value) {
  return std::regex_replace(text, std::regex("<" + element + ">[^<]*</" + element + ">"),
                            "<" + element + ">" + value + "</" + element + ">");
}

// The battle screen of the crowded level, its units placed, run until bullets fly everywhere.
class FullBattle {
 public:
  FullBattle() {
    folder_.Write("Data/Levels/LevelData.xml", CrowdedLevel(kZombies, kUnitsInALane));
    folder_.Write("Data/Characters/UnitData.xml",
                  WithEvery(WithEvery(ShippedTable("Data/Characters/UnitData.xml"), "Range", "300"),
                            "NumberOfAmmoToReload", "-1"));
    folder_.Write(
        "Data/Characters/EnemyData.xml",
        WithEvery(WithEvery(ShippedTable("Data/Characters/EnemyData.xml"), "Health", "10000"),
                  "Damage", "0"));
    engine_.emplace(EngineSettings{
        .resourceRoots = {folder_.Path(), LANEHOLD_GENERATED_DIR, LANEHOLD_RESOURCE_DIR},
        .seed = 1,
        .dataDirectory = folder_.Path() / "save"});
    engine_->AddScene("Startup");
    engine_->AddScene("Play");
    // The level title crosses the screen before the battle starts and the wave spawns.
    for (int i = 0; i < 600 && !Spawned(); ++i) engine_->Frame(kFrame);
    if (!Spawned()) return;
    SpreadTheZombies();
    if (!PlaceTheUnits()) return;
    for (int i = 0; i < 300; ++i) engine_->Frame(kFrame);
    ready_ = Fighting() == kLanes * kUnitsInALane;
  }

  Engine& Get() { return *engine_; }
  // Whether every unit stands and the crowd is whole.
  bool Ready() const { return ready_; }

  // Shots fired so far by all the units.
  int Shots() const {
    int shots = 0;
    for (const auto& unit : Battle::Gameplay->unitsRoot->Children()) {
      if (const auto* controller = unit->GetComponent<UnitController>())
        shots += controller->status.CurrentShoot;
    }
    return shots;
  }
  int BulletsInFlight() const {
    int bullets = 0;
    for (const auto& child : Battle::Gameplay->gameplayRoot->Children()) {
      bullets += child->GetComponent<BulletController>() != nullptr;
    }
    return bullets;
  }

 private:
  bool Spawned() const {
    return Master::isGameStart && Battle::Gameplay &&
           Battle::Gameplay->enemiesRoot->ChildCount() == kZombies;
  }

  // Along their lanes from the middle of the screen to its right edge.
  void SpreadTheZombies() {
    GameObject& enemies = *Battle::Gameplay->enemiesRoot;
    for (int i = 0; i < enemies.ChildCount(); ++i) {
      GameObject& zombie = *enemies.Child(i);
      zombie.SetLocalPosition(
          {500.0f + 15.0f * static_cast<float>(i / kLanes), zombie.LocalPosition().y});
    }
  }

  // A unit on every position, the kinds taking turns, placed as a card places them once their
  // first frame has run.
  bool PlaceTheUnits() {
    GameplayController& gameplay = *Battle::Gameplay;
    LaneController& lanes = *Battle::Lane;
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> placed;
    for (int lane = 1; lane <= kLanes; ++lane) {
      GameObject& row = *lanes.positionOfLane.at(lane);
      for (int index = 0; index < kUnitsInALane; ++index) {
        const std::string id = "0" + std::to_string(1 + (lane + index) % kKinds);
        const auto blueprint = Master::GetUnitPrefabByID(id);
        if (!blueprint) return false;
        placed.emplace_back(engine_->Instantiate(*blueprint, gameplay.unitsRoot.Get()),
                            row.Child(index)->SelfRef());
      }
    }
    engine_->Frame(kFrame);
    for (const auto& [unit, position] : placed) {
      const int lane = LaneController::LaneOfPosition(*position);
      unit->SetPosition(position->Position());
      lanes.SetUnitAtPosition(*position, *unit);
      lanes.SetCharacterAtLane(*unit, lane);
      auto* controller = unit->GetComponent<UnitController>();
      if (!controller) return false;
      controller->status.CurrentLane = lane;
      controller->SetActive(true);
    }
    return true;
  }

  int Fighting() const {
    int fighting = 0;
    for (const auto& unit : Battle::Gameplay->unitsRoot->Children()) {
      const auto* controller = unit->GetComponent<UnitController>();
      fighting += controller && controller->status.IsActive && controller->status.CurrentShoot > 0;
    }
    return Battle::Gameplay->enemiesRoot->ChildCount() == kZombies ? fighting : 0;
  }

  TempFolder folder_;
  std::optional<Engine> engine_;
  bool ready_ = false;
};

void BM_UnitsBattleFrame(benchmark::State& state) {
  FullBattle battle;
  if (!battle.Ready()) {
    state.SkipWithError("the battle did not get going");
    return;
  }
  const int shotsBefore = battle.Shots();
  for (auto _ : state) battle.Get().Frame(kFrame);
  state.counters["shots_per_s"] =
      static_cast<double>(battle.Shots() - shotsBefore) / (state.iterations() * kFrame);
  state.counters["bullets"] = battle.BulletsInFlight();
}
// 600 frames are ten seconds of the battle.
BENCHMARK(BM_UnitsBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

struct Window {
  Window(RendererKind kind, Engine& engine)
      : window(SettingsFor(kind)),
        renderer(window, engine.Resources(),
                 FontFiles{engine.Settings().FontPath, engine.Settings().FontBoldPath}) {}

  static WindowSettings SettingsFor(RendererKind kind) {
    WindowSettings settings;
    settings.vsync = false;
    settings.renderer = kind;
    return settings;
  }

  void Draw(Engine& engine) {
    renderer.Draw(BuildRenderList(engine));
    window.Present();
  }

  SdlWindow window;
  SdlRenderer renderer;
};

void BM_UnitsBattleDrawn(benchmark::State& state) {
  FullBattle battle;
  if (!battle.Ready()) {
    state.SkipWithError("the battle did not get going");
    return;
  }
  const auto kind = state.range(0) == 0 ? RendererKind::Accelerated : RendererKind::Software;
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(kind, battle.Get());
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  if (kind == RendererKind::Accelerated && window->window.IsSoftware()) {
    state.SkipWithError("no accelerated renderer here");
    return;
  }
  state.SetLabel(window->window.RendererName());
  window->Draw(battle.Get());  // every picture rasterised and every label rendered once
  for (auto _ : state) {
    state.PauseTiming();
    battle.Get().Frame(kFrame);
    state.ResumeTiming();
    window->Draw(battle.Get());
  }
  state.counters["bullets"] = battle.BulletsInFlight();
  state.counters["draws"] = static_cast<double>(BuildRenderList(battle.Get()).commands.size());
}
BENCHMARK(BM_UnitsBattleDrawn)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("software")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
}  // namespace lanehold
