/*
 * Sets up the engine from the command line and feeds it input, from the device, a script or the
 * built-in player. The constructor works in a fixed order: the saves' folder is tested, the engine
 * built, the startup scene added, the tables checked, and only then are the script, the level and
 * the first scene dealt with, since they rely on those tables. Values that cannot be used end the
 * set-up with a DataError that names the option or file. RunHeadless then drives frames at a fixed
 * step until a quit, a stop signal or the time limit.
 */
#include "app/Game.h"

#include <fcntl.h>
#include <unistd.h>

#include "app/StopSignals.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/TableLinks.h"
#include "data/Tables.h"
#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/data/ResourceStore.h"
#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

// The saves' folder, made when missing, must take files: a file, a device or a folder nothing can
// be written in (/proc/self) would fail every save, so the run is refused before it starts. A
// file is written and removed to know, as the permission bits do not tell it for every user.
void CheckDataDirectory(const std::filesystem::path& folder) {
  std::error_code error;
  // The error code keeps a failure from throwing here; the directory test below judges the outcome
  // and words the message.
  std::filesystem::create_directories(folder, error);
  const auto expected = [&](const std::string& which) {
    return DataError("--data-dir", 0,
                     "expected a folder the saves can be written in, found \"" + folder.string() +
                         "\", " + which);
  };
  if (!std::filesystem::is_directory(folder, error)) {
    throw expected(std::filesystem::exists(folder, error) ? "which is no folder"
                                                          : "which cannot be made");
  }
  // The process id keeps two runs started together on one folder from using the same probe name.
  const std::filesystem::path probe =
      folder / (".lanehold-write-test-" + std::to_string(::getpid()));
  // O_EXCL makes the call fail on a name that exists, so a file already in the folder is never
  // opened, nor removed below.
  const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) throw expected("in which no file can be made");
  ::close(descriptor);
  std::filesystem::remove(probe, error);
}

EngineSettings SettingsFor(const CommandLine& options) {
  // Runs before the Engine exists, as SettingsFor is evaluated for the engine's constructor
  // argument.
  CheckDataDirectory(options.dataDirectory);
  EngineSettings settings;
  // The overlay goes in first because it is to be searched before the shipped resources.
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
  if (options.headless) {
    // Nothing leaves a headless run: addresses are logged, not opened.
    engine_->App().SetUrlOpener([](const std::string&) { return true; });
  }
  if (options.wallClock) engine_->App().SetWallClock(*options.wallClock);
  // Has to come before the link check and ApplyLevel, which need the tables loaded at start-up.
  engine_->AddScene(kStartupScene);
  CheckTableLinks(engine_->Resources());
  // After the tables, which the script's dialog lines are checked against.
  if (options.script) LoadScript(*options.script);
  // The level is set before the scene is loaded, so the first scene already finds it.
  if (options.level) ApplyLevel(*options.level);
  if (options.autoplay) {
    StartAutoplay(*options.autoplay);
  } else {
    engine_->LoadScene(options.scene);
  }
}

// The built-in player starts in the battle of the range's first level.
void Game::StartAutoplay(const AutoplayOptions& autoplay) {
  const LevelDataController* levels = Tables::LevelData.Get();
  // Tested apart from ApplyLevel so that the message names --levels: with 20 levels, "3-25" is
  // refused for its 25. A missing table is left for ApplyLevel to report.
  if (levels && autoplay.lastLevel && *autoplay.lastLevel > levels->totalLevel) {
    throw DataError("--levels", 0,
                    "expected levels from 1 to " + std::to_string(levels->totalLevel) + ", found " +
                        std::to_string(*autoplay.lastLevel));
  }
  ApplyLevel(autoplay.firstLevel);
  autoplayer_.emplace(*engine_, autoplay);
  engine_->LoadScene("Play");
}

std::string Game::AutoplayReport() const {
  return autoplayer_ ? autoplayer_->ReportText() : std::string();
}

// Defined where Engine is a complete type, which the unique_ptr needs to delete it.
Game::~Game() = default;

void Game::ApplyLevel(int level) {
  LevelDataController* levels = Tables::LevelData.Get();
  if (!levels) throw DataError("--level", 0, "expected the level table to be loaded at start-up");
  // Levels count from 1, and totalLevel itself is still allowed.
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
  script_.emplace(ReadScriptFile(file), *engine_, file.string());
}

Input::Sample Game::FrameInput(const Input::Sample& device) {
  const double now = engine_->GetClock().RealTime();
  // With a script or the built-in player, the device's pointer is ignored so that it cannot
  // disturb the gestures; its back press still gets through.
  if (!script_ && !autoplayer_) return device;
  Input::Sample sample = script_ ? script_->Step(now) : autoplayer_->Step(now);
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
        // Requests are taken each frame, even after the warning. The exchange is reached only when
        // there are some: the first time it returns false and warns, later true and stays silent.
        if (!TakeScriptScreenshots().empty() && !std::exchange(warned, true)) {
          Log::Warning("the script's screenshots need the window; a headless run draws no pixels");
        }
      },
      nullptr);
  while (true) {
    // A signal becomes an ordinary quit request, which the next line sees before another frame
    // runs.
    if (StopSignalReceived()) engine_->Quit();
    if (engine_->QuitRequested()) break;
    engine_->Frame(kFixedStep);
    // The small tolerance absorbs rounding: should 60 steps of 1/60 s add up to a hair under 1, a
    // limit of 1 still ends the run there and not a frame later. As the test follows the frame, a
    // limit of 0 still allows one.
    if (maxSeconds && engine_->GetClock().RealTime() >= *maxSeconds - 1e-9) break;
  }
}

}  // namespace lanehold
