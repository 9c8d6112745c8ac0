// bg_stage_3: a graveyard before a ruined city at night, a stone wall at the left edge.
#include "art/Backgrounds.h"
#include "art/Shapes.h"

namespace lanehold::art {

namespace {

const Colour kStone = Hex("#8a8698");

// Each star takes four values in a fixed order: x, y, radius, brightness. Naming them first
// matters, because C++ leaves the order of evaluating function arguments open and the picture
// could then differ between compilers.
std::vector<Element> Stars(Scatter& scatter) {
  std::vector<Element> stars;
  for (int i = 0; i < 70; ++i) {
    const Vec2 at{scatter.Between(0, kBackdropWidth), scatter.Between(0, 170)};
    const double radius = scatter.Between(0.8, 2.2);
    const double brightness = scatter.Between(0.4, 0.9);
    stars.push_back(Circle(at, radius, Filled(Hex("#fff6e0"), brightness)));
  }
  return stars;
}

// Glow, disc, then three darker spots; even the farthest spot stays well inside the disc's radius
// of 46.
std::vector<Element> Moon() {
  const Vec2 c{1060, 92};
  const Colour face = Hex("#f2ecd0");
  return {Circle(c, 140, Filled(Glow(c, 140, Hex("#c8c0ff"), 0.45))),
          Circle(c, 46, Outlined(Shading(face, c - Vec2{46, 46}, c + Vec2{46, 46}, 0.2, 0.2), 3)),
          Circle(c + Vec2{-14, -10}, 9, Filled(Shade(face, -0.15))),
          Circle(c + Vec2{12, 14}, 6, Filled(Shade(face, -0.15))),
          Circle(c + Vec2{18, -16}, 4, Filled(Shade(face, -0.15)))};
}

// Broken towers: flat sides, jagged tops, a few windows still lit.
std::vector<Element> Ruins(Scatter& scatter) {
  std::vector<Element> ruins;
  const Colour wall = Hex("#2a2044");
  const double base = kGroundTop - 10;
  // Towers start 90 to 150 apart and are 60 to 110 wide, so neighbours may overlap by up to 20 or
  // leave a gap of up to 90. The first starts at -20 so that the left edge is not bare.
  for (double x = -20; x < kBackdropWidth; x += scatter.Between(90, 150)) {
    const double width = scatter.Between(60, 110);
    const double top = scatter.Between(70, 160);
    std::vector<Vec2> outline{{x, base}, {x, top + 10}};
    // Four points, at 0.2, 0.4, 0.6 and 0.8 of the width, make the broken top. Smaller y is
    // higher, so each rises at most 4 above `top` or sinks up to 26 below it.
    for (double t = 0.2; t < 1.0; t += 0.2) {
      outline.push_back({x + width * t, top + scatter.Between(-4, 26)});
    }
    outline.push_back({x + width, top + scatter.Between(0, 30)});
    outline.push_back({x + width, base});
    ruins.push_back(Polygon(outline, Outlined(VerticalShade(wall, top, base), 3)));
    // The first window row is 34 below `top`, under the deepest notch the outline can have (30),
    // so no window hangs in the open. Unlit ones are simply not drawn.
    for (double y = top + 34; y < base - 20; y += 30) {
      if (scatter.Between(0, 1) < 0.3) {
        ruins.push_back(Rect(x + width * 0.4, y, 10, 12, 1, Filled(Hex("#e8c070"), 0.8)));
      }
    }
  }
  return ruins;
}

std::vector<Element> DeadTree(Vec2 base, double size) {
  const Colour bark = Hex("#2a1e26");
  PathData tree;
  // Each MoveTo starts a new limb on or close to one already there: (2, -30) is the middle of the
  // trunk from (0, 0) to (4, -60). The whole path is then stroked in ink and again thinner in
  // bark.
  tree.MoveTo(base).LineTo(base + Vec2{4, -60} * size);
  tree.MoveTo(base + Vec2{2, -30} * size)
      .LineTo(base + Vec2{-22, -52} * size)
      .LineTo(base + Vec2{-30, -50} * size);
  tree.MoveTo(base + Vec2{3, -44} * size).LineTo(base + Vec2{24, -66} * size);
  tree.MoveTo(base + Vec2{4, -60} * size).LineTo(base + Vec2{-6, -80} * size);
  tree.MoveTo(base + Vec2{-12, -42} * size).LineTo(base + Vec2{-14, -58} * size);
  return {Path(tree, Stroked(kInk, 8 * size)), Path(tree, Stroked(bark, 4.5 * size))};
}

// `base` is the middle of the foot, and `size` scales all offsets through `at`.
std::vector<Element> Tombstone(Vec2 base, double size, bool cross) {
  const auto at = [base, size](double x, double y) { return base + Vec2{x, y} * size; };
  if (cross) {
    PathData shape;
    shape.MoveTo(at(0, 0)).LineTo(at(0, -40)).MoveTo(at(-12, -28)).LineTo(at(12, -28));
    return {Path(shape, Stroked(kInk, 10 * size)), Path(shape, Stroked(kStone, 5 * size))};
  }
  PathData stone;
  // The arc joins two points 26 apart with a radius of 13, so the top is a half circle, reaching
  // 39 above the base. The radii need their own factor because `at` scales only points.
  stone.MoveTo(at(-13, 0))
      .LineTo(at(-13, -26))
      .ArcTo(13 * size, 13 * size, false, true, at(13, -26));
  stone.LineTo(at(13, 0)).Close();
  return {Path(stone, Outlined(Shading(kStone, at(-13, -40), at(13, 0)), 3)),
          Path(Polyline({at(-6, -22), at(6, -22)}, false), Stroked(Shade(kStone, -0.4), 2)),
          Path(Polyline({at(-6, -15), at(4, -15)}, false), Stroked(Shade(kStone, -0.4), 2))};
}

// A bank's centre stays at least 100 from the left edge, but it can be up to 180 in half-width and
// so reach behind the wall, which is added later.
std::vector<Element> Fog(Scatter& scatter) {
  std::vector<Element> fog;
  for (int i = 0; i < 9; ++i) {
    const Vec2 at{scatter.Between(100, kBackdropWidth),
                  scatter.Between(kGroundTop + 10, kBackdropHeight - 20)};
    const double w = scatter.Between(90, 180);
    fog.push_back(SoftOval(at, w, w * 0.16, Hex("#b8c0e0"), 0.16));
  }
  return fog;
}

// `at` is the upper left corner. The height of 30 equals the step between courses in StoneWall, so
// the courses meet without gaps; change both together.
std::vector<Element> StoneBlock(Vec2 at, double width) {
  return {Rect(at.x, at.y, width, 30, 5,
               Outlined(Shading(kStone, at, at + Vec2{width, 30}, 0.2, 0.35))),
          Path(SmoothOpen({at + Vec2{4, 4}, at + Vec2{width * 0.4, 2}, at + Vec2{width * 0.7, 6}}),
               Stroked(Hex("#5a8a4a"), 3, 0.8))};
}

// A stone wall up the left edge, in courses of offset blocks, iron spikes on top.
std::vector<Element> StoneWall() {
  std::vector<Element> wall;
  int course = 0;
  for (double y = kGroundTop - 24; y < kBackdropHeight + 10; y += 30, ++course) {
    // Even courses are one block from 0 to 58. Odd ones have two, from -24 to 16 and from 16 to
    // 60, so the joint at 16 never runs through neighbouring courses.
    if (course % 2 == 0) {
      Append(wall, StoneBlock({0, y}, 58));
    } else {
      Append(wall, StoneBlock({-24, y}, 40));
      Append(wall, StoneBlock({16, y}, 44));
    }
  }
  // Four spikes, at x 8, 24, 40 and 56, stand on the top edge of the first course and are 20 high.
  for (double x = 8; x < 60; x += 16) {
    wall.push_back(
        Polygon({{x - 4, kGroundTop - 24}, {x, kGroundTop - 44}, {x + 4, kGroundTop - 24}},
                Outlined(Hex("#4a4658"), 2.5)));
  }
  return wall;
}

}  // namespace

// Back to front again, with one scatter shared by the random layers, so a change in how much one
// of them draws alters those after it. The trees and tombstones take nothing from it.
Document GraveyardBackdrop() {
  Document night(kBackdropWidth, kBackdropHeight);
  Scatter scatter(303);
  night.Add(SkyBand(Hex("#0e0c2a"), Hex("#4a3a6a")));
  night.Add(Stars(scatter));
  night.Add(Moon());
  night.Add(Ruins(scatter));
  night.Add(Ridge(scatter, 196, 10, kGroundTop + 10, Hex("#2e3a40")));
  // The exact comparison works because 760 is the very value in the list; the middle tree is the
  // larger one.
  for (const double x : {180.0, 760.0, 1180.0}) night.Add(DeadTree({x, 204}, x == 760 ? 1.2 : 1.0));
  int n = 0;
  for (double x = 110; x < kBackdropWidth; x += 74, ++n) {
    // Remainders of n vary the row without random values. For n = 5, x is 480 + 18 = 498, y is
    // 222, the size is 1.0, and 5 % 4 == 1 makes it a cross. The pattern repeats after 12 stones.
    night.Add(Tombstone({x + (n % 3) * 9.0, 216 + (n % 2) * 6.0}, 0.8 + (n % 3) * 0.1, n % 4 == 1));
  }
  night.Add(GroundBand(Hex("#485a4c"), Hex("#34443c"), Hex("#161e1a")));
  night.Add(Patches(scatter, 8, Hex("#4a3a3a")));
  night.Add(GrassTufts(scatter, 70, Hex("#243026")));
  night.Add(Pebbles(scatter, 35, Hex("#7a7888")));
  // The fog goes over the graves and the ground but under the wall, which stays sharp in front.
  night.Add(Fog(scatter));
  night.Add(StoneWall());
  night.Add(Vignette(Hex("#080616"), 0.55));
  return night;
}

}  // namespace lanehold::art
