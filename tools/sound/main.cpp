// lanehold_synth: writes every sound effect and music loop of the game as WAV files.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "common/GeneratorMain.h"
#include "sound/Catalogue.h"
#include "sound/Wav.h"

namespace {

std::vector<std::string> SoundPaths() {
  std::vector<std::string> paths;
  for (const auto& entry : lanehold::sound::Catalogue()) paths.push_back(entry.path + ".wav");
  return paths;
}

// Renders and writes every sound, each on its own thread: they share nothing, and each seeds
// its own noise, so the files come out the same in any order.
void WriteAll(const std::filesystem::path& outDir) {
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
}

}  // namespace

int main(int argc, char** argv) {
  return lanehold::tools::RunGenerator(argc, argv,
                                       {.program = "lanehold_synth",
                                        .noun = "sound",
                                        .listPaths = SoundPaths,
                                        .writeAll = WriteAll});
}
