#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/DataError.h"

int main(int argc, char** argv) {
  using namespace lanehold;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = ParseCommandLine(arguments);
  if (!parsed.options) {
    std::fprintf(parsed.exitStatus == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitStatus;
  }
  const CommandLine& options = *parsed.options;
  if (!options.headless) {
    std::fprintf(stderr, "lanehold: this build has no window yet; run with --headless\n");
    return 2;
  }
  try {
    Game game(options);
    game.RunHeadless(options.maxSeconds);
  } catch (const DataError& error) {
    std::fprintf(stderr, "lanehold: %s\n", error.what());
    return 2;
  }
  return 0;
}
