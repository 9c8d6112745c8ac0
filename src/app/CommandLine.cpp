#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace lanehold {

namespace {

// Checks that the option's text is a whole number (or, with `allowFraction`, any number) of at
// least `least`; CLI11's own range checks print their bounds with dozens of digits.
CLI::Validator AtLeast(double least, bool allowFraction) {
  return CLI::Validator(
      [least, allowFraction](std::string& text) -> std::string {
        std::size_t used = 0;
        double value = 0;
        try {
          value = std::stod(text, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        const bool whole = value == static_cast<double>(static_cast<long long>(value));
        if (used != text.size() || value < least || (!allowFraction && !whole)) {
          return "expected " + std::string(allowFraction ? "a number" : "a whole number") +
                 " of at least " + std::to_string(static_cast<long long>(least)) + ", found \"" +
                 text + "\"";
        }
        return {};
      },
      allowFraction ? "NUMBER" : "INTEGER");
}

// Text options read into strings first, so that an empty value means "not given".
struct PathOptions {
  std::string dataDirectory;
  std::string overlay;
  std::string screenshot;
  std::string script;
  std::string eventLog;
};

void AddOptions(CLI::App& app, CommandLine& options, PathOptions& paths) {
  app.add_flag("--headless", options.headless,
               "Run without a window or sound device, at fixed 1/60 s steps");
  app.add_option("--scene", options.scene, "First scene to load")->capture_default_str();
  app.add_option("--max-seconds", options.maxSeconds, "Quit after S seconds of real time")
      ->check(AtLeast(0, true));
  app.add_option("--data-dir", paths.dataDirectory, "Folder of the saves");
  app.add_option("--resources", paths.overlay,
                 "Overlay resource folder searched before the shipped one")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random generator")->check(AtLeast(0, false));
  app.add_option("--level", options.level, "Level to play (1-based) before the first scene loads")
      ->check(AtLeast(1, false));
  app.add_option("--screenshot", paths.screenshot, "Write the last frame to FILE (PNG) at exit");
  app.add_option("--script", paths.script, "Play the timed commands of FILE through the pointer")
      ->check(CLI::ExistingFile);
  app.add_option("--event-log", paths.eventLog,
                 "Write what happens to FILE, one JSON object a line");
  app.add_flag("!--no-vsync", options.vsync,
               "Draw frames as fast as possible, not at the display's rate");
  app.add_flag("--verbose", options.verbose, "Print information lines (renderer, start-up time)");
}

// Combinations that cannot work, whatever their values.
std::string ConflictIn(const CommandLine& options) {
  if (options.headless && options.screenshot) {
    return "lanehold: --screenshot needs the window; a --headless run draws no pixels";
  }
  return {};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CLI::App app("Lanehold: hold the lanes against the zombie waves.", "lanehold");
  CommandLine options;
  PathOptions paths;
  AddOptions(app, options, paths);
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, 2, std::string("lanehold: ") + error.what() + " (see --help)"};
  }
  if (!app.remaining().empty()) {
    return {std::nullopt, 2, "lanehold: unexpected argument \"" + app.remaining().front() + "\""};
  }
  options.dataDirectory = paths.dataDirectory.empty() ? DefaultDataDirectory()
                                                      : std::filesystem::path(paths.dataDirectory);
  if (!paths.overlay.empty()) options.overlayResources = paths.overlay;
  if (!paths.screenshot.empty()) options.screenshot = paths.screenshot;
  if (!paths.script.empty()) options.script = paths.script;
  if (!paths.eventLog.empty()) options.eventLog = paths.eventLog;
  if (const std::string conflict = ConflictIn(options); !conflict.empty()) {
    return {std::nullopt, 2, conflict};
  }
  return {options, 0, {}};
}

std::filesystem::path DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "lanehold";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "lanehold";
}

}  // namespace lanehold
