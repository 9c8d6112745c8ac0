// The level map of the main menu: the three stages' grounds, the winding path with a stepping
// stone per level, the river between the farm and the town and the wall before the graveyard.
#include "art/MenuMap.h"

#include <algorithm>
#include <cmath>

#include "art/Shapes.h"

namespace lanehold::art {

namespace {

constexpr double kPathWidth = 46;
constexpr int kSamplesPerStep = 12;

// The path's colour and its lighter middle in each stage.
struct PathLook {
  double left;
  double right;
  Colour colour;
  Colour middle;
};

const PathLook kPathLooks[] = {{-100, kFarmEnd, Hex("#c89a5c"), Hex("#dcb478")},
                               {kFarmEnd, kTownEnd, Hex("#b06a4a"), Hex("#c8825a")},
                               {kTownEnd, kMapWidth + 100, Hex("#6a5846"), Hex("#82705a")}};

double Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

// A Catmull-Rom point between b and c at t in 0..1.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) *
         0.5;
}

// The path's centre line, dense enough to draw as a polyline: it comes in from the left edge,
// runs through every level's stone and leaves at the right edge.
std::vector<Vec2> PathLine() {
  std::vector<Vec2> controls{{-60, 575}};
  for (const Vec2 spot : MapLevelSpots()) controls.push_back(spot);
  controls.push_back({kMapWidth + 60, 360});
  std::vector<Vec2> line;
  for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
    const Vec2 a = controls[i == 0 ? 0 : i - 1];
    const Vec2 d = controls[std::min(i + 2, controls.size() - 1)];
    for (int s = 0; s < kSamplesPerStep; ++s) {
      line.push_back(Spline(a, controls[i], controls[i + 1], d, s / double(kSamplesPerStep)));
    }
  }
  line.push_back(controls.back());
  return line;
}

std::vector<Vec2> PartBetween(const std::vector<Vec2>& line, double left, double right) {
  std::vector<Vec2> part;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool inside = line[i].x >= left && line[i].x <= right;
    const bool nextInside = i + 1 < line.size() && line[i + 1].x >= left && line[i + 1].x <= right;
    const bool previousInside = i > 0 && line[i - 1].x >= left && line[i - 1].x <= right;
    // One point past each end, so the parts of two stages meet.
    if (inside || nextInside || previousInside) part.push_back(line[i]);
  }
  return part;
}

// The path's y where it crosses a vertical line.
double PathYAt(const std::vector<Vec2>& line, double x) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if ((line[i].x - x) * (line[i + 1].x - x) <= 0 && line[i].x != line[i + 1].x) {
      const double t = (x - line[i].x) / (line[i + 1].x - line[i].x);
      return line[i].y + (line[i + 1].y - line[i].y) * t;
    }
  }
  return kMapHeight / 2;
}

MapPiece Ground(double left, double right, Colour far, Colour near) {
  return {left,
          right,
          {Rect(left, 0, right - left, kMapHeight, 0,
                Filled(LinearGradient{{0, 0}, {0, kMapHeight}, {{0, far, 1}, {1, near, 1}}}))}};
}

MapPiece PathPiece(const std::vector<Vec2>& line, const PathLook& look) {
  const std::vector<Vec2> part = PartBetween(line, look.left, look.right);
  const PathData centre = Polyline(part, false);
  MapPiece piece{look.left - kPathWidth, look.right + kPathWidth, {}};
  piece.elements.push_back(Path(centre, Stroked(kInk, kPathWidth + 2 * kOutline)));
  piece.elements.push_back(Path(centre, Stroked(look.colour, kPathWidth)));
  piece.elements.push_back(Path(centre, Stroked(look.middle, kPathWidth * 0.45, 0.6)));
  // Pebbles along both edges.
  for (std::size_t i = 3; i + 1 < part.size(); i += 5) {
    const Vec2 along = part[i + 1] - part[i];
    const double length = Length(along);
    if (length == 0) continue;
    const Vec2 side{-along.y / length, along.x / length};
    const double offset = (i / 5) % 2 == 0 ? kPathWidth * 0.32 : -kPathWidth * 0.3;
    piece.elements.push_back(
        Ellipse(part[i] + side * offset, 4, 2.6, Filled(Shade(look.colour, -0.35), 0.6)));
  }
  return piece;
}

// The stone each level's button stands on (a locked level shows the bare stone).
MapPiece SteppingStone(Vec2 spot) {
  const Colour stone = spot.x < kFarmEnd   ? Hex("#e0d4b4")
                       : spot.x < kTownEnd ? Hex("#cabcae")
                                           : Hex("#a6a4b4");
  const Vec2 at = spot + Vec2{0, 28};
  return {spot.x - 60,
          spot.x + 60,
          {Ellipse(at + Vec2{0, 7}, 50, 19, Filled(kInk, 0.3)),
           Ellipse(at + Vec2{0, 4}, 46, 18, Outlined(Shade(stone, -0.35), 3.5)),
           Ellipse(at, 46, 17, Outlined(Shading(stone, at - Vec2{0, 17}, at + Vec2{0, 17}), 3.5)),
           Ellipse(at + Vec2{-12, -5}, 16, 5, Filled(Shade(stone, 0.5), 0.6))}};
}

// The river between the farm and the town, with the bridge the path crosses it on.
MapPiece River(const std::vector<Vec2>& line) {
  std::vector<Vec2> west;
  std::vector<Vec2> east;
  for (double y = -20; y <= kMapHeight + 20; y += 30) {
    const double x = kFarmEnd + 14 * std::sin(y / 70);
    west.push_back({x - 34 - 4 * std::sin(y / 23), y});
    east.push_back({x + 34 + 4 * std::cos(y / 29), y});
  }
  std::vector<Vec2> outline = west;
  outline.insert(outline.end(), east.rbegin(), east.rend());
  MapPiece river{kFarmEnd - 60, kFarmEnd + 60, {}};
  river.elements.push_back(
      Polygon(outline, Outlined(LinearGradient{{kFarmEnd - 40, 0},
                                               {kFarmEnd + 40, 0},
                                               {{0, Hex("#8ad0f0"), 1}, {1, Hex("#4a96c8"), 1}}})));
  for (double y = 30; y < kMapHeight; y += 70) {
    const double x = kFarmEnd + 14 * std::sin(y / 70);
    river.elements.push_back(Path(Polyline({{x - 14, y}, {x - 2, y - 4}, {x + 12, y}}, false),
                                  Stroked(Hex("#e8f8ff"), 2.5, 0.7)));
  }
  // The bridge: a deck of planks along the path, with a rail and posts on each side.
  const double y = PathYAt(line, kFarmEnd);
  const double slope = PathYAt(line, kFarmEnd + 30) - PathYAt(line, kFarmEnd - 30);
  const double angle = std::atan2(slope, 60) * 180 / 3.14159265358979;
  std::vector<Element> bridge{Rect(-62, -33, 124, 66, 6, Outlined(Hex("#a06a3a")))};
  for (double x = -52; x <= 52; x += 13) {
    bridge.push_back(Path(Polyline({{x, -30}, {x, 30}}, false), Stroked(Hex("#6a4022"), 2.5)));
  }
  for (const double side : {-36.0, 36.0}) {
    bridge.push_back(Rect(-64, side - 4, 128, 8, 3, Outlined(Hex("#c68548"), 3)));
    for (const double x : {-58.0, 0.0, 58.0}) {
      bridge.push_back(Circle({x, side}, 6, Outlined(Hex("#8a5028"), 3)));
    }
  }
  Append(river.elements,
         Transformed(bridge, Affine::Translate(kFarmEnd, y) * Affine::Rotate(angle)));
  return river;
}

std::vector<Element> WallBlock(double y, double height) {
  const Colour stone = Hex("#8a8698");
  return {
      Rect(kTownEnd - 20, y, 40, height, 5,
           Outlined(Shading(stone, {kTownEnd - 20, y}, {kTownEnd + 20, y + height}, 0.25, 0.35)))};
}

// The graveyard's wall with its open iron gate where the path passes.
MapPiece Wall(const std::vector<Vec2>& line) {
  const double gate = PathYAt(line, kTownEnd);
  MapPiece wall{kTownEnd - 60, kTownEnd + 60, {}};
  for (double y = -10; y < kMapHeight + 10; y += 34) {
    if (y + 34 > gate - 50 && y < gate + 50) continue;
    Append(wall.elements, WallBlock(y, 34));
  }
  const Colour iron = Hex("#3e3a4a");
  for (const double side : {-1.0, 1.0}) {
    const Vec2 post{kTownEnd, gate + side * 58};
    // The gate's leaf swung open towards the graveyard, then its stone post.
    PathData leaf;
    const Vec2 hinge = post - Vec2{0, side * 12};
    const Vec2 tip = hinge + Vec2{44, -side * 18};
    leaf.MoveTo(hinge).LineTo(tip);
    for (double t = 0.25; t < 1; t += 0.25) {
      const Vec2 bar = hinge + (tip - hinge) * t;
      leaf.MoveTo(bar + Vec2{0, -14}).LineTo(bar + Vec2{0, 10});
    }
    wall.elements.push_back(Path(leaf, Stroked(kInk, 6)));
    wall.elements.push_back(Path(leaf, Stroked(iron, 3)));
    wall.elements.push_back(Rect(
        post.x - 26, post.y - 22, 52, 44, 6,
        Outlined(Shading(Hex("#9a96a8"), post - Vec2{26, 22}, post + Vec2{26, 22}, 0.25, 0.35))));
    wall.elements.push_back(Rect(post.x - 20, post.y - 30, 40, 14, 4, Outlined(Hex("#b8b4c4"), 3)));
  }
  return wall;
}

// The top of the map lies under the menu's top bar and the bottom under its buttons: both
// darken a little so the bars stand out.
MapPiece EdgeShade() {
  const Colour shade = Hex("#1a1008");
  return {0,
          kMapWidth,
          {Rect(0, 0, kMapWidth, 150, 0,
                Filled(LinearGradient{{0, 0}, {0, 150}, {{0, shade, 0.45}, {1, shade, 0}}})),
           Rect(0, kMapHeight - 120, kMapWidth, 120, 0,
                Filled(LinearGradient{
                    {0, kMapHeight - 120}, {0, kMapHeight}, {{0, shade, 0}, {1, shade, 0.4}}}))}};
}

std::vector<MapPiece> AllPieces() {
  const std::vector<Vec2> line = PathLine();
  std::vector<MapPiece> pieces{Ground(0, kFarmEnd + 40, Hex("#a8d470"), Hex("#76aa46")),
                               Ground(kFarmEnd - 40, kTownEnd + 40, Hex("#8c8496"), Hex("#6c6478")),
                               Ground(kTownEnd - 40, kMapWidth, Hex("#44584c"), Hex("#2e3e36"))};
  for (auto scenery : {FarmScenery, TownScenery, GraveyardScenery}) {
    for (MapPiece& piece : scenery(line)) pieces.push_back(std::move(piece));
  }
  for (const PathLook& look : kPathLooks) pieces.push_back(PathPiece(line, look));
  for (const Vec2 spot : MapLevelSpots()) pieces.push_back(SteppingStone(spot));
  pieces.push_back(River(line));
  pieces.push_back(Wall(line));
  pieces.push_back(EdgeShade());
  return pieces;
}

}  // namespace

const std::array<Vec2, kMapLevels>& MapLevelSpots() {
  static const std::array<Vec2, kMapLevels> spots{{
      {90, 511},   {178, 454},  {244, 368},  {309, 282},  {397, 226},  {490, 273},  {561, 354},
      {637, 430},  {738, 443},  {819, 374},  {893, 295},  {987, 250},  {1076, 307}, {1143, 391},
      {1210, 475}, {1330, 511}, {1414, 431}, {1483, 339}, {1567, 261}, {1674, 280}, {1755, 363},
      {1840, 440}, {1949, 431}, {2029, 348}, {2106, 262}, {2210, 229}, {2297, 305}, {2364, 398},
      {2440, 485}, {2560, 487}, {2646, 396}, {2730, 303}, {2846, 287}, {2938, 371}, {3030, 457},
      {3145, 447}, {3229, 353}, {3307, 256}, {3418, 216}, {3510, 298},
  }};
  return spots;
}

double DistanceToPath(const std::vector<Vec2>& path, Vec2 point) {
  double best = 1e9;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 a = path[i];
    const Vec2 ab = path[i + 1] - a;
    const double span = ab.x * ab.x + ab.y * ab.y;
    const double t =
        span == 0 ? 0
                  : std::clamp(((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / span, 0.0, 1.0);
    best = std::min(best, Length(point - (a + ab * t)));
  }
  return best;
}

Document MapTile(int index) {
  const double left = kMapTileWidth * index;
  const double right = left + kMapTileWidth;
  Document tile(kMapTileWidth, kMapHeight);
  for (MapPiece& piece : AllPieces()) {
    if (piece.right < left || piece.left > right) continue;
    tile.Add(Transformed(std::move(piece.elements), Affine::Translate(-left, 0)));
  }
  return tile;
}

}  // namespace lanehold::art
