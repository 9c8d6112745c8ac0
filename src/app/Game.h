#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace lanehold {

class Engine;

// Builds the engine for a run: resource roots, the persistent start-up objects, the chosen
// level and the first scene.
class Game {
 public:
  explicit Game(const CommandLine& options);
  ~Game();

  Engine& GetEngine() { return *engine_; }
  // Runs headless frames of 1/60 s until a quit, or until `maxSeconds` of real time passed.
  void RunHeadless(std::optional<double> maxSeconds);

  static constexpr float kHeadlessStep = 1.0f / 60.0f;
  static constexpr const char* kStartupScene = "Startup";

 private:
  void ApplyLevel(int level);

  std::unique_ptr<Engine> engine_;
};

}  // namespace lanehold
