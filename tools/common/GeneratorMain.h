#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold::tools {

// One of the project's asset generators, as its command line sees it.
struct Generator {
  std::string_view program;  // "lanehold_synth", the first word of every message
  std::string_view noun;     // "sound": what the usage says each file is
  // The path of every file it writes, relative to the output folder.
  std::function<std::vector<std::string>()> listPaths;
  // Writes every file under the folder and prints what it wrote; throws when it cannot.
  std::function<void(const std::filesystem::path& outDir)> writeAll;
};

// The command line every generator shares: --out DIR, --list, --help. Returns the exit code:
// 0 when done, 1 when writing or listing failed, 2 when the command line is wrong.
int RunGenerator(int argc, char** argv, const Generator& generator);

}  // namespace lanehold::tools
