#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/StopSignals.h"
#include "app/WindowFrontEnd.h"
#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlAudio.h"

namespace lanehold {
namespace {

int RunInWindow(Game& game, const CommandLine& options,
                std::chrono::steady_clock::time_point startTime) {
  WindowOptions window;
  window.vsync = options.vsync;
  window.maxSeconds = options.maxSeconds;
  if (options.fixedStep) window.fixedStep = Game::kFixedStep;
  window.screenshotAtExit = options.screenshot;
  window.startTime = startTime;
  Engine& engine = game.GetEngine();
  WindowFrontEnd frontEnd(engine, window, BuildRenderList);
  frontEnd.SetInputFilter([&game, &frontEnd](const Input::Sample& device) {
    for (const auto& file : game.TakeScriptScreenshots()) frontEnd.RequestScreenshot(file);
    return game.FrameInput(device);
  });
  engine.SetAudio(OpenSdlAudio(engine.GetClock()));
  // Closes the sound device before the window shuts SDL down, also when a frame throws (a
  // script line that waited too long).
  struct AudioCloser {
    Engine& engine;
    ~AudioCloser() { engine.SetAudio(nullptr); }
  } closeAudio{engine};
  return frontEnd.Run();
}

// The status of a run that ended: 2 when its event log could not be written (reported here).
int FinalStatus(Engine& engine, int status) {
  const std::string& failure = engine.Events().Failure();
  if (failure.empty()) return status;
  std::fprintf(stderr, "lanehold: %s\n", failure.c_str());
  return 2;
}

}  // namespace
}  // namespace lanehold

int main(int argc, char** argv) {
  using namespace lanehold;
  const auto startTime = std::chrono::steady_clock::now();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = ParseCommandLine(arguments);
  if (!parsed.options) {
    std::fprintf(parsed.exitStatus == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitStatus;
  }
  const CommandLine& options = *parsed.options;
  Log::SetVerbose(options.verbose);
  InstallStopSignalHandlers();
  try {
    Game game(options);
    int status = 0;
    if (options.headless) {
      game.RunHeadless(options.maxSeconds);
    } else {
      status = RunInWindow(game, options, startTime);
    }
    // A run that ended normally (a quit, a stop signal, the time limit) keeps every value set,
    // the leave time among them; after tampering the saves stay as they were.
    Engine& engine = game.GetEngine();
    std::fputs(game.AutoplayReport().c_str(), stdout);
    engine.App().NotifyQuit();
    engine.Prefs().Save();
    return FinalStatus(engine, std::max(status, engine.ExitStatus()));
  } catch (const DataError& error) {
    std::fprintf(stderr, "lanehold: %s\n", error.what());
    return 2;
  } catch (const WindowError& error) {
    std::fprintf(stderr, "lanehold: %s; use --headless to run without a window\n", error.what());
    return 1;
  }
}
