#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Svg.h"

namespace lanehold::art {

struct Picture {
  std::string path;  // relative to the resource root, without ".svg"
  std::function<Document()> draw;
};

// Every picture the generator makes, under the names the game asks for.
std::vector<Picture> Catalogue();

}  // namespace lanehold::art
