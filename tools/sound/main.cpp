// lanehold_synth: writes every sound effect and music loop of the game as WAV files.
#include <chrono>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sound/Catalogue.h"
#include "sound/Wav.h"

namespace {

constexpr std::string_view kUsage =
    "usage: lanehold_synth --out DIR   write every sound under DIR\n"
    "       lanehold_synth --list      print the path of every sound, one a line\n"
    "       lanehold_synth --help      show this\n";

struct Options {
  std::optional<std::filesystem::path> outDir;
  bool list = false;
  bool help = false;
};

// Returns nothing and prints why when the command line is wrong.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      options.outDir = std::filesystem::path(args[++i]);
    } else if (args[i] == "--list") {
      options.list = true;
    } else if (args[i] == "--help" || args[i] == "-h") {
      options.help = true;
    } else {
      std::cerr << "lanehold_synth: "
                << (args[i] == "--out" ? "--out needs a folder"
                                       : "unknown option \"" + std::string(args[i]) + "\"")
                << "\n"
                << kUsage;
      return std::nullopt;
    }
  }
  if (!options.outDir && !options.list && !options.help) {
    std::cerr << "lanehold_synth: nothing to do\n" << kUsage;
    return std::nullopt;
  }
  return options;
}

// Renders and writes every sound, each on its own thread: they share nothing, and each seeds
// its own noise, so the files come out the same in any order.
int WriteAll(const std::filesystem::path& outDir) {
  const auto start = std::chrono::steady_clock::now();
  const auto entries = lanehold::sound::Catalogue();
  std::vector<std::future<std::uintmax_t>> written;
  for (const auto& entry : entries) {
    written.push_back(std::async(std::launch::async, [&outDir, &entry] {
      const std::filesystem::path path = outDir / (entry.path + ".wav");
      lanehold::sound::WriteWav(path, lanehold::sound::Render(entry));
      return std::filesystem::file_size(path);
    }));
  }
  std::uintmax_t bytes = 0;
  for (auto& file : written) bytes += file.get();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "lanehold_synth: wrote " << entries.size() << " sounds (" << bytes / 1024
            << " KiB) in " << took.count() << " s\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<Options> options = ParseOptions(args);
  if (!options) return 2;
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  try {
    if (options->list) {
      for (const auto& entry : lanehold::sound::Catalogue()) std::cout << entry.path << ".wav\n";
    }
    if (options->outDir) return WriteAll(*options->outDir);
  } catch (const std::exception& error) {
    std::cerr << "lanehold_synth: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
