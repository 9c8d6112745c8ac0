// bg_stage_2: a town street at dusk, houses with lit windows, a sandbag barricade at the left.
#include "art/Backgrounds.h"
#include "art/Shapes.h"

namespace lanehold::art {

namespace {

const Colour kWindow = Hex("#ffd27a");

// The height covers the walls alone, and the roof comes on top of it. x is the left edge and also
// shifts which windows are lit.
struct House {
  double x;
  double width;
  double height;
  Colour wall;
  bool gable;  // a pointed roof, else a flat top
};

// Stands a house on `ground` and returns its parts in paint order: wall, roof, then windows. It
// draws nothing from a Scatter, so changing a house does not move the scattered texture.
std::vector<Element> Building(const House& house, double ground) {
  const double top = ground - house.height;
  std::vector<Element> parts{Rect(house.x, top, house.width, house.height, 0,
                                  Outlined(VerticalShade(house.wall, top, ground), 3))};
  if (house.gable) {
    parts.push_back(Polygon({{house.x - 8, top},
                             {house.x + house.width / 2, top - house.width * 0.4},
                             {house.x + house.width + 8, top}},
                            Outlined(Shade(house.wall, -0.45), 3)));
  } else {
    parts.push_back(
        Rect(house.x - 4, top - 6, house.width + 8, 8, 1, Outlined(Shade(house.wall, -0.35), 3)));
  }
  // Rows of windows, some lit.
  int n = 0;
  // The limits keep windows off the edges and the foot of the wall. The first house (x 90, width
  // 110, height 120, ground 210) has its top at 90, giving rows at 104, 136 and 168 and columns at
  // 100, 126, 152 and 178.
  for (double y = top + 14; y + 20 < ground - 10; y += 32) {
    for (double x = house.x + 10; x + 14 < house.x + house.width - 6; x += 26, ++n) {
      // n runs on across the rows, and 7 leaves 1 when divided by 3, so one window in three is
      // dark. For x = 90 those are n = 0, 3, 6 and 9, which shift sideways from row to row.
      const bool lit = (n * 7 + static_cast<int>(house.x)) % 3 != 0;
      parts.push_back(
          Rect(x, y, 14, 18, 1.5, Outlined(lit ? kWindow : Shade(house.wall, -0.5), 2)));
      if (lit) parts.push_back(Rect(x + 2, y + 2, 4, 14, 1, Filled(Hex("#fff6d8"), 0.7)));
    }
  }
  return parts;
}

std::vector<Element> StreetLamp(Vec2 base) {
  // The lamp head hangs 4 px below the end of the arm. The post is stroked twice along the same
  // line, 6 wide in ink and then 2.5 in grey, which leaves an ink edge on both sides.
  const Vec2 lamp = base + Vec2{10, -92};
  return {Circle(lamp, 60, Filled(Glow(lamp, 60, Hex("#ffe08a"), 0.55))),
          Path(Polyline({base, base + Vec2{0, -96}, lamp + Vec2{0, -4}}, false), Stroked(kInk, 6)),
          Path(Polyline({base, base + Vec2{0, -96}, lamp + Vec2{0, -4}}, false),
               Stroked(Hex("#4a4a5a"), 2.5)),
          Circle(lamp, 6, Outlined(Hex("#fff0b0"), 2.5))};
}

// The pavement along the far side of the street.
std::vector<Element> Pavement() {
  // This is the same height as `street` in TownBackdrop, where the houses and lamps stand. Change
  // both together or they will float or sink.
  const double y = kGroundTop - 16;
  std::vector<Element> parts{Rect(0, y, kBackdropWidth, 16, 0, Filled(Hex("#9a94a8"))),
                             Rect(0, kGroundTop - 4, kBackdropWidth, 5, 0, Filled(Hex("#c8c2d4")))};
  for (double x = 30; x < kBackdropWidth; x += 60) {
    parts.push_back(
        Path(Polyline({{x, y}, {x - 6, kGroundTop - 4}}, false), Stroked(Hex("#6a6478"), 1.5)));
  }
  return parts;
}

// Faded road marks and manholes: texture only, few and faint.
std::vector<Element> RoadMarks(Scatter& scatter) {
  std::vector<Element> marks;
  for (double x = 140; x < kBackdropWidth; x += 150) {
    marks.push_back(Rect(x, 462, 70, 7, 2, Filled(Hex("#f0e8c8"), 0.18)));
  }
  for (const Vec2 at : {Vec2{360, 330}, Vec2{820, 610}, Vec2{1120, 380}}) {
    marks.push_back(Ellipse(at, 26, 10, Outlined(Hex("#4a4458"), 2.5)));
    marks.push_back(
        Path(Polyline({at + Vec2{-16, 0}, at + Vec2{16, 0}}, false), Stroked(Hex("#3a3448"), 2)));
  }
  // Each crack takes two numbers, x and then y, so this loop uses 16 in total. The dashes and
  // manholes above have fixed places and use none.
  for (int i = 0; i < 8; ++i) {
    const Vec2 at{scatter.Between(120, 1240), scatter.Between(260, 700)};
    marks.push_back(
        Path(Polyline({at, at + Vec2{14, 5}, at + Vec2{22, 2}, at + Vec2{34, 9}}, false),
             Stroked(Hex("#3a3448"), 2, 0.5)));
  }
  return marks;
}

std::vector<Element> Sandbag(Vec2 at) {
  const Colour bag = Hex("#c8a878");
  return {Path(SmoothClosed(Blob(at, 24, 12, {1, 0.92, 1, 0.95}, 8)),
               Outlined(Shading(bag, at - Vec2{24, 12}, at + Vec2{24, 12}))),
          Path(Polyline({at + Vec2{-16, -4}, at + Vec2{-12, 6}}, false),
               Stroked(Shade(bag, -0.35), 2))};
}

// Sandbags stacked two deep along the left edge, a board and a traffic cone among them.
std::vector<Element> Barricade() {
  std::vector<Element> parts;
  // Rows are 22 px apart, less than a bag's height of about 24, so they overlap, and lower bags
  // cover the ones above. The shift alternates: 226 / 22 gives 10, so 0, and 248 / 22 gives 11, so
  // 12. The right-hand bags reach about x = 34 + 24 = 58, inside kBarricadeWidth.
  for (double y = kGroundTop; y < kBackdropHeight + 30; y += 22) {
    const double shift = static_cast<int>(y / 22) % 2 == 0 ? 0 : 12;
    Append(parts, Sandbag({22 + shift, y}));
  }
  const Colour board = Hex("#a87048");
  for (const double y : {300.0, 520.0}) {
    // The plank is laid out round its own origin, 10 px from one end, so that it turns about that
    // point before it is moved to the barricade.
    Element plank = Rect(-10, -9, 70, 18, 3, Outlined(Shading(board, {0, -9}, {0, 9})));
    plank.transform = Affine::Translate(34, y) * Affine::Rotate(-58);
    parts.push_back(plank);
  }
  // The cone's parts are offsets from the middle of its foot. At 20 and 30 px up the body is about
  // 10.5 and 7.8 px to either side, so the stripe's 10 and 7 leave its outline showing.
  const Vec2 cone{40, 430};
  parts.push_back(
      Polygon({cone + Vec2{-16, 0}, cone + Vec2{-4, -44}, cone + Vec2{4, -44}, cone + Vec2{16, 0}},
              Outlined(Hex("#f07a2a"))));
  parts.push_back(Polygon(
      {cone + Vec2{-10, -20}, cone + Vec2{-7, -30}, cone + Vec2{7, -30}, cone + Vec2{10, -20}},
      Filled(Hex("#fff6e0"))));
  parts.push_back(Rect(cone.x - 22, cone.y - 4, 44, 8, 2, Outlined(Hex("#c85a1e"), 3)));
  return parts;
}

}  // namespace

// Paints from back to front, so an Add placed later covers earlier ones. Haze, ridge, patches,
// road marks and pebbles draw from the one scatter in that order; moving one of them or changing
// its count rearranges those after it.
Document TownBackdrop() {
  Document town(kBackdropWidth, kBackdropHeight);
  Scatter scatter(202);
  town.Add(SkyBand(Hex("#3a2a5e"), Hex("#f09a5a")));
  // The sun sits in the wide gap between the houses ending at x = 680 and starting at 900. Haze
  // and ridge are added after it and can cover its lower part.
  const Vec2 sun{790, 158};
  town.Add(Circle(sun, 170, Filled(Glow(sun, 170, Hex("#ffb060"), 0.6))));
  town.Add(Circle(sun, 40, Filled(Hex("#ffd07a"))));
  town.Add(HazeClouds(scatter, 6, Hex("#d86a7a"), 0.35));
  const double street = kGroundTop - 16;
  // Far rooftops, then the row of houses on the far pavement.
  town.Add(Ridge(scatter, 150, 10, street, Hex("#5a3a6a")));
  // Neighbours within a group stand 15 px apart and alternate gable and flat roof. Overhangs of 8
  // and 4 px fit that gap; two gables side by side would overlap.
  const House houses[] = {
      {90, 110, 120, Hex("#8a6a8a"), true},   {215, 90, 150, Hex("#7a5a6a"), false},
      {320, 120, 105, Hex("#9a7a6a"), true},  {455, 80, 170, Hex("#6a5a7a"), false},
      {550, 130, 115, Hex("#8a5a5a"), true},  {900, 100, 140, Hex("#7a6a8a"), false},
      {1015, 120, 110, Hex("#9a6a6a"), true}, {1150, 110, 160, Hex("#6a5a6a"), false}};
  for (const House& house : houses) town.Add(Building(house, street));
  for (const double x : {200.0, 520.0, 870.0, 1130.0}) town.Add(StreetLamp({x, street}));
  town.Add(Pavement());
  town.Add(GroundBand(Hex("#4e4860"), Hex("#625a72"), Hex("#2e2a3a")));
  town.Add(Patches(scatter, 6, Hex("#3a3448")));
  town.Add(RoadMarks(scatter));
  town.Add(Pebbles(scatter, 30, Hex("#7a7288")));
  town.Add(Barricade());
  // The vignette goes last because it has to darken the barricade and the ground as well as the
  // sky.
  town.Add(Vignette(Hex("#1a0c1e"), 0.45));
  return town;
}

}  // namespace lanehold::art
