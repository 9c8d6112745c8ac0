#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanehold::art {

// Formats a coordinate for the files: at most two decimals, no trailing zeros, never "-0", so
// the same picture always gives the same bytes.
std::string FormatNumber(double value);

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// "#rrggbb"; anything else is a programming error in a colour table and throws.
Colour Hex(std::string_view text);
std::string ToHex(Colour colour);
// t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);
// amount in -1..1: below 0 towards a dark brown-purple, above 0 towards warm white.
Colour Shade(Colour colour, double amount);

struct Vec2 {
  double x = 0;
  double y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
};

// A 2D affine map in SVG's matrix(a b c d e f) order: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine Translate(Vec2 v) { return Translate(v.x, v.y); }
  static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Scale(double s) { return Scale(s, s); }
  // Clockwise on screen (y points down), as SVG's rotate().
  static Affine Rotate(double degrees);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
  // (this * other) applies other first.
  friend Affine operator*(const Affine& m, const Affine& n);
};

struct GradientStop {
  double offset = 0;
  Colour colour;
  double opacity = 1;
};

// Gradients are written with gradientUnits="userSpaceOnUse" in the element's own coordinates:
// the game's rasteriser draws bounding-box units flat.
struct LinearGradient {
  Vec2 from;
  Vec2 to;
  std::vector<GradientStop> stops;
};

struct RadialGradient {
  Vec2 centre;
  double radius = 1;
  std::vector<GradientStop> stops;
};

struct NoPaint {};
using Paint = std::variant<NoPaint, Colour, LinearGradient, RadialGradient>;

struct Style {
  Paint fill = NoPaint{};
  Paint stroke = NoPaint{};
  double strokeWidth = 0;
  double opacity = 1;
};

// Path data in absolute commands.
class PathData {
 public:
  PathData& MoveTo(Vec2 p);
  PathData& LineTo(Vec2 p);
  PathData& QuadTo(Vec2 control, Vec2 p);
  PathData& CurveTo(Vec2 c1, Vec2 c2, Vec2 p);
  // sweep true draws clockwise on screen.
  PathData& ArcTo(double rx, double ry, bool large, bool sweep, Vec2 p);
  PathData& Close();
  // Adds the other path's subpaths to this one (one shape, filled as their union).
  PathData& Append(const PathData& other);
  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }

 private:
  void Point(Vec2 p);
  std::string text_;
};

// One drawable shape: a tag with its geometry attributes, a style and its own transform.
struct Element {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> geometry;
  Style style;
  Affine transform;
};

// Applies the map on top of each element's own transform.
std::vector<Element> Transformed(std::vector<Element> elements, const Affine& map);
void Append(std::vector<Element>& to, std::vector<Element> more);

// An SVG file being built: a canvas and its shapes in drawing order. Gradients are collected
// from the shapes' paints when written, one definition for equal gradients.
class Document {
 public:
  Document(double width, double height) : width_(width), height_(height) {}

  void Add(Element element) { elements_.push_back(std::move(element)); }
  void Add(std::vector<Element> elements);

  double Width() const { return width_; }
  double Height() const { return height_; }
  std::string Text() const;

 private:
  double width_;
  double height_;
  std::vector<Element> elements_;
};

}  // namespace lanehold::art
