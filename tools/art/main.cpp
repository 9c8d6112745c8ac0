// lanehold_art: writes the battle's pictures (zombies, effects, backgrounds, decorations) as SVG.
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Catalogue.h"

namespace {

constexpr std::string_view kUsage =
    "usage: lanehold_art --out DIR   write every picture under DIR\n"
    "       lanehold_art --list      print the path of every picture, one a line\n"
    "       lanehold_art --help      show this\n";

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
      std::cerr << "lanehold_art: "
                << (args[i] == "--out" ? "--out needs a folder"
                                       : "unknown option \"" + std::string(args[i]) + "\"")
                << "\n"
                << kUsage;
      return std::nullopt;
    }
  }
  if (!options.outDir && !options.list && !options.help) {
    std::cerr << "lanehold_art: nothing to do\n" << kUsage;
    return std::nullopt;
  }
  return options;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error(path.string() + ": cannot write the file");
}

int WriteAll(const std::filesystem::path& outDir) {
  const auto start = std::chrono::steady_clock::now();
  const auto pictures = lanehold::art::Catalogue();
  std::uintmax_t bytes = 0;
  for (const auto& picture : pictures) {
    const std::string text = picture.draw().Text();
    WriteFile(outDir / (picture.path + ".svg"), text);
    bytes += text.size();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "lanehold_art: wrote " << pictures.size() << " pictures (" << bytes / 1024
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
      for (const auto& picture : lanehold::art::Catalogue()) std::cout << picture.path << ".svg\n";
    }
    if (options->outDir) return WriteAll(*options->outDir);
  } catch (const std::exception& error) {
    std::cerr << "lanehold_art: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
