/*
 * Draws the gear that goes with the units: metal surfaces, rivets, flashes, rockets, flames,
 * electric arcs, smoke, a falling weapon and armour. Most functions return shapes placed around a
 * point the caller gives, such as a muzzle or a rocket's nose, and leave it to the caller to
 * attach them. AddArmour alone changes a figure, hanging plates on its bones. Jagged arcs take
 * their irregularity from a seeded hash, so the same arguments give the same picture.
 */
#include "art/UnitGear.h"

#include <algorithm>
#include <cmath>

#include "art/UnitRig.h"

namespace lanehold::art {

Style Metal(Colour colour, Vec2 from, Vec2 to) {
  return Outlined(Shading(colour, from, to, 0.4, 0.35));
}

// A light dot with a smaller dark one shifted 0.4 right and down, which makes the head look raised
// and lit from the upper left.
std::vector<Element> Rivet(Vec2 at, Colour colour) {
  return {Circle(at, 1.4, Filled(Shade(colour, 0.55))),
          Circle(at + Vec2{0.4, 0.4}, 0.7, Filled(kInk, 0.45))};
}

std::vector<Element> Glint(Vec2 at, double size) {
  return {Path(Star(at, 4, size, size * 0.28, 0), Filled(Hex("#fffbe8"), 0.95))};
}

// Fires along +x from the muzzle at `at`. With size 10 the tongue's tip is 21 ahead, and so is the
// edge of the glow (6 + 15), though the glow also reaches 9 behind. The core is last, so the
// middle stays brightest.
std::vector<Element> MuzzleFlash(Vec2 at, double size) {
  PathData tongue;
  tongue.MoveTo(at + Vec2{0, -size * 0.45})
      .QuadTo(at + Vec2{size * 1.2, -size * 0.5}, at + Vec2{size * 2.1, 0})
      .QuadTo(at + Vec2{size * 1.2, size * 0.5}, at + Vec2{0, size * 0.45})
      .Close();
  return {Circle(at + Vec2{size * 0.6, 0}, size * 1.5,
                 Filled(Glow(at + Vec2{size * 0.6, 0}, size * 1.5, Hex("#ffd860"), 0.75))),
          Path(Star(at + Vec2{size * 0.5, 0}, 7, size, size * 0.45, 13),
               Outlined(Hex("#ffb030"), kDetailLine)),
          Path(tongue, Filled(Hex("#ffe070"))),
          Circle(at + Vec2{size * 0.5, 0}, size * 0.38, Filled(kFlashCore))};
}

// The size is fixed and the rocket points along +x, its tail 24 behind the nose. `golden` changes
// only the fins and the cone.
std::vector<Element> Rocket(Vec2 nose, bool golden) {
  const Colour body = Hex("#d8dce4");
  const Colour fins = golden ? kGold : Hex("#5a6a3a");
  PathData cone;
  cone.MoveTo(nose).QuadTo(nose + Vec2{-3, -4.5}, nose + Vec2{-8, -4.5});
  cone.LineTo(nose + Vec2{-8, 4.5}).QuadTo(nose + Vec2{-3, 4.5}, nose).Close();
  // Fins first, then body, then cone, each overlapping the one before: the body begins at -20,
  // over the fins' front at -18, and ends at -7, under the cone's back at -8.
  return {Polygon({nose + Vec2{-18, -4}, nose + Vec2{-24, -8}, nose + Vec2{-24, 8},
                   nose + Vec2{-18, 4}},
                  Outlined(fins, kDetailLine)),
          Rect(nose.x - 20, nose.y - 4, 13, 8, 1.5, Metal(body, {0, nose.y - 4}, {0, nose.y + 4})),
          Path(cone,
               Metal(golden ? kGold : Hex("#d8402e"), nose + Vec2{0, -4.5}, nose + Vec2{0, 4.5}))};
}

// The upper edge is pulled higher than the lower one and the tip lies slightly above the base, so
// the flame seems to lick upwards. `blue` recolours only the core, which stops at 0.7 of the
// length.
std::vector<Element> FlameTongue(Vec2 base, double length, double height, bool blue) {
  PathData outer;
  outer.MoveTo(base + Vec2{0, -height * 0.3});
  outer.CurveTo(base + Vec2{length * 0.3, -height}, base + Vec2{length * 0.8, -height * 0.9},
                base + Vec2{length, -height * 0.1});
  outer.CurveTo(base + Vec2{length * 0.8, height * 0.8}, base + Vec2{length * 0.3, height * 0.8},
                base + Vec2{0, height * 0.3});
  outer.Close();
  PathData inner;
  inner.MoveTo(base).QuadTo(base + Vec2{length * 0.4, -height * 0.5}, base + Vec2{length * 0.7, 0});
  inner.QuadTo(base + Vec2{length * 0.4, height * 0.45}, base).Close();
  return {Path(outer, Outlined(LinearGradient{base,
                                              base + Vec2{length, 0},
                                              {{0, Hex("#fff0a0"), 1},
                                               {0.5, Hex("#ff9a30"), 1},
                                               {1, Hex("#e8401e"), 1}}},
                               kDetailLine)),
          Path(inner, Filled(blue ? Hex("#c8f0ff") : Hex("#fff6c8")))};
}

namespace {

// A repeatable number in -1..1 for a seed (a small integer hash).
double Jitter(int seed) {
  // Unsigned arithmetic wraps by definition, so large products are well defined here, which signed
  // ones would not be. The remainder is 0 to 2000, mapped to -1 to 1; seed 0 stays 0 throughout
  // and gives -1.
  auto x = static_cast<unsigned>(seed) * 2654435761u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return static_cast<double>(x % 2001u) / 1000.0 - 1.0;
}

}  // namespace

// The ends a and b must differ, because the sideways direction is divided by their distance.
// Reusing a seed repeats the arc; changing it from frame to frame makes it flicker.
std::vector<Element> Zap(Vec2 a, Vec2 b, int kinks, double amplitude, int seed, double width) {
  const Vec2 along = b - a;
  const double length = std::hypot(along.x, along.y);
  const Vec2 across{-along.y / length, along.x / length};
  std::vector<Vec2> points{a};
  for (int i = 1; i <= kinks; ++i) {
    // Spaces the kinks evenly and leaves out both ends: three kinks fall at 0.25, 0.5 and 0.75 of
    // the way.
    const double t = static_cast<double>(i) / (kinks + 1);
    // Kinks alternate sides, and each is pushed out by at least half the amplitude, so none
    // flattens into the line. For an arc along +x the first one goes up.
    const double side = (i % 2 == 0 ? 1 : -1) * (0.5 + 0.5 * std::abs(Jitter(seed * 31 + i)));
    points.push_back(a + along * t + across * (amplitude * side));
  }
  points.push_back(b);
  const PathData line = Polyline(points, false);
  // The same line three times, from a wide faint halo to a thin bright core; the narrower strokes
  // must come later to stay visible.
  return {Path(line, Stroked(Hex("#5ae8ff"), width * 3.2, 0.45)),
          Path(line, Stroked(Hex("#2a8ad8"), width * 1.8)),
          Path(line, Stroked(Hex("#f0ffff"), width))};
}

std::vector<Element> Puff(Vec2 at, double radius, double opacity) {
  return MergedOutline(
      Puffy(at, radius, radius * 0.85, 6),
      Shading(Hex("#d8d0cc"), at - Vec2{radius, radius}, at + Vec2{radius, radius}, 0.25, 0.3),
      opacity);
}

namespace {

// A steel cuirass over the jacket, gold along its neckline and hem.
std::vector<Element> ChestPlate(const Build& build, double girth) {
  // Follows the jacket's layout, with y = 0 at the hips and -t at the shoulders. Only x grows with
  // girth, and the plate reaches 13 * g in front, past the jacket's 12.5 * g, so no cloth shows at
  // the chest.
  const double t = build.torso;
  const double g = girth;
  const std::vector<Vec2> plate{{-9 * g, -t - 1.5}, {1, -t + 1},     {10 * g, -t - 1.5},
                                {13 * g, -t + 8},   {12 * g, -8},    {7 * g, -5},
                                {-9 * g, -5},       {-12.5 * g, -9}, {-12.5 * g, -t + 7}};
  std::vector<Element> parts{
      Path(SmoothClosed(plate), Metal(kSteelPlate, {-12 * g, -t}, {13 * g, -4})),
      Path(SmoothOpen({{-8.5 * g, -t - 0.5}, {1, -t + 2}, {9.5 * g, -t - 0.5}}),
           Stroked(kGold, 2.6)),
      Path(SmoothOpen({{-11.5 * g, -8.5}, {-2, -5.5}, {7 * g, -5.5}, {11.5 * g, -8.5}}),
           Stroked(kGold, 2.6)),
      Path(SmoothOpen({{3 * g, -t + 4}, {4 * g, -t + 12}, {3.5 * g, -8}}),
           Stroked(Shade(kSteelPlate, 0.6), 1.6)),
      Path(Star({7.5 * g, -t + 8}, 5, 3.8, 1.6, 0), Outlined(kGold, 1.4))};
  for (const Vec2 at : {Vec2{-8 * g, -t + 3}, Vec2{-9 * g, -10}}) Append(parts, Rivet(at));
  return parts;
}

// Two curved plates over the near shoulder, on the upper arm, their lower edges in gold.
std::vector<Element> ShoulderPlate(double limb) {
  const double w = 8.5 * limb;
  std::vector<Element> parts;
  // The lower plate is drawn first and is narrower, so the upper one laps over it. Control points
  // at top - 3 with ends at top + 9 put the crown of each curve exactly at `top`: 3 for the lower
  // plate, -5 for the upper.
  for (const auto& [top, width] : {std::pair{3.0, w * 0.85}, {-5.0, w}}) {
    PathData plate;
    plate.MoveTo({-width, top + 9})
        .CurveTo({-width - 1, top - 3}, {width + 1, top - 3}, {width, top + 9});
    plate.QuadTo({0, top + 12.5}, {-width, top + 9}).Close();
    parts.push_back(Path(plate, Metal(kSteelPlate, {-width, top - 2}, {width, top + 10})));
    parts.push_back(
        Path(SmoothOpen({{-width + 1.5, top + 8.5}, {0, top + 11}, {width - 1.5, top + 8.5}}),
             Stroked(kGold, 2.2)));
  }
  Append(parts, Rivet({0, -1}));
  return parts;
}

}  // namespace

std::vector<Element> Dropped(std::vector<Element> weapon, int frame, Vec2 restAt) {
  // It falls from the hands ahead of the unit, muzzle first, and settles after a bounce.
  static constexpr double kTilt[] = {28, 14, -5, 0, 0, 0};
  static constexpr Vec2 kAbove[] = {{-10, -46}, {-5, -22}, {0, -3}, {0, 0}, {0, 0}, {0, 0}};
  // Frames outside 0 to 5 use the nearest entry, so a longer animation keeps the weapon lying at
  // rest.
  const auto step = static_cast<std::size_t>(std::clamp(frame, 0, 5));
  // The weapon is turned about its own origin first and then moved; the other way round, the tilt
  // would swing it around the frame's corner. Frame 1 tilts it by 14 and holds it 22 above restAt
  // and 5 to the left.
  return Transformed(std::move(weapon),
                     Affine::Translate(restAt + kAbove[step]) * Affine::Rotate(kTilt[step]));
}

// Copies the build because the plates are drawn after this call; torso length must be final by
// then. Only the near arm gets shoulder plates, and they turn with the upper arm's bone.
void AddArmour(Figure& figure, const Outfit& outfit) {
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kOnBody,
          [build, g = outfit.girth](const Moment&) { return ChestPlate(build, g); });
  AddPart(figure, Bone::FrontUpperArm, layer::kFrontArm,
          [limb = outfit.limb](const Moment&) { return ShoulderPlate(limb); });
}

}  // namespace lanehold::art
