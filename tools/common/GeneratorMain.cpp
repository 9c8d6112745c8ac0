/*
 * Turns a generator's command line into calls on the callbacks it supplies. The arguments are
 * parsed completely before anything runs, so a wrong one leaves no files behind. Help then wins
 * over the other options, and listing comes before writing when both are asked for.
 */
#include "common/GeneratorMain.h"

#include <exception>
#include <iostream>
#include <optional>

namespace lanehold::tools {

namespace {

struct Options {
  std::optional<std::filesystem::path> outDir;
  bool list = false;
  bool help = false;
};

std::string Usage(const Generator& generator) {
  const std::string program(generator.program);
  const std::string noun(generator.noun);
  return "usage: " + program + " --out DIR   write every " + noun + " under DIR\n" + "       " +
         program + " --list      print the path of every " + noun + ", one a line\n" + "       " +
         program + " --help      show this\n";
}

void RejectCommandLine(const Generator& generator, const std::string& why) {
  std::cerr << generator.program << ": " << why << "\n" << Usage(generator);
}

// Returns nothing and prints why when the command line is wrong.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& args,
                                    const Generator& generator) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      // Takes the next argument as the folder and steps past it, so it is not read as an option
      // too. A repeated --out replaces the earlier folder.
      options.outDir = std::filesystem::path(args[++i]);
    } else if (args[i] == "--list") {
      options.list = true;
    } else if (args[i] == "--help" || args[i] == "-h") {
      options.help = true;
    } else {
      // A trailing --out fails the bounds check above and lands here, so it gets its own message.
      RejectCommandLine(generator, args[i] == "--out"
                                       ? "--out needs a folder"
                                       : "unknown option \"" + std::string(args[i]) + "\"");
      return std::nullopt;
    }
  }
  if (!options.outDir && !options.list && !options.help) {
    RejectCommandLine(generator, "nothing to do");
    return std::nullopt;
  }
  return options;
}

int Run(const Options& options, const Generator& generator) {
  // Both callbacks run inside the try, so a standard exception from either becomes one line on the
  // error stream and exit code 1.
  try {
    if (options.list) {
      for (const auto& path : generator.listPaths()) std::cout << path << "\n";
    }
    if (options.outDir) generator.writeAll(*options.outDir);
  } catch (const std::exception& error) {
    std::cerr << generator.program << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunGenerator(int argc, char** argv, const Generator& generator) {
  // Skips the program name. The views point into argv and copy no text.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<Options> options = ParseOptions(args, generator);
  // ParseOptions has already printed the reason and the usage.
  if (!options) return 2;
  if (options->help) {
    std::cout << Usage(generator);
    return 0;
  }
  return Run(*options, generator);
}

}  // namespace lanehold::tools
