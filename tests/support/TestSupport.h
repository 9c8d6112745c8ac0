#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace lanehold::test {

// A fresh folder under the system's temporary directory, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes a file below the folder (creating its parents) and returns its full path.
  std::filesystem::path Write(const std::string& relative, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

// Collects every log line written while it lives (info lines included).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // Whether some captured line contains the text.
  bool Contains(const std::string& text) const;
  int Count(LogLevel level) const;

 private:
  std::vector<std::string> lines_;
  std::vector<LogLevel> levels_;
  Log::Sink previous_;
};

std::string ReadFile(const std::filesystem::path& path);

// What a finished run of the game's program left behind.
struct ProgramRun {
  int exitStatus = -1;  // -1 when it did not exit normally
  bool killedBySignal = false;
  std::string output;  // stdout and stderr together
};

// The game's binary started with the arguments (no shell), still running until Wait().
class RunningGame {
 public:
  explicit RunningGame(const std::vector<std::string>& arguments);
  // Kills the program when nobody waited for it.
  ~RunningGame();
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // Sends a signal to the program; false when it did not start or has been waited for.
  bool Signal(int signal) const;
  // Waits for the program to end.
  ProgramRun Wait();

 private:
  ScratchDir scratch_;
  int pid_ = 0;
};

// Runs the game's binary with the arguments (no shell) and waits for it.
ProgramRun RunGame(const std::vector<std::string>& arguments);

// --headless, a half-second run, the test's own save and overlay folders, then `extra`; an
// option that `extra` names replaces its default.
std::vector<std::string> HeadlessArguments(const ScratchDir& data, const ScratchDir& overlay,
                                           const std::vector<std::string>& extra = {});

// Stores values in the save folder's preferences the way the game keeps its counters
// (tamper-evident), beside what is there already.
void SaveProtectedValues(const std::filesystem::path& dataDirectory,
                         const std::map<std::string, int>& ints,
                         const std::map<std::string, std::string>& strings = {});
// A counter of the save folder's preferences as the next start of the game reads it.
int SavedProtectedInt(const std::filesystem::path& dataDirectory, const std::string& key,
                      int fallback = -1);
std::string SavedProtectedString(const std::filesystem::path& dataDirectory,
                                 const std::string& key);

// The shipped resource folder, for tests that read the real tables and scenes.
std::filesystem::path ShippedResources();
// The text of the shipped build settings with one setting's value replaced, for an overlay.
std::string ShippedSettingsWith(const std::string& setting, const std::string& value);

// An engine over an overlay folder of the test's own (searched first) and the shipped
// resources, saving into a scratch data folder. `Restart` makes a new engine on the same
// folders, as a new start of the game would.
class TestEngine {
 public:
  TestEngine();
  ~TestEngine();

  Engine& Get() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  const ScratchDir& Overlay() const { return overlay_; }
  const std::filesystem::path& DataDirectory() const { return data_.Path(); }
  // Writes a file into the overlay root.
  void WriteResource(const std::string& relative, const std::string& content) const;

  void Restart();
  // Runs `count` frames of 1/60 s.
  void Frames(int count);
  // Creates the start-up objects (hub and tables) as the game does.
  void AddStartupObjects();

 private:
  ScratchDir overlay_;
  ScratchDir data_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace lanehold::test
