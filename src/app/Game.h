#pragma once

#include <memory>
#include <string>

#include "app/Autoplayer.h"
#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/system/Input.h"

namespace lanehold {

class Engine;

// Builds the engine for a run: resource roots, the event log, the script or the built-in
// player, the persistent start-up objects, the chosen level and the first scene.
class Game {
 public:
  explicit Game(const CommandLine& options);
  ~Game();

  Engine& GetEngine() { return *engine_; }
  // Runs headless frames of 1/60 s until a quit (SIGTERM and SIGINT quit), or until
  // `maxSeconds` of real time passed.
  void RunHeadless(std::optional<double> maxSeconds);
  // The frame's input: the script's when a script plays (the device's back key still counts),
  // the device's otherwise.
  Input::Sample FrameInput(const Input::Sample& device);
  // The built-in player's report, one line a level; empty without --autoplay.
  std::string AutoplayReport() const;
  // Screenshots the script asked for in this frame.
  std::vector<std::string> TakeScriptScreenshots();

  // The frame of a headless run, and of a window run with --fixed-step.
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr const char* kStartupScene = "Startup";

 private:
  void ApplyLevel(int level);
  void OpenEventLog(const std::filesystem::path& file);
  void LoadScript(const std::filesystem::path& file);
  void StartAutoplay(const AutoplayOptions& autoplay);

  std::unique_ptr<Engine> engine_;
  std::optional<ScriptPlayer> script_;
  std::optional<Autoplayer> autoplayer_;
};

}  // namespace lanehold
