#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

namespace lanehold {

// What one frame draws, in design pixels (1280 × 720, origin top left, y down), in order.
// Scene code builds it from cameras, sprites and widgets; a back end (the SDL window, or
// nothing when headless) turns it into pixels.

struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool operator==(const ScreenRect&) const = default;
};

enum class FillKind { None, Horizontal, Vertical, Radial360 };

// Which part of an image shows: amount 0..1 of it, from the left (horizontal), the bottom
// (vertical) or clockwise from the top (radial); `invert` starts from the other end.
struct Fill {
  FillKind kind = FillKind::None;
  float amount = 1;
  bool invert = false;
};

// Edges of a nine-slice image, in design pixels at the image's natural size.
struct SliceBorder {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool IsEmpty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

struct ImageDraw {
  std::string image;  // resource path without extension, e.g. "Textures/UI/Icons/sound"
  // Screen corners: top left, top right, bottom right, bottom left (a rotated quad is allowed).
  std::array<Vec2, 4> corners;
  Color color;
  Fill fill;
  SliceBorder slices;  // nine-slice scaling when not empty (axis-aligned quads only)
  bool flipX = false;
  std::optional<ScreenRect> clip;
};

enum class TextAlign { Left, Center, Right };

struct TextDraw {
  std::string text;  // UTF-8; "\n" breaks lines
  ScreenRect box;    // laid out inside; lines wrap at the box width when `wrap`
  int fontSize = 24;
  bool bold = false;
  bool wrap = false;
  TextAlign align = TextAlign::Center;
  Color color;
  Color outlineColor = Color::Black();
  int outlineWidth = 0;
  std::optional<ScreenRect> clip;
};

// A filled rectangle (dimming panels, debug frames).
struct RectDraw {
  ScreenRect rect;
  Color color;
  std::optional<ScreenRect> clip;
};

using DrawCommand = std::variant<ImageDraw, TextDraw, RectDraw>;

struct RenderList {
  Color clearColor = Color::Black();
  std::vector<DrawCommand> commands;
};

}  // namespace lanehold
