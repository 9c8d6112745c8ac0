#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/LocalTime.h"

namespace lanehold {

// The built-in player (`--autoplay`): how well it plays and which levels of the campaign.
struct AutoplayOptions {
  enum class Setting { Novice, Good };
  Setting setting = Setting::Good;
  int firstLevel = 1;
  std::optional<int> lastLevel;  // the campaign's last level when left out
};

struct CommandLine {
  bool headless = false;
  std::string scene = "FirstMenu";
  std::optional<double> maxSeconds;
  std::filesystem::path dataDirectory;
  std::optional<std::filesystem::path> overlayResources;
  std::uint64_t seed = 0;
  std::optional<int> level;
  // Tests and debugging: the date-and-time clock starts here and runs on with real time.
  std::optional<WallTime> wallClock;
  // The window only.
  std::optional<std::filesystem::path> screenshot;  // written from the last frame
  std::optional<std::filesystem::path> script;      // timed pointer and key commands
  std::optional<std::filesystem::path> eventLog;    // JSON lines of what happened
  bool vsync = true;
  // Every frame drawn moves the game on by the headless step, however long it took to draw.
  bool fixedStep = false;
  bool simulatedAds = false;  // the simulated ad network instead of our own reward card
  bool verbose = false;       // info lines of the log on stderr
  std::optional<AutoplayOptions> autoplay;
};

// The outcome of reading the arguments: the options, or the exit status and what to print.
struct CommandLineResult {
  std::optional<CommandLine> options;
  int exitStatus = 0;
  std::string message;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);

// $XDG_DATA_HOME/lanehold, or ~/.local/share/lanehold.
std::filesystem::path DefaultDataDirectory();

}  // namespace lanehold
