#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace lanehold::test {

// The base of a parameterised test's case. Its `name` names the test (through CaseName) and is
// what gtest prints for the case, so the names ctest lists stay the same from build to build.
struct Named {
  const char* name = "";
};

template <std::derived_from<Named> Case>
void PrintTo(const Case& testCase, std::ostream* out) {
  *out << testCase.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for Named cases.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// What a DataError must say: a part of its file name, its line, a part of its message.
struct ExpectedDataError {
  std::string file;
  int line = 0;
  std::string text;
};

// Whether `action` throws a DataError that says all of `expected`.
testing::AssertionResult ThrowsDataError(const std::function<void()>& action,
                                         const ExpectedDataError& expected);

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

// The game's binary started with the arguments (no shell), its stdout and stderr going to one
// file. Killed and waited for when the object goes, if it still runs.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& arguments);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Waits up to `seconds` of real time for the text to appear in the output.
  bool WaitForOutput(const std::string& text, double seconds) const;
  // Sends a signal to the program; false when it did not start or has been waited for.
  bool Signal(int number) const;
  // Waits for the program to end.
  ProgramRun Wait();
  std::string Output() const;

 private:
  ScratchDir scratch_;
  std::filesystem::path output_;
  pid_t child_ = 0;
};

// Runs the game's binary with the arguments (no shell) and waits for it.
ProgramRun RunGame(const std::vector<std::string>& arguments);

// --headless, a half-second run, the test's own save and overlay folders, then `extra`; an
// option that `extra` names replaces its default.
std::vector<std::string> HeadlessArguments(const ScratchDir& data, const ScratchDir& overlay,
                                           const std::vector<std::string>& extra = {});

// Whether the run ended as bad input does: exit status 2 after one line that says `message`.
testing::AssertionResult EndedWithOneMessage(const ProgramRun& run, const std::string& message);
// Stores values in the save folder's preferences the way the game keeps its counters
// (tamper-evident), beside what is there already.
void SaveProtectedValues(const std::filesystem::path& dataDirectory,
                         const std::map<std::string, int>& ints,
                         const std::map<std::string, std::string>& strings = {});
// A counter of the save folder's preferences as the next start of the game reads it.
// The counter of a quest as its table reads it (bound to the quest's step).
int SavedQuestProgress(const std::filesystem::path& dataDirectory, const std::string& questID);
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

  // The engines made from now on run the simulated ad network, as the option --ads does.
  bool simulatedAds = false;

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
