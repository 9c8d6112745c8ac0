#include "app/Game.h"

#include "app/StopSignals.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/data/ResourceStore.h"
#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

EngineSettings SettingsFor(const CommandLine& options) {
  EngineSettings settings;
  if (options.overlayResources) settings.resourceRoots.push_back(*options.overlayResources);
  settings.resourceRoots.emplace_back(LANEHOLD_GENERATED_DIR);
  settings.resourceRoots.emplace_back(LANEHOLD_RESOURCE_DIR);
  settings.seed = options.seed;
  settings.dataDirectory = options.dataDirectory;
  settings.simulatedAds = options.simulatedAds;
  return settings;
}

}  // namespace

Game::Game(const CommandLine& options) : engine_(std::make_unique<Engine>(SettingsFor(options))) {
  if (options.eventLog) OpenEventLog(*options.eventLog);
  if (options.script) LoadScript(*options.script);
  if (options.headless) {
    // Nothing leaves a headless run: addresses are logged, not opened.
    engine_->App().SetUrlOpener([](const std::string&) { return true; });
  }
  if (options.wallClock) engine_->App().SetWallClock(*options.wallClock);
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
                    "expected a level from 1 to " + std::to_string(levels->totalLevel) +
                        ", found " + std::to_string(level));
  }
  levels->currentLevel = level;
}

void Game::OpenEventLog(const std::filesystem::path& file) {
  if (!engine_->Events().Open(file)) {
    throw DataError(file.string(), 0, "expected an event log file that can be written");
  }
}

void Game::LoadScript(const std::filesystem::path& file) {
  script_.emplace(ParseScript(ReadWholeFile(file), file.string()), *engine_, file.string());
}

Input::Sample Game::FrameInput(const Input::Sample& device) {
  if (!script_) return device;
  Input::Sample sample = script_->Step(engine_->GetClock().RealTime());
  sample.backPressed = sample.backPressed || device.backPressed;
  return sample;
}

std::vector<std::string> Game::TakeScriptScreenshots() {
  return script_ ? script_->TakeScreenshotRequests() : std::vector<std::string>{};
}

void Game::RunHeadless(std::optional<double> maxSeconds) {
  bool warned = false;
  engine_->SetFrameHooks(
      [this, &warned] {
        engine_->GetInput().Feed(FrameInput({}));
        if (!TakeScriptScreenshots().empty() && !std::exchange(warned, true)) {
          Log::Warning("the script's screenshots need the window; a headless run draws no pixels");
        }
      },
      nullptr);
  while (true) {
    if (StopSignalReceived()) engine_->Quit();
    if (engine_->QuitRequested()) break;
    engine_->Frame(kHeadlessStep);
    if (maxSeconds && engine_->GetClock().RealTime() >= *maxSeconds - 1e-9) break;
  }
}

}  // namespace lanehold
