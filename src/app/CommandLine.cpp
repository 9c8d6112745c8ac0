/*
 * Turns the argument list into a CommandLine, or into an exit status and a message. Validators
 * judge the raw text of an option while CLI11 parses; path-like and structured options land in
 * PathOptions as strings and are converted only once the whole parse has succeeded. Conflicts
 * between options are looked for last, as they depend on the converted values. Some texts are
 * therefore parsed twice, by the validator and again for the value, and both must use the same
 * function to agree.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

namespace lanehold {

namespace {

// The longest run --max-seconds allows: a week.
constexpr double kLongestRun = 7 * 24 * 60 * 60;

// Ends the validators' messages; an empty text is put in words, since a bare pair of quotes is
// easily overlooked.
std::string Found(const std::string& text) {
  return text.empty() ? "found an empty value" : "found \"" + text + "\"";
}

// Checks that the option's text is a decimal whole number from `least` to `most`; CLI11's own
// checks accept hexadecimal and print their bounds with dozens of digits.
template <class Integer>
CLI::Validator WholeNumber(Integer least, Integer most) {
  // CLI11 takes an empty string from a validator as acceptance and any other as the error to show.
  // The bounds are captured by value, as the validator outlives this call.
  return CLI::Validator(
      [least, most](std::string& text) -> std::string {
        Integer value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The whole text must be used up: "12x" parses as 12 but stops at the x and is refused. A
        // number too large for the type sets the error, and a minus sign does not parse for an
        // unsigned type, so "-1" is no seed.
        if (error == std::errc{} && stop == end && value >= least && value <= most) return {};
        return "expected a whole number from " + std::to_string(least) + " to " +
               std::to_string(most) + ", " + Found(text);
      },
      "INTEGER");
}

// Checks that the option's text is a number of seconds from 0 to a week.
CLI::Validator Seconds() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        const char* end = text.data() + text.size();
        // from_chars also reads "1e3" as 1000 and "inf" as infinity; the upper bound refuses the
        // latter.
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // A NaN fails both comparisons.
        if (error == std::errc{} && stop == end && value >= 0 && value <= kLongestRun) return {};
        // The cast prints the bound as 604800; std::to_string of a double would add six decimals.
        return "expected a number of seconds from 0 to " +
               std::to_string(static_cast<int>(kLongestRun)) + " (a week), " + Found(text);
      },
      "SECONDS");
}

// Checks that the option's text is a local date and time in the form the saves use.
CLI::Validator LocalDateTime() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // ParseCommandLine converts the text with this same function later, so a text accepted
        // here yields a clock there.
        if (ParseLocalDateTime(text)) return {};
        return "expected a local date and time as \"yyyy-MM-dd HH:mm:ss\" from " +
               std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) + ", " + Found(text);
      },
      "\"DATE TIME\"");
}

// The level range of --levels: "A-B" with 1 <= A <= B, or a single level "A".
std::optional<std::pair<int, int>> ParseLevelRange(const std::string& text) {
  // Reads one end of the range; signs, blanks, trailing characters and 0 all make it fail.
  const auto number = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end || value < 1) return std::nullopt;
    return value;
  };
  // The split is at the first dash: "3-7" gives 3 and 7, and "5" gives 5 and 5. "3-" leaves an
  // empty second half, "-3" an empty first one, and "1-2-3" a second half of "2-3" that stops at
  // its dash, so all three are refused.
  const std::size_t dash = text.find('-');
  const std::string_view all(text);
  // Without a dash, `dash` is npos and substr takes the whole text.
  const auto first = number(all.substr(0, dash));
  const auto last = dash == std::string::npos ? first : number(all.substr(dash + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  return std::pair{*first, *last};
}

CLI::Validator LevelRange() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // Only the form is judged here; Game compares the range with the number of levels once the
        // tables are loaded.
        if (ParseLevelRange(text)) return {};
        return "expected levels as \"A-B\" (or one level \"A\"), whole numbers from 1 with A "
               "at most B, " +
               Found(text);
      },
      "A-B");
}

CLI::Validator AutoplaySetting() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // AutoplayFrom treats whatever is not "novice" as good, so a setting added here needs a
        // case there too.
        if (text == "novice" || text == "good") return {};
        return "expected a setting \"novice\" or \"good\", " + Found(text);
      },
      "SETTING");
}

// Refuses an empty value, which would otherwise read as the option left out.
CLI::Validator NotEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        // `what` is copied into the lambda because the check runs during the parse, after the
        // caller's temporary string is gone.
        return text.empty() ? "expected " + what + ", found an empty value" : std::string();
      },
      "");
}

// Text options read into strings first, so that an empty one means "not given" (an empty value
// given on the command line is refused).
struct PathOptions {
  std::string dataDirectory;
  std::string overlay;
  std::string screenshot;
  std::string script;
  std::string eventLog;
  std::string wallClock;
  std::string autoplay;
  std::string levels;
};

// Binds each option to a field by reference, so `options` and `paths` must outlive the parse. A
// field whose option is not given keeps its default.
void AddOptions(CLI::App& app, CommandLine& options, PathOptions& paths) {
  app.add_flag("--headless", options.headless,
               "Run without a window or sound device, at fixed 1/60 s steps");
  app.add_option("--scene", options.scene, "First scene to load")
      ->capture_default_str()
      ->check(NotEmpty("a scene name"));
  app.add_option("--max-seconds", options.maxSeconds,
                 "Quit after S seconds of real time (at most a week)")
      ->check(Seconds());
  app.add_option("--data-dir", paths.dataDirectory, "Folder of the saves")
      ->check(NotEmpty("a folder"));
  // The checks run in the order added, so an empty value gets its own message before the folder is
  // looked for.
  app.add_option("--resources", paths.overlay,
                 "Overlay resource folder searched before the shipped one")
      ->check(NotEmpty("a folder"))
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", options.seed, "Seed of the random generator")
      ->check(WholeNumber<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
  app.add_option("--level", options.level, "Level to play (1-based) before the first scene loads")
      ->check(WholeNumber(1, std::numeric_limits<int>::max()));
  app.add_option("--screenshot", paths.screenshot, "Write the last frame to FILE (PNG) at exit")
      ->check(NotEmpty("a file"));
  app.add_option("--script", paths.script, "Play the timed commands of FILE through the pointer")
      ->check(NotEmpty("a file"))
      ->check(CLI::ExistingFile);
  app.add_option("--event-log", paths.eventLog,
                 "Write what happens to FILE, one JSON object a line")
      ->check(NotEmpty("a file"));
  app.add_option("--wall-clock", paths.wallClock,
                 "Tests and debugging: start the date-and-time clock at this local time, "
                 "\"yyyy-MM-dd HH:mm:ss\"; it runs on with real time")
      ->check(LocalDateTime());
  // The leading "!" makes this a negated flag for CLI11: giving --no-vsync stores false in vsync,
  // which is true otherwise.
  app.add_flag("!--no-vsync", options.vsync,
               "Draw frames as fast as possible, not at the display's rate");
  app.add_flag("--fixed-step", options.fixedStep,
               "Move the window's game on by 1/60 s a frame, however long a frame takes, "
               "as --headless does");
  app.add_flag("--ads", options.simulatedAds,
               "Tests: run the simulated ad network (interstitials, videos with a skip button)");
  app.add_flag("--verbose", options.verbose, "Print information lines (renderer, start-up time)");
  app.add_option("--autoplay", paths.autoplay,
                 "A built-in player plays the campaign and prints a line per level: \"novice\" "
                 "(places and reloads units) or \"good\" (also coins, upgrades, skills)")
      ->check(AutoplaySetting());
  app.add_option("--levels", paths.levels,
                 "With --autoplay: the levels to play, \"A-B\" (default: all of them)")
      ->check(LevelRange());
}

// No --autoplay means no options at all. Without --levels the empty text fails to parse, which
// leaves the defaults: from level 1, with no last level set. A single level "5" sets both ends to
// 5.
std::optional<AutoplayOptions> AutoplayFrom(const PathOptions& paths) {
  if (paths.autoplay.empty()) return std::nullopt;
  AutoplayOptions autoplay;
  autoplay.setting = paths.autoplay == "novice" ? AutoplayOptions::Setting::Novice
                                                : AutoplayOptions::Setting::Good;
  if (const auto range = ParseLevelRange(paths.levels)) {
    autoplay.firstLevel = range->first;
    autoplay.lastLevel = range->second;
  }
  return autoplay;
}

// Combinations that cannot work, whatever their values.
std::string ConflictIn(const CommandLine& options, const PathOptions& paths) {
  // Reads options.autoplay, so it must run after AutoplayFrom has filled it. The first conflict
  // found is the one reported.
  if (!paths.levels.empty() && !options.autoplay) {
    return "lanehold: --levels needs --autoplay";
  }
  if (options.autoplay && (options.script || options.level)) {
    return "lanehold: --autoplay plays on its own; it takes --levels, not --script or --level";
  }
  if (options.headless && options.screenshot) {
    return "lanehold: --screenshot needs the window; a --headless run draws no pixels";
  }
  return {};
}

}  // namespace

// Options are returned only on success. Help exits with status 0 and bad arguments with 2, each
// with the text to print.
CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
  CLI::App app("Lanehold: hold the lanes against the zombie waves.", "lanehold");
  CommandLine options;
  PathOptions paths;
  AddOptions(app, options, paths);
  // CLI11's vector overload takes the arguments from the back, so they have to be handed over last
  // first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it must be caught first, or --help would end as an
    // error with status 2.
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, 2, std::string("lanehold: ") + error.what() + " (see --help)"};
  }
  if (!app.remaining().empty()) {
    return {std::nullopt, 2, "lanehold: unexpected argument \"" + app.remaining().front() + "\""};
  }
  // The folder is only named here; Game makes and tests it before the engine is built.
  options.dataDirectory = paths.dataDirectory.empty() ? DefaultDataDirectory()
                                                      : std::filesystem::path(paths.dataDirectory);
  if (!paths.overlay.empty()) options.overlayResources = paths.overlay;
  if (!paths.screenshot.empty()) options.screenshot = paths.screenshot;
  if (!paths.script.empty()) options.script = paths.script;
  if (!paths.eventLog.empty()) options.eventLog = paths.eventLog;
  if (!paths.wallClock.empty()) options.wallClock = ParseLocalDateTime(paths.wallClock);
  options.autoplay = AutoplayFrom(paths);
  if (const std::string conflict = ConflictIn(options, paths); !conflict.empty()) {
    return {std::nullopt, 2, conflict};
  }
  return {options, 0, {}};
}

std::filesystem::path DefaultDataDirectory() {
  // An empty variable counts as unset. With XDG_DATA_HOME as /srv/data the result is
  // /srv/data/lanehold; with neither variable set it is a path relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "lanehold";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "lanehold";
}

}  // namespace lanehold
