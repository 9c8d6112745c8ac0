// The scenery of the level map's three stages, seen from a little above: a farm by day, a town
// at dusk and a graveyard by night, each kept clear of the path and its stepping stones.
#include <cmath>
#include <functional>

#include "art/Backgrounds.h"
#include "art/MenuMap.h"
#include "art/Shapes.h"

namespace lanehold::art {

namespace {

// How far from the path's centre scattered specks keep.
constexpr double kClearOfPath = 44;
// A thing standing on the ground: its base and how wide it is around it.
MapPiece Standing(double x, double halfWidth, std::vector<Element> elements) {
  // The strip is the base plus and minus halfWidth, so halfWidth has to cover the widest part of
  // the drawing, shadow and glow included. A house at 2420 with a half width of 60 covers 2360 to
  // 2480 and so belongs to the tiles on both sides of x = 2400.
  return {x - halfWidth, x + halfWidth, std::move(elements)};
}

// Small specks over a stage's ground, away from the path.
MapPiece Specks(const std::vector<Vec2>& path, Scatter& scatter, double left, double right,
                int count, const std::function<std::vector<Element>(Vec2, double)>& speck) {
  // All specks of one call form a single piece as wide as the whole strip, not one piece per
  // speck.
  MapPiece piece{left, right, {}};
  // The count is the number of tries. A try that lands near the path is dropped and not replaced,
  // so fewer specks may come out.
  for (int i = 0; i < count; ++i) {
    const Vec2 at{scatter.Between(left, right), scatter.Between(110, kMapHeight - 10)};
    // The size is drawn before the path test, so each try takes exactly three numbers from the
    // scatter whether it is kept or not. Moving the path therefore drops or restores single specks
    // without shifting the others.
    const double size = scatter.Between(0.7, 1.3);
    // The distance is measured from the speck's anchor point, so part of a large speck can reach a
    // little closer than the limit.
    if (DistanceToPath(path, at) < kClearOfPath) continue;
    Append(piece.elements, speck(at, size));
  }
  return piece;
}

// The point given is the foot where the three blades meet; they rise 9, 13 and 8 units from it,
// times the size.
std::vector<Element> Tuft(Vec2 at, double s, Colour colour) {
  PathData blades;
  // One stroke comes down the left blade and goes up the middle one, and the right blade starts
  // again from the foot.
  blades.MoveTo(at + Vec2{-6 * s, -9 * s}).LineTo(at).LineTo(at + Vec2{0, -13 * s});
  blades.MoveTo(at).LineTo(at + Vec2{7 * s, -8 * s});
  return {Path(blades, Stroked(colour, 2.5 * s, 0.6))};
}

// ---- Farm ----

// A piece of the farm backdrop drawn larger on the map, grown about its foot.
std::vector<Element> Grown(std::vector<Element> piece, Vec2 foot, double factor) {
  // The rightmost transform acts first: the foot goes to the origin, the piece is scaled there,
  // and the foot goes back. The foot itself stays put, while a point 100 above it ends up 160
  // above it at a factor of 1.6.
  return Transformed(std::move(piece), Affine::Translate(foot) * Affine::Scale(factor) *
                                           Affine::Translate(-foot.x, -foot.y));
}

// Laid as a narrow stroke over a wider ink one, which leaves an ink edge on both sides of a plain
// line.
const Colour kTimber = Hex("#b47a44");

// The base is the middle of the foot. The stack is 64 wide and 46 high, and its shading runs
// between the corners of that box.
std::vector<Element> Haystack(Vec2 base) {
  const Colour hay = Hex("#e8c060");
  return {Ellipse(base + Vec2{0, 3}, 34, 9, Filled(kInk, 0.25)),
          Path(SmoothClosed({base + Vec2{-32, 0}, base + Vec2{-26, -30}, base + Vec2{0, -46},
                             base + Vec2{26, -30}, base + Vec2{32, 0}}),
               Outlined(Shading(hay, base - Vec2{32, 46}, base + Vec2{32, 0}))),
          Path(Polyline({base + Vec2{-16, -28}, base + Vec2{-8, -12}}, false),
               Stroked(Shade(hay, -0.4), 2.5)),
          Path(Polyline({base + Vec2{12, -34}, base + Vec2{18, -16}}, false),
               Stroked(Shade(hay, -0.4), 2.5))};
}

std::vector<Element> Pond(Vec2 centre) {
  // The water is smaller than the mud ellipse and sits 2 lower, so the bank shows 12 wide at the
  // sides, 10 at the far edge and 6 at the near one.
  std::vector<Element> pond{
      Ellipse(centre, 96, 46, Outlined(Hex("#9a8a5a"))),
      Ellipse(centre + Vec2{0, 2}, 84, 38,
              Filled(LinearGradient{centre - Vec2{0, 38},
                                    centre + Vec2{0, 38},
                                    {{0, Hex("#4a96c8"), 1}, {1, Hex("#8ad0f0"), 1}}}))};
  // The offsets keep the whole of each pad inside the water ellipse; check this again if either is
  // resized.
  for (const Vec2 pad : {Vec2{-40, -6}, Vec2{30, 12}, Vec2{52, -14}}) {
    pond.push_back(Ellipse(centre + pad, 11, 6, Outlined(Hex("#6ab04a"), 2)));
  }
  // Added last, so the glint lies on top of the water.
  pond.push_back(Path(Polyline({centre + Vec2{-20, 18}, centre + Vec2{4, 14}}, false),
                      Stroked(Hex("#e8f8ff"), 2.5, 0.7)));
  return pond;
}

// A ploughed field: furrows across with rows of green shoots.
std::vector<Element> Field(double x, double y, double width, double height) {
  // Unlike the things that stand on a base point, the field is placed by its upper left corner.
  const Colour soil = Hex("#9a6a3a");
  std::vector<Element> field{Rect(x, y, width, height, 10, Outlined(soil))};
  // Furrows start 16 below the top edge and stop short of the last 8. A field at y = 470 that is
  // 170 high gets seven, from 486 to 618.
  for (double row = y + 16; row < y + height - 8; row += 22) {
    field.push_back(Path(Polyline({{x + 10, row}, {x + width - 10, row}}, false),
                         Stroked(Shade(soil, -0.35), 5)));
    // Shoots stand just above their furrow and keep clear of both side edges. A field 186 wide
    // gets nine in a row.
    for (double shoot = x + 20; shoot < x + width - 14; shoot += 18) {
      field.push_back(Circle({shoot, row - 6}, 4, Filled(Hex("#6ab04a"))));
    }
  }
  return field;
}

// Listed from back to front: the shirt hides the crossing of pole and arms, the head hides the top
// of the pole, and the hat covers the top of the head.
std::vector<Element> Scarecrow(Vec2 base) {
  const Colour straw = Hex("#e8c060");
  return {Path(Polyline({base, base + Vec2{0, -70}}, false), Stroked(kInk, 8)),
          Path(Polyline({base, base + Vec2{0, -70}}, false), Stroked(kTimber, 4)),
          Path(Polyline({base + Vec2{-30, -52}, base + Vec2{30, -52}}, false), Stroked(kInk, 8)),
          Path(Polyline({base + Vec2{-30, -52}, base + Vec2{30, -52}}, false),
               Stroked(Hex("#4a7ac8"), 4)),
          Rect(base.x - 14, base.y - 60, 28, 30, 4, Outlined(Hex("#4a7ac8"), 3)),
          Circle(base + Vec2{0, -74}, 12, Outlined(Hex("#f0d8a0"), 3)),
          Polygon({base + Vec2{-18, -80}, base + Vec2{0, -98}, base + Vec2{18, -80}},
                  Outlined(straw, 3))};
}

// A rail fence between two points.
std::vector<Element> Fence(Vec2 from, Vec2 to) {
  // Both rails come before the posts, so the posts stand in front of them. The points given mark
  // the lower rail; the upper one runs 12 above it.
  std::vector<Element> fence{
      Path(Polyline({from, to}, false), Stroked(kInk, 8)),
      Path(Polyline({from, to}, false), Stroked(kTimber, 4)),
      Path(Polyline({from - Vec2{0, 12}, to - Vec2{0, 12}}, false), Stroked(kInk, 8)),
      Path(Polyline({from - Vec2{0, 12}, to - Vec2{0, 12}}, false), Stroked(kTimber, 4))};
  const double span = std::hypot(to.x - from.x, to.y - from.y);
  // The step is 40 pixels turned into a fraction of the span. The small excess over 1 keeps the
  // end post when rounding pushes t slightly past 1. A span that is no multiple of 40 ends without
  // a post: 1210 gives 31 posts, the last 10 short of the end.
  for (double t = 0; t <= 1.001; t += 40 / span) {
    const Vec2 post = from + (to - from) * t;
    fence.push_back(Rect(post.x - 4, post.y - 22, 8, 28, 2, Outlined(Hex("#8a5a34"), 2.5)));
  }
  return fence;
}

// ---- Town ----

const Colour kWindow = Hex("#ffd27a");

// The base is the middle of the wall's foot. Width and height are those of the wall alone: the
// roof adds 12 on each side and 0.45 of the width on top, so a house 100 wide and 96 high rises
// 141 above its base.
struct House {
  Vec2 base;
  double width;
  double height;
  Colour wall;
  Colour roof;
};

std::vector<Element> HouseFront(const House& house) {
  const double x = house.base.x - house.width / 2;
  const double top = house.base.y - house.height;
  // The roof follows the wall and reaches 4 below its top, which hides the wall's upper edge.
  std::vector<Element> parts{
      Ellipse(house.base + Vec2{0, 4}, house.width * 0.62, 10, Filled(kInk, 0.3)),
      Rect(x, top, house.width, house.height, 0,
           Outlined(VerticalShade(house.wall, top, house.base.y))),
      Polygon({{x - 12, top + 4},
               {house.base.x, top - house.width * 0.45},
               {x + house.width + 12, top + 4}},
              Outlined(Shading(house.roof, {x, top - 40}, {x + house.width, top})))};
  // The door, then a row or two of windows, most of them lit.
  parts.push_back(
      Rect(house.base.x - 12, house.base.y - 34, 24, 34, 3, Outlined(Shade(house.wall, -0.5), 3)));
  // Counts windows over all rows without starting again, so the dark ones do not line up by row.
  int n = 0;
  // A row must end more than 40 above the ground, which keeps it clear of the 34 high door. A
  // second row therefore needs a wall higher than 108: a house of 110 gets two rows, one of 96
  // only one.
  for (double y = top + 14; y + 22 < house.base.y - 40; y += 32) {
    // Windows are 30 apart and must end more than 8 before the right edge. A wall 100 wide takes
    // three, one of 96 only two.
    for (double wx = x + 12; wx + 16 < x + house.width - 8; wx += 30, ++n) {
      // Since 5 leaves 1 when divided by 4, every fourth window is dark, and the house's x decides
      // where that begins. At 1360 the first window is dark, at 2190 the third.
      const bool lit = (n * 5 + static_cast<int>(house.base.x)) % 4 != 0;
      parts.push_back(
          Rect(wx, y, 16, 20, 2, Outlined(lit ? kWindow : Shade(house.wall, -0.5), 2.5)));
    }
  }
  return parts;
}

// The glow comes first, so the post and the bulb stay crisp in front of it. With a radius of 60 it
// is the widest part and sets the half width the lamp needs.
std::vector<Element> Lamp(Vec2 base) {
  const Vec2 light = base + Vec2{0, -70};
  return {Circle(light, 60, Filled(Glow(light, 60, Hex("#ffe08a"), 0.5))),
          Ellipse(base + Vec2{0, 2}, 12, 4, Filled(kInk, 0.3)),
          Path(Polyline({base, light}, false), Stroked(kInk, 8)),
          Path(Polyline({base, light}, false), Stroked(Hex("#4a4a5a"), 4)),
          Circle(light, 8, Outlined(Hex("#fff0b0"), 3))};
}

// The point given is the middle of the basin, not its foot. The column is painted over the water,
// and the two mirrored jets come down inside the water's edge.
std::vector<Element> Fountain(Vec2 centre) {
  const Colour stone = Hex("#b8b0c4");
  return {
      Ellipse(centre + Vec2{0, 8}, 78, 30, Filled(kInk, 0.3)),
      Ellipse(centre, 74, 28, Outlined(Shading(stone, centre - Vec2{0, 28}, centre + Vec2{0, 28}))),
      Ellipse(centre + Vec2{0, -2}, 60, 20, Filled(Hex("#6ab4e0"))),
      Rect(centre.x - 8, centre.y - 50, 16, 46, 4, Outlined(stone, 3)),
      Ellipse(centre + Vec2{0, -50}, 22, 8, Outlined(stone, 3)),
      Path(SmoothOpen({centre + Vec2{0, -56}, centre + Vec2{-18, -70}, centre + Vec2{-30, -10}}),
           Stroked(Hex("#e8f8ff"), 3, 0.8)),
      Path(SmoothOpen({centre + Vec2{0, -56}, centre + Vec2{18, -70}, centre + Vec2{30, -10}}),
           Stroked(Hex("#e8f8ff"), 3, 0.8))};
}

std::vector<Element> Crate(Vec2 base, double size) {
  const Colour wood = Hex("#b48a54");
  const double s = 34 * size;
  // The base is the middle of the bottom edge. The diagonal plank stops 5 inside the corners so
  // that its ends do not run over the outline.
  return {Rect(base.x - s / 2, base.y - s, s, s, 3,
               Outlined(Shading(wood, base - Vec2{s / 2, s}, base + Vec2{s / 2, 0}))),
          Path(Polyline({base + Vec2{-s / 2 + 5, -s + 5}, base + Vec2{s / 2 - 5, -5}}, false),
               Stroked(Shade(wood, -0.4), 3))};
}

// The leaves follow the box, so they cover its rim where the two meet.
std::vector<Element> Planter(Vec2 base) {
  const Vec2 crown = base + Vec2{0, -30};
  return {Rect(base.x - 16, base.y - 16, 32, 16, 3, Outlined(Hex("#a06a4a"), 3)),
          Path(Puffy(crown, 22, 18, 6, 5),
               Outlined(Shading(Hex("#4a8a5a"), crown - Vec2{22, 18}, crown + Vec2{22, 18})))};
}

// Centred on its point and left unfilled, so the ground shows through. The shape grows with the
// size but the line keeps its width, unlike that of a grass tuft.
std::vector<Element> Cobble(Vec2 at, double s) {
  return {
      Rect(at.x - 7 * s, at.y - 4 * s, 14 * s, 8 * s, 3 * s, Stroked(Hex("#4a4458"), 1.8, 0.45))};
}

// ---- Graveyard ----

const Colour kGrave = Hex("#8a8698");

std::vector<Element> Tombstone(Vec2 base, double size) {
  // Maps the stone's own units, with the foot at the origin and y down, to map pixels. Line widths
  // and the shadow's drop of 3 do not pass through it and stay the same at any size.
  const auto at = [base, size](double x, double y) { return base + Vec2{x, y} * size; };
  PathData stone;
  // The arc spans 32 with a radius of 16, so it is exactly a half circle and the stone's top lies
  // at -48, where the shading begins.
  stone.MoveTo(at(-16, 0))
      .LineTo(at(-16, -32))
      .ArcTo(16 * size, 16 * size, false, true, at(16, -32));
  stone.LineTo(at(16, 0)).Close();
  return {Ellipse(base + Vec2{0, 3}, 22 * size, 6 * size, Filled(kInk, 0.3)),
          Path(stone, Outlined(Shading(kGrave, at(-16, -48), at(16, 0)))),
          Path(Polyline({at(-7, -28), at(7, -28)}, false), Stroked(Shade(kGrave, -0.4), 2.5)),
          Path(Polyline({at(-7, -19), at(5, -19)}, false), Stroked(Shade(kGrave, -0.4), 2.5))};
}

// Both bars are in one path that is stroked twice, so all the ink lies under all the stone and no
// dark line cuts through the crossing.
std::vector<Element> GraveCross(Vec2 base, double size) {
  PathData cross;
  cross.MoveTo(base).LineTo(base + Vec2{0, -50} * size);
  cross.MoveTo(base + Vec2{-15, -34} * size).LineTo(base + Vec2{15, -34} * size);
  return {Ellipse(base + Vec2{0, 3}, 16 * size, 5 * size, Filled(kInk, 0.3)),
          Path(cross, Stroked(kInk, 12 * size)), Path(cross, Stroked(kGrave, 6 * size))};
}

std::vector<Element> DeadTree(Vec2 base, double size) {
  // Each branch starts on or close to the trunk's line, so the strokes join without a gap. If the
  // trunk is moved, the starting points must move with it.
  PathData tree;
  tree.MoveTo(base).LineTo(base + Vec2{5, -80} * size);
  tree.MoveTo(base + Vec2{2, -40} * size)
      .LineTo(base + Vec2{-30, -68} * size)
      .LineTo(base + Vec2{-40, -66} * size);
  tree.MoveTo(base + Vec2{4, -58} * size).LineTo(base + Vec2{32, -88} * size);
  tree.MoveTo(base + Vec2{5, -80} * size).LineTo(base + Vec2{-8, -106} * size);
  return {Ellipse(base + Vec2{0, 3}, 30 * size, 7 * size, Filled(kInk, 0.3)),
          Path(tree, Stroked(kInk, 11 * size)), Path(tree, Stroked(Hex("#3a2e36"), 6 * size))};
}

std::vector<Element> Crypt(Vec2 base) {
  const Colour stone = Hex("#7a768a");
  const auto at = [base](double x, double y) { return base + Vec2{x, y}; };
  // Painted from back to front: the roof overlaps the wall's top by 2, and the pillars then stand
  // in front of both.
  return {
      Ellipse(at(0, 6), 86, 14, Filled(kInk, 0.3)),
      Rect(base.x - 64, base.y - 80, 128, 80, 3,
           Outlined(VerticalShade(stone, base.y - 80, base.y))),
      Polygon({at(-76, -78), at(0, -126), at(76, -78)},
              Outlined(Shading(Shade(stone, -0.3), at(-76, -126), at(76, -78)))),
      Rect(base.x - 54, base.y - 80, 12, 80, 2, Outlined(Shade(stone, 0.2), 3)),
      Rect(base.x + 42, base.y - 80, 12, 80, 2, Outlined(Shade(stone, 0.2), 3)),
      Path(
          [&] {
            // Built in place so that the door keeps its turn in the painting order. Its half
            // circle of radius 22 tops out at -62, and the opening fits between the pillars, whose
            // inner edges are at -42 and 42.
            PathData door;
            door.MoveTo(at(-22, 0)).LineTo(at(-22, -40)).ArcTo(22, 22, false, true, at(22, -40));
            door.LineTo(at(22, 0)).Close();
            return door;
          }(),
          Outlined(Hex("#1e1a2a"))),
      Circle(at(0, -100), 8, Filled(Hex("#a8e0a0"), 0.8))};
}

// The earth bulges 8 below the base, which gives the heap a rounded near edge. The grey plate
// comes last and covers the end of the shaft.
std::vector<Element> Mound(Vec2 base) {
  const Colour earth = Hex("#5a4a3a");
  return {Path(SmoothClosed({base + Vec2{-40, 0}, base + Vec2{-30, -16}, base + Vec2{0, -22},
                             base + Vec2{30, -16}, base + Vec2{40, 0}, base + Vec2{0, 8}}),
               Outlined(Shading(earth, base - Vec2{40, 22}, base + Vec2{40, 8}))),
          Path(Polyline({base + Vec2{8, -16}, base + Vec2{22, -40}}, false), Stroked(kInk, 7)),
          Path(Polyline({base + Vec2{8, -16}, base + Vec2{22, -40}}, false),
               Stroked(Hex("#9a9aa8"), 3)),
          Rect(base.x + 16, base.y - 52, 14, 14, 3, Outlined(Hex("#9a9aa8"), 2.5))};
}

std::vector<Element> Pumpkin(Vec2 base) {
  // The centre is raised by the body's vertical radius of 16, so the pumpkin rests on its base.
  // The glow and the face are placed from this centre.
  const Vec2 c = base + Vec2{0, -16};
  return {Circle(c, 34, Filled(Glow(c, 34, Hex("#ffb040"), 0.45))),
          Ellipse(c, 20, 16, Outlined(Shading(Hex("#f07a2a"), c - Vec2{20, 16}, c + Vec2{20, 16}))),
          Path(Polyline({c + Vec2{0, -15}, c + Vec2{3, -24}}, false), Stroked(Hex("#4a6a2a"), 4)),
          Polygon({c + Vec2{-10, -4}, c + Vec2{-5, -10}, c + Vec2{-2, -3}}, Filled(Hex("#ffe07a"))),
          Polygon({c + Vec2{10, -4}, c + Vec2{5, -10}, c + Vec2{2, -3}}, Filled(Hex("#ffe07a"))),
          Path(Polyline({c + Vec2{-9, 5}, c + Vec2{-4, 8}, c + Vec2{0, 5}, c + Vec2{4, 8},
                         c + Vec2{9, 5}},
                        false),
               Stroked(Hex("#ffe07a"), 3))};
}

// Iron railings between two points.
std::vector<Element> Railings(Vec2 from, Vec2 to) {
  const Colour iron = Hex("#3e3a4a");
  // Rail and bars share one path, so the ink of one bar cannot cross the iron of another.
  PathData bars;
  bars.MoveTo(from - Vec2{0, 10}).LineTo(to - Vec2{0, 10});
  const double span = std::hypot(to.x - from.x, to.y - from.y);
  // Bars are 16 apart, with the same allowance for rounding at the end as the fence. The
  // graveyard's span of 1070 gets 67 bars, the last one 14 short of the end.
  for (double t = 0; t <= 1.001; t += 16 / span) {
    const Vec2 bar = from + (to - from) * t;
    bars.MoveTo(bar).LineTo(bar - Vec2{0, 30});
  }
  return {Path(bars, Stroked(kInk, 6)), Path(bars, Stroked(iron, 3))};
}

std::vector<Element> FogPatch(Vec2 at, double size) {
  return {SoftOval(at, 110 * size, 20 * size, Hex("#b8c0e0"), 0.14)};
}

}  // namespace

// The path steers only the scattered specks. Everything else stands at fixed points, so a changed
// path means checking those by hand. Pieces are listed from back to front.
std::vector<MapPiece> FarmScenery(const std::vector<Vec2>& path) {
  Scatter scatter(411);
  const Colour grass = Hex("#4e8a2e");
  std::vector<MapPiece> farm;
  // Both calls share one scatter, so changing this count of 220 also moves all the flowers below.
  farm.push_back(Specks(path, scatter, 0, kFarmEnd - 40, 220,
                        [grass](Vec2 at, double s) { return Tuft(at, s, grass); }));
  farm.push_back(Specks(path, scatter, 0, kFarmEnd - 40, 70, [](Vec2 at, double s) {
    // Sizes run from 0.7 to 1.3, so about half the flowers are small and pale and the rest larger
    // and yellow.
    const Colour petal = s < 1 ? Hex("#fff6e0") : Hex("#ffd84a");
    return std::vector<Element>{Circle(at, 3 * s, Filled(petal, 0.8))};
  }));
  farm.push_back({0, kFarmEnd, Fence({10, 128}, {kFarmEnd - 50, 128})});
  farm.push_back(Standing(400, 100, Pond({400, 540})));
  farm.push_back(Standing(985, 100, Field(892, 470, 186, 170)));
  // The same point serves as base and as foot of the growth, so the enlarged pump still stands at
  // y = 320.
  farm.push_back(Standing(140, 50, Grown(WindPump({140, 320}), {140, 320}, 1.4)));
  farm.push_back(Standing(720, 90, Grown(Barn({640, 292}), {640, 292}, 1.6)));
  farm.push_back(Standing(1010, 40, Scarecrow({1040, 470})));
  // Where two stacks touch, the nearer one, with the larger y, comes later so that it is painted
  // in front.
  for (const Vec2 hay : {Vec2{560, 580}, Vec2{626, 620}, Vec2{170, 660}, Vec2{1160, 640}}) {
    farm.push_back(Standing(hay.x, 40, Haystack(hay)));
  }
  struct Planted {
    Vec2 base;
    double size;
  };
  for (const Planted& tree :
       {Planted{{40, 250}, 1.0}, Planted{{250, 200}, 0.9}, Planted{{530, 220}, 1.1},
        Planted{{900, 200}, 1.0}, Planted{{1090, 196}, 0.9}, Planted{{1200, 290}, 1.1},
        Planted{{300, 690}, 1.0}, Planted{{760, 640}, 1.1}}) {
    // The sizes in the table are relative, and 1.2 enlarges the whole stage's trees together: 1.1
    // becomes 1.32.
    farm.push_back(Standing(tree.base.x, 40, Tree(tree.base, tree.size * 1.2)));
  }
  return farm;
}

std::vector<MapPiece> TownScenery(const std::vector<Vec2>& path) {
  Scatter scatter(522);
  std::vector<MapPiece> town;
  // Cobble already has the signature Specks expects, so it needs no wrapper.
  town.push_back(Specks(path, scatter, kFarmEnd + 40, kTownEnd - 30, 320, Cobble));
  const House houses[] = {{{1360, 292}, 100, 96, Hex("#c8a888"), Hex("#8a4a4a")},
                          {{1800, 282}, 96, 110, Hex("#b89aa8"), Hex("#5a4a6a")},
                          {{1908, 286}, 100, 92, Hex("#d0b890"), Hex("#8a5a3a")},
                          {{2420, 296}, 92, 118, Hex("#a8a0b8"), Hex("#4a4a6a")},
                          {{2190, 650}, 120, 96, Hex("#c8a888"), Hex("#7a3a3a")},
                          {{1470, 690}, 96, 90, Hex("#b8a0b0"), Hex("#5a4a6a")}};
  for (const House& house : houses) {
    // The extra 14 holds the 12 of roof overhang and a little for its outline.
    town.push_back(Standing(house.base.x, house.width / 2 + 14, HouseFront(house)));
  }
  town.push_back(Standing(1600, 80, Fountain({1600, 540})));
  for (const Vec2 lamp : {Vec2{1520, 250}, Vec2{1690, 440}, Vec2{2000, 520}, Vec2{2150, 400},
                          Vec2{1420, 560}, Vec2{2330, 520}}) {
    town.push_back(Standing(lamp.x, 60, Lamp(lamp)));
  }
  for (const Vec2 crate : {Vec2{1760, 640}, Vec2{1792, 646}, Vec2{2060, 660}, Vec2{1650, 190}}) {
    town.push_back(Standing(crate.x, 20, Crate(crate, 1)));
  }
  for (const Vec2 planter : {Vec2{1700, 690}, Vec2{1990, 690}, Vec2{1640, 200}, Vec2{2260, 190}}) {
    town.push_back(Standing(planter.x, 24, Planter(planter)));
  }
  return town;
}

std::vector<MapPiece> GraveyardScenery(const std::vector<Vec2>& path) {
  Scatter scatter(633);
  const Colour grass = Hex("#1e2a22");
  std::vector<MapPiece> night;
  const Vec2 moon{3300, 40};
  // Only the moon's light is drawn here, no disc. It comes first so that the scenery lies over it,
  // and the circle runs past the map's top and right edges.
  night.push_back(
      {kTownEnd, kMapWidth, {Circle(moon, 420, Filled(Glow(moon, 420, Hex("#b8c0ff"), 0.28)))}});
  night.push_back(Specks(path, scatter, kTownEnd + 30, kMapWidth, 180,
                         [grass](Vec2 at, double s) { return Tuft(at, s, grass); }));
  night.push_back({kTownEnd, kMapWidth, Railings({kTownEnd + 30, 136}, {kMapWidth, 136})});
  night.push_back(Standing(3080, 90, Crypt({3080, 292})));
  for (const Vec2 stone :
       {Vec2{2590, 240}, Vec2{2700, 210}, Vec2{2740, 560}, Vec2{2820, 610}, Vec2{2880, 520},
        Vec2{3440, 480}, Vec2{3540, 560}, Vec2{2980, 650}, Vec2{3560, 220}, Vec2{2600, 660}}) {
    night.push_back(Standing(stone.x, 30, Tombstone(stone, 1)));
  }
  for (const Vec2 cross :
       {Vec2{2660, 250}, Vec2{2780, 540}, Vec2{3480, 640}, Vec2{3210, 200}, Vec2{2940, 220}}) {
    night.push_back(Standing(cross.x, 20, GraveCross(cross, 1)));
  }
  for (const Vec2 tree : {Vec2{2850, 690}, Vec2{3260, 680}, Vec2{2560, 320}}) {
    night.push_back(Standing(tree.x, 45, DeadTree(tree, 1)));
  }
  night.push_back(Standing(3350, 50, Mound({3350, 540})));
  for (const Vec2 pumpkin : {Vec2{3280, 600}, Vec2{2680, 300}, Vec2{3150, 620}}) {
    night.push_back(Standing(pumpkin.x, 30, Pumpkin(pumpkin)));
  }
  // Fog comes last so that it veils what stands behind it: the patch at (2620, 600) drifts over
  // the top of the stone at (2600, 660).
  for (const Vec2 fog : {Vec2{2700, 440}, Vec2{3000, 600}, Vec2{3350, 420}, Vec2{2620, 600},
                         Vec2{3200, 260}, Vec2{3500, 660}}) {
    night.push_back(Standing(fog.x, 120, FogPatch(fog, 1)));
  }
  return night;
}

}  // namespace lanehold::art
