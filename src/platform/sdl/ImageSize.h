#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdl/QuadGeometry.h"

namespace lanehold {

// The size a picture file says it has, read before its pixels are made, so that a file that
// would take gigabytes is bounded or refused first. Nothing when the file does not say (or
// says it in units other than pixels).

// An SVG's root width and height (plain numbers or "px"), else its view box.
std::optional<Extent> DeclaredSvgSize(std::string_view svg);
// A PNG's width and height from its header.
std::optional<Extent> DeclaredPngSize(const std::filesystem::path& file);

}  // namespace lanehold
