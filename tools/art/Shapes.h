#pragma once

#include <vector>

#include "art/Svg.h"

// The shape library every picture is drawn with: the outline ink, styles, primitive elements,
// smooth outlines through points, and the soft shading gradients.
namespace lanehold::art {

inline constexpr Colour kInk{0x2b, 0x1a, 0x12};
// The one outline width of the game's art, in design pixels.
inline constexpr double kOutline = 4;
// Thin lines inside a shape (stitches, cracks, folds).
inline constexpr double kDetailLine = 2.5;

Style Filled(Paint fill, double opacity = 1);
// Filled and outlined in ink.
Style Outlined(Paint fill, double width = kOutline);
Style Stroked(Paint stroke, double width, double opacity = 1);

Element Path(const PathData& data, Style style);
Element Circle(Vec2 centre, double radius, Style style);
Element Ellipse(Vec2 centre, double rx, double ry, Style style);
Element Rect(double x, double y, double width, double height, double corner, Style style);
Element Polygon(const std::vector<Vec2>& points, Style style);

// Scales shapes about the origin, keeping their line widths.
std::vector<Element> Resized(std::vector<Element> elements, double scale);

// A limb: from the joint at the origin down along +y, tapering from widthStart to widthEnd,
// with round ends.
PathData Capsule(double length, double widthStart, double widthEnd);
// A smooth closed outline through the points (a closed Catmull-Rom spline as cubic curves).
PathData SmoothClosed(const std::vector<Vec2>& points);
// A smooth open line through the points.
PathData SmoothOpen(const std::vector<Vec2>& points);
// Continues a path from its current point `from` smoothly through the points.
void SmoothTo(PathData& path, Vec2 from, const std::vector<Vec2>& points);
PathData Polyline(const std::vector<Vec2>& points, bool closed);
// A star of `tips` points; rotation in degrees, 0 puts a tip straight up.
PathData Star(Vec2 centre, int tips, double outer, double inner, double rotation);
// A regular blob: `count` points on an ellipse, each radius scaled by its entry of `bumps`
// (cycled), for clouds, smoke, rocks and bushes.
std::vector<Vec2> Blob(Vec2 centre, double rx, double ry, const std::vector<double>& bumps,
                       int count, double rotation = 0);

// A cartoon puff: an ellipse's outline made of `bumps` round scallops bulging outwards.
PathData Puffy(Vec2 centre, double rx, double ry, int bumps, double rotation = 0);
// Several shapes as one outline: a thick ink line under the fill of their union, so only the
// outside edge shows. The style's fill is used; opacity applies to both layers.
std::vector<Element> MergedOutline(const PathData& shapes, Paint fill, double opacity = 1);

// Soft shading: light at `from`, the colour in the middle, darker at `to`.
LinearGradient Shading(Colour base, Vec2 from, Vec2 to, double light = 0.22, double dark = 0.28);
// Lit from above.
LinearGradient VerticalShade(Colour base, double top, double bottom);
// An ellipse that fades out evenly towards its rim (a circle squashed by its own transform,
// so its radial gradient squashes with it).
Element SoftOval(Vec2 centre, double rx, double ry, Colour colour, double opacity);
// A glow fading from the colour at the centre to nothing at the radius.
RadialGradient Glow(Vec2 centre, double radius, Colour colour, double opacity = 1);

}  // namespace lanehold::art
