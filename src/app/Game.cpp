#include "app/Game.h"

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/DataError.h"
#include "platform/Engine.h"

namespace lanehold {

namespace {

EngineSettings SettingsFor(const CommandLine& options) {
  EngineSettings settings;
  if (options.overlayResources) settings.resourceRoots.push_back(*options.overlayResources);
  settings.resourceRoots.emplace_back(LANEHOLD_GENERATED_DIR);
  settings.resourceRoots.emplace_back(LANEHOLD_RESOURCE_DIR);
  settings.seed = options.seed;
  settings.dataDirectory = options.dataDirectory;
  return settings;
}

}  // namespace

Game::Game(const CommandLine& options) : engine_(std::make_unique<Engine>(SettingsFor(options))) {
  engine_->AddScene(kStartupScene);
  if (options.level) ApplyLevel(*options.level);
  engine_->LoadScene(options.scene);
}

Game::~Game() = default;

void Game::ApplyLevel(int level) {
  LevelDataController* levels = Master::LevelData.Get();
  if (!levels) throw DataError("--level", 0, "expected the level table to be loaded at start-up");
  if (level < 1 || level > levels->totalLevel) {
    throw DataError("--level", 0,
                    "expected a level from 1 to " + std::to_string(levels->totalLevel) + ", found " +
                        std::to_string(level));
  }
  levels->currentLevel = level;
}

void Game::RunHeadless(std::optional<double> maxSeconds) {
  while (!engine_->QuitRequested()) {
    engine_->Frame(kHeadlessStep);
    if (maxSeconds && engine_->GetClock().RealTime() >= *maxSeconds - 1e-9) break;
  }
}

}  // namespace lanehold
