// lanehold_art: writes the battle's pictures (zombies, the player's units with their cards,
// bullets and overlay, effects, backgrounds, decorations, the ending's slides) as SVG.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Catalogue.h"
#include "common/GeneratorMain.h"

namespace {

// Gives the relative paths that WriteAll writes, without calling a picture's draw(). The ".svg"
// ending is added both here and in WriteAll, so the two must change together.
std::vector<std::string> PicturePaths() {
  std::vector<std::string> paths;
  for (const auto& picture : lanehold::art::Catalogue()) paths.push_back(picture.path + ".svg");
  return paths;
}

// Replaces a file that already exists and creates missing folders first, since ofstream does not
// create them. Binary mode keeps line ends as they are, so the size WriteAll adds up is the size
// of the text written.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A stream that failed to open stays failed, so this one check after writing covers the opening
  // too.
  if (!out) throw std::runtime_error(path.string() + ": cannot write the file");
}

void WriteAll(const std::filesystem::path& outDir) {
  const auto start = std::chrono::steady_clock::now();
  const auto pictures = lanehold::art::Catalogue();
  std::uintmax_t bytes = 0;
  for (const auto& picture : pictures) {
    const std::string text = picture.draw().Text();
    WriteFile(outDir / (picture.path + ".svg"), text);
    bytes += text.size();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Whole-number division rounds the size down: 2047 bytes print as 1 KiB.
  std::cout << "lanehold_art: wrote " << pictures.size() << " pictures (" << bytes / 1024
            << " KiB) in " << took.count() << " s\n";
}

}  // namespace

// The designated initialisers must keep the order in which the fields are declared.
int main(int argc, char** argv) {
  return lanehold::tools::RunGenerator(argc, argv,
                                       {.program = "lanehold_art",
                                        .noun = "picture",
                                        .listPaths = PicturePaths,
                                        .writeAll = WriteAll});
}
