#pragma once

#include <filesystem>

namespace lanehold {

// The label fonts (DejaVu Sans and its bold, from the build settings).
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
};

}  // namespace lanehold
