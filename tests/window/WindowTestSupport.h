/*
 * Helpers for tests that look at pixels and build image draws. Near compares a pixel with a colour
 * and Describe prints it for the failure message; both leave alpha out. Image fills in a draw,
 * taking its corners from CornersOf.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/RenderList.h"
#include "platform/sdl/ImageFile.h"

namespace lanehold::test {

using Rgb = std::array<int, 3>;

// Whether a pixel is within `tolerance` of the colour in each channel (filtering and blending
// round differently in each renderer).
inline bool Near(const RgbaImage::Pixel& pixel, Rgb colour, int tolerance = 4) {
  for (std::size_t channel = 0; channel < 3; ++channel) {
    if (std::abs(static_cast<int>(pixel[channel]) - colour[channel]) > tolerance) return false;
  }
  return true;
}

inline std::string Describe(const RgbaImage::Pixel& pixel) {
  return "(" + std::to_string(pixel[0]) + ", " + std::to_string(pixel[1]) + ", " +
         std::to_string(pixel[2]) + ")";
}

// The corners run round the rectangle from (x, y): x 10, y 20, width 30, height 40 gives (10, 20),
// (40, 20), (40, 60), (10, 60).
inline std::array<Vec2, 4> CornersOf(const ScreenRect& rect) {
  return {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
          Vec2{rect.x + rect.width, rect.y + rect.height}, Vec2{rect.x, rect.y + rect.height}};
}

inline ImageDraw Image(std::string path, const ScreenRect& rect, Color color = Color::White()) {
  ImageDraw image;
  image.image = std::move(path);
  image.corners = CornersOf(rect);
  image.color = color;
  return image;
}

}  // namespace lanehold::test
