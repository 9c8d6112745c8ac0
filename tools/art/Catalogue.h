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

// Frames 0 .. frames - 1 of a numbered sequence in the folder.
void AddSequence(std::vector<Picture>& pictures, const std::string& folder, int frames,
                 Document (*draw)(int));
// The skills' pictures (Skills.h).
void AddSkillPictures(std::vector<Picture>& pictures);

}  // namespace lanehold::art
