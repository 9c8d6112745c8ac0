/*
 * Turns points, sizes and colours into SVG elements, outlines and gradients for pictures to be put
 * together from. The outline builders return path data or bare points, Path joins path data with a
 * Style, and the element's transform then places it. No state is kept between calls. Angles come
 * in as degrees, and since y grows downwards a growing angle turns clockwise on screen. Functions
 * that return several layers list the lowest first, because later elements cover earlier ones.
 */
#include "art/Shapes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace lanehold::art {

Style Filled(Paint fill, double opacity) {
  return {.fill = std::move(fill), .stroke = NoPaint{}, .strokeWidth = 0, .opacity = opacity};
}

Style Outlined(Paint fill, double width) {
  return {.fill = std::move(fill), .stroke = kInk, .strokeWidth = width, .opacity = 1};
}

Style Stroked(Paint stroke, double width, double opacity) {
  return {.fill = NoPaint{}, .stroke = std::move(stroke), .strokeWidth = width, .opacity = opacity};
}

Element Path(const PathData& data, Style style) {
  return {
      .tag = "path", .geometry = {{"d", data.Text()}}, .style = std::move(style), .transform = {}};
}

Element Circle(Vec2 centre, double radius, Style style) {
  return {.tag = "circle",
          .geometry = {{"cx", FormatNumber(centre.x)},
                       {"cy", FormatNumber(centre.y)},
                       {"r", FormatNumber(radius)}},
          .style = std::move(style),
          .transform = {}};
}

Element Ellipse(Vec2 centre, double rx, double ry, Style style) {
  return {.tag = "ellipse",
          .geometry = {{"cx", FormatNumber(centre.x)},
                       {"cy", FormatNumber(centre.y)},
                       {"rx", FormatNumber(rx)},
                       {"ry", FormatNumber(ry)}},
          .style = std::move(style),
          .transform = {}};
}

Element Rect(double x, double y, double width, double height, double corner, Style style) {
  Element rect{.tag = "rect",
               .geometry = {{"x", FormatNumber(x)},
                            {"y", FormatNumber(y)},
                            {"width", FormatNumber(width)},
                            {"height", FormatNumber(height)}},
               .style = std::move(style),
               .transform = {}};
  if (corner > 0) rect.geometry.emplace_back("rx", FormatNumber(corner));
  return rect;
}

Element Polygon(const std::vector<Vec2>& points, Style style) {
  std::string list;
  for (const Vec2 p : points) {
    if (!list.empty()) list += ' ';
    list += FormatNumber(p.x) + "," + FormatNumber(p.y);
  }
  return {
      .tag = "polygon", .geometry = {{"points", list}}, .style = std::move(style), .transform = {}};
}

std::vector<Element> Resized(std::vector<Element> elements, double scale) {
  for (Element& element : elements) {
    // Scaling from the left also moves shapes already placed, towards or away from the origin. The
    // stroke is divided because the transform will stretch it again: at scale 0.5 a width of 4 is
    // stored as 8 and drawn as 4. Repeated calls keep the width too. The scale must not be zero.
    element.transform = Affine::Scale(scale) * element.transform;
    element.style.strokeWidth /= scale;
  }
  return elements;
}

PathData Capsule(double length, double widthStart, double widthEnd) {
  const double r0 = widthStart / 2;
  const double r1 = widthEnd / 2;
  PathData path;
  // Runs down the left side, round the bottom, up the right side and back over the joint. The caps
  // reach past both ends by half the width there: length 20 with widths 10 and 6 covers y from -5
  // to 23.
  path.MoveTo({-r0, 0}).LineTo({-r1, length}).ArcTo(r1, r1, false, false, {r1, length});
  path.LineTo({r0, 0}).ArcTo(r0, r0, false, false, {-r0, 0}).Close();
  return path;
}

namespace {

// The Bezier controls of the Catmull-Rom segment p1 -> p2.
std::pair<Vec2, Vec2> SplineControls(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  // The spline's tangent at a point is half the step between its neighbours, and a Bezier control
  // sits a third of the tangent away, hence one sixth.
  return {p1 + (p2 - p0) * (1.0 / 6.0), p2 - (p3 - p1) * (1.0 / 6.0)};
}

}  // namespace

PathData SmoothClosed(const std::vector<Vec2>& points) {
  PathData path;
  const std::size_t n = points.size();
  if (n < 3) return path;
  path.MoveTo(points[0]);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with five
    // points, i = 0 takes point 4 as its predecessor.
    const auto [c1, c2] = SplineControls(points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                                         points[(i + 2) % n]);
    path.CurveTo(c1, c2, points[(i + 1) % n]);
  }
  return path.Close();
}

void SmoothTo(PathData& path, Vec2 from, const std::vector<Vec2>& points) {
  std::vector<Vec2> all{from};
  all.insert(all.end(), points.begin(), points.end());
  const std::size_t n = all.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // An open line has no neighbour beyond its ends, so the end point itself stands in for it.
    const Vec2 before = all[i == 0 ? 0 : i - 1];
    const Vec2 after = all[i + 2 < n ? i + 2 : n - 1];
    const auto [c1, c2] = SplineControls(before, all[i], all[i + 1], after);
    path.CurveTo(c1, c2, all[i + 1]);
  }
}

PathData SmoothOpen(const std::vector<Vec2>& points) {
  PathData path;
  if (points.size() < 2) return path;
  path.MoveTo(points[0]);
  SmoothTo(path, points[0], std::vector<Vec2>(points.begin() + 1, points.end()));
  return path;
}

PathData Polyline(const std::vector<Vec2>& points, bool closed) {
  PathData path;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0) {
      path.MoveTo(points[i]);
    } else {
      path.LineTo(points[i]);
    }
  }
  if (closed && !points.empty()) path.Close();
  return path;
}

PathData Star(Vec2 centre, int tips, double outer, double inner, double rotation) {
  std::vector<Vec2> points;
  for (int i = 0; i < tips * 2; ++i) {
    const double angle = (rotation + 180.0 * i / tips) * std::numbers::pi / 180.0;
    const double radius = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)});
  }
  return Polyline(points, true);
}

std::vector<Vec2> Blob(Vec2 centre, double rx, double ry, const std::vector<double>& bumps,
                       int count, double rotation) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    const double angle = (rotation + 360.0 * i / count) * std::numbers::pi / 180.0;
    // The list repeats round the rim, so two entries need an even count to go on alternating
    // across the seam.
    const double scale = bumps.empty() ? 1.0 : bumps[static_cast<std::size_t>(i) % bumps.size()];
    points.push_back(
        {centre.x + rx * scale * std::cos(angle), centre.y + ry * scale * std::sin(angle)});
  }
  return points;
}

PathData Puffy(Vec2 centre, double rx, double ry, int bumps, double rotation) {
  // At least one bump is needed, since rim[0] is read straight away.
  const std::vector<Vec2> rim = Blob(centre, rx, ry, {}, bumps, rotation);
  PathData path;
  path.MoveTo(rim[0]);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const Vec2 a = rim[i];
    const Vec2 b = rim[(i + 1) % rim.size()];
    // An arc needs a radius of at least half its chord. At 0.62 each scallop is a little flatter
    // than a half circle: a chord of 10 bulges by about 2.5.
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    // Points run clockwise on screen, so a clockwise arc bulges outwards.
    path.ArcTo(chord * 0.62, chord * 0.62, false, true, b);
  }
  return path.Close();
}

std::vector<Element> MergedOutline(const PathData& shapes, Paint fill, double opacity) {
  // The stroke is centred on the edge and the fill above hides its inner half, so twice kOutline
  // leaves 4 units showing outside.
  return {Path(shapes, Stroked(kInk, kOutline * 2, opacity)),
          Path(shapes, Filled(std::move(fill), opacity))};
}

LinearGradient Shading(Colour base, Vec2 from, Vec2 to, double light, double dark) {
  return {.from = from,
          .to = to,
          .stops = {{0, Shade(base, light), 1}, {0.45, base, 1}, {1, Shade(base, -dark), 1}}};
}

LinearGradient VerticalShade(Colour base, double top, double bottom) {
  return Shading(base, {0, top}, {0, bottom});
}

Element SoftOval(Vec2 centre, double rx, double ry, Colour colour, double opacity) {
  Element oval = Circle(
      {0, 0}, rx,
      Filled(RadialGradient{
          {0, 0}, rx, {{0, colour, opacity}, {0.6, colour, opacity * 0.75}, {1, colour, 0}}}));
  // Squash first, then move: the other order would squash the centre's y as well. With rx 42 and
  // ry 9 the circle keeps about 0.21 of its height. rx must not be zero.
  oval.transform = Affine::Translate(centre) * Affine::Scale(1, ry / rx);
  return oval;
}

RadialGradient Glow(Vec2 centre, double radius, Colour colour, double opacity) {
  return {.centre = centre,
          .radius = radius,
          .stops = {{0, colour, opacity}, {0.5, colour, opacity * 0.5}, {1, colour, 0}}};
}

}  // namespace lanehold::art
