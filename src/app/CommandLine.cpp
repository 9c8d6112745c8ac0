#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace lanehold {

namespace {

void AddOptions(CLI::App& app, CommandLine& options, std::string& dataDirectory,
                std::string& overlay) {
  app.add_flag("--headless", options.headless, "Run without a window or sound device, at fixed 1/60 s steps");
  app.add_option("--scene", options.scene, "First scene to load")->capture_default_str();
  app.add_option("--max-seconds", options.maxSeconds, "Quit after S seconds of real time")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", dataDirectory, "Folder of the saves");
  app.add_option("--resources", overlay, "Overlay resource folder searched before the shipped one")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random generator");
  app.add_option("--level", options.level, "Level to play (1-based) before the first scene loads")
      ->check(CLI::PositiveNumber);
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CLI::App app("Lanehold: hold the lanes against the zombie waves.", "lanehold");
  CommandLine options;
  std::string dataDirectory;
  std::string overlay;
  AddOptions(app, options, dataDirectory, overlay);
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, 2, std::string("lanehold: ") + error.what() + "\nRun with --help for the options."};
  }
  if (!app.remaining().empty()) {
    return {std::nullopt, 2, "lanehold: unexpected argument \"" + app.remaining().front() + "\""};
  }
  options.dataDirectory = dataDirectory.empty() ? DefaultDataDirectory() : std::filesystem::path(dataDirectory);
  if (!overlay.empty()) options.overlayResources = overlay;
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
