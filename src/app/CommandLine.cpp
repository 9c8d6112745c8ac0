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

void AddOptions(CLI::App& app, CommandLine& options, std::string& dataDirectory,
                std::string& overlay) {
  app.add_flag("--headless", options.headless, "Run without a window or sound device, at fixed 1/60 s steps");
  app.add_option("--scene", options.scene, "First scene to load")->capture_default_str();
  app.add_option("--max-seconds", options.maxSeconds, "Quit after S seconds of real time")
      ->check(AtLeast(0, true));
  app.add_option("--data-dir", dataDirectory, "Folder of the saves");
  app.add_option("--resources", overlay, "Overlay resource folder searched before the shipped one")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random generator")->check(AtLeast(0, false));
  app.add_option("--level", options.level, "Level to play (1-based) before the first scene loads")
      ->check(AtLeast(1, false));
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
    return {std::nullopt, 2, std::string("lanehold: ") + error.what() + " (see --help)"};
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
