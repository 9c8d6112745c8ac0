// The skills' parts: the mine of the blast charge, the air strike's rocket and plane, the ice
// crystal of the frost ring, and the blast that both the charge and the rocket end in.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/Shapes.h"
#include "art/Skills.h"

namespace lanehold::art {

namespace {

// The rocket and the plane both take this red, so changing it recolours the two together.
const Colour kRed = Hex("#d8432a");
const Colour kWhite = Hex("#ffffff");

// A four-sided point from `from` to `to`, `halfWidth` wide at its middle.
void AddDiamond(PathData& path, Vec2 from, Vec2 to, double halfWidth) {
  // The two ends must differ, since their distance divides below. From {0, 0} to {0, -10} with a
  // half width of 1.5, `across` is {1.5, 0}, so the middle corners lie 1.5 to each side of {0,
  // -5}.
  const Vec2 along = to - from;
  const double length = std::hypot(along.x, along.y);
  const Vec2 across{-along.y / length * halfWidth, along.x / length * halfWidth};
  const Vec2 middle = from + along * 0.5;
  path.MoveTo(from).LineTo(middle + across).LineTo(to).LineTo(middle - across).Close();
}

// Degrees run from +x towards +y, which is down on the picture: 90 is straight below the origin.
Vec2 AtAngle(double degrees, double distance) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {std::cos(radians) * distance, std::sin(radians) * distance};
}

// A ball of fire with flame tongues round its rim and a pale heart.
std::vector<Element> Fireball(double radius, double turn) {
  // BlastShapes passes a radius of 0 before the fire starts and after it has died, and gets
  // nothing to draw.
  if (radius <= 1) return {};
  // The two bumps alternate over 18 points, which makes nine tongues. The count has to stay even,
  // or two equal points would meet where the rim closes.
  const std::vector<Vec2> rim = Blob({0, 0}, radius, radius * 0.94, {1.0, 0.84}, 18, turn);
  // The heart turns against the rim, so the two layers shift against each other from step to step.
  const std::vector<Vec2> heart =
      Blob({-radius * 0.08, -radius * 0.1}, radius * 0.58, radius * 0.52, {1.0, 0.9}, 12, -turn);
  return {Path(SmoothClosed(rim),
               Outlined(RadialGradient{
                   {0, 0},
                   radius,
                   {{0, Hex("#ffd84a"), 1}, {0.65, Hex("#ff8a2a"), 1}, {1, Hex("#d83a1e"), 1}}})),
          Path(SmoothClosed(heart),
               Filled(RadialGradient{
                   {0, 0}, radius * 0.58, {{0, Hex("#fffbe8"), 1}, {1, Hex("#ffe27a"), 1}}}))};
}

// The cloud after the fire, `rise` above the blast's middle. As it fades (0 .. 1) its outline
// goes first while the cloud is still solid, so the rims of the puffs inside never show.
std::vector<Element> Smoke(double radius, double size, double rise, double fade) {
  static constexpr std::array<Vec2, 7> kPuffs = {
      {{-0.45, 0.1}, {0, -0.25}, {0.42, 0.05}, {-0.2, 0.35}, {0.25, 0.32}, {0.05, 0.05}, {0, 0.5}}};
  PathData puffs;
  for (std::size_t i = 0; i < kPuffs.size(); ++i) {
    const Vec2 at{kPuffs[i].x * radius, kPuffs[i].y * radius - rise};
    // `size` swells the puffs but not the distances between them, so a larger size closes the gaps
    // in the cloud.
    const double r = radius * 0.34 * size * (i % 2 == 0 ? 1.0 : 0.85);
    puffs.Append(Puffy(at, r, r * 0.9, 7, 20.0 * static_cast<double>(i)));
  }
  const LinearGradient paint =
      Shading(Hex("#857890"), {-radius, -radius - rise}, {radius, radius - rise}, 0.3, 0.3);
  std::vector<Element> cloud;
  // The ink is gone at a fade of 0.5 and only then does the fill start to thin, down to 0.1 at 1.
  // At 0.75 there is no ink and the fill is at 0.55.
  const double ink = 1.0 - std::min(1.0, 2.0 * fade);
  // The line is twice the outline width because the fill drawn over it hides the inner half, along
  // with the rims where puffs overlap.
  if (ink > 0) cloud.push_back(Path(puffs, Stroked(kInk, kOutline * 2, ink)));
  cloud.push_back(Path(puffs, Filled(paint, 1.0 - 0.9 * std::clamp(2.0 * fade - 1.0, 0.0, 1.0))));
  return cloud;
}

std::vector<Element> Debris(double distance, double opacity) {
  std::vector<Element> bits;
  for (int i = 0; i < 8; ++i) {
    const double angle = i * 45.0 + 20;
    Element bit = Polygon({{-5, -3}, {4, -5}, {5, 4}, {-3, 4}}, Outlined(Hex("#5a4e4a"), 2.5));
    // The bit turns about its own middle first and is then moved out; the other order would swing
    // it round the blast. Its turn grows with the distance, so it tumbles as it flies.
    bit.transform = Affine::Translate(AtAngle(angle, distance * (i % 2 == 0 ? 1.0 : 0.8))) *
                    Affine::Rotate(i * 37.0 + distance * 4);
    bit.style.opacity = opacity;
    bits.push_back(bit);
  }
  return bits;
}

// How far into the stretch from `from` to `to` the time is, held at 0 before and 1 after.
double Within(double t, double from, double to) {
  // `from` and `to` must differ, as their difference divides. A time of 0.45 between 0.3 and 0.6
  // gives 0.5.
  return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

}  // namespace

// Drawn back to front about an origin at the top of the ground plate, with up as negative y.
// `glow` runs from 0 (lamp dark) to 1 and changes only the lamp and its light.
std::vector<Element> Charge(double glow) {
  const Colour metal = Hex("#75803f");
  const Colour plate = Hex("#4a4438");
  std::vector<Element> mine{SoftOval({0, 14}, 42, 9, Hex("#1a0c1e"), 0.4)};
  mine.push_back(Rect(-36, 0, 72, 14, 7, Outlined(VerticalShade(plate, 0, 14))));
  // Slanted warning stripes, 13 apart. Their corners reach from x = -31 to 31, which keeps them
  // inside the plate's 36 to each side.
  for (int i = 0; i < 5; ++i) {
    const double x = -27 + i * 13.0;
    mine.push_back(Polygon({{x, 3}, {x + 6, 3}, {x + 2, 11}, {x - 4, 11}}, Filled(Hex("#f2c230"))));
  }
  PathData dome;
  // The radius of 29 is half the distance between the ends, so the arc is exactly half an ellipse,
  // with its top at 2 - 26 = -24.
  dome.MoveTo({-29, 2}).ArcTo(29, 26, false, true, {29, 2}).Close();
  mine.push_back(Path(dome, Outlined(Shading(metal, {-20, -22}, {22, 4}))));
  for (const double x : {-18.0, -6.0, 6.0, 18.0}) {
    mine.push_back(Circle({x, -3}, 2.2, Filled(Shade(metal, -0.45))));
  }
  PathData shine;
  shine.MoveTo({-21, -7}).QuadTo({-16, -18}, {-4, -21});
  mine.push_back(Path(shine, Stroked(kWhite, 4, 0.35)));
  // The lamp on top, and its light round it when lit.
  const Vec2 lamp{0, -33};
  mine.push_back(Rect(-6, -30, 12, 8, 2, Outlined(Hex("#3e3a40"), 3)));
  // An almost dark lamp gets no halo or highlight, though the lamp itself is still drawn. The halo
  // comes before the lamp so that it shines from behind it.
  if (glow > 0.02) {
    const double reach = 8 + 20 * glow;
    mine.push_back(Circle(lamp, reach, Filled(Glow(lamp, reach, Hex("#ff4a2a"), 0.9 * glow))));
  }
  mine.push_back(Circle(lamp, 6.5, Outlined(Mix(Hex("#7a2418"), Hex("#ff6a3a"), glow), 3)));
  if (glow > 0.02) mine.push_back(Circle(lamp + Vec2{-1.5, -1.5}, 2.6, Filled(kWhite, glow)));
  return mine;
}

// The rocket points down, with its tip at {0, 38} and its flame going up from the tail. A negative
// `flicker` leaves the flame out, as for the rockets carried by the plane; other values cycle
// through four flames.
std::vector<Element> Rocket(int flicker) {
  const Colour shell = Hex("#efe2c4");
  std::vector<Element> rocket;
  if (flicker >= 0) {
    static constexpr std::array<double, 4> kLength = {20, 28, 23, 26};
    static constexpr std::array<double, 4> kWidth = {12, 10, 13, 11};
    // A flicker of 5 picks entry 1, a flame 28 long and 10 wide.
    const auto look = static_cast<std::size_t>(flicker % 4);
    const double length = kLength[look];
    const double half = kWidth[look] / 2;
    const auto flame = [](double base, double halfWidth, double reach) {
      PathData path;
      path.MoveTo({-halfWidth, base})
          .QuadTo({-halfWidth, base - reach * 0.6}, {0, base - reach})
          .QuadTo({halfWidth, base - reach * 0.6}, {halfWidth, base})
          .Close();
      return path;
    };
    // The flames start at -37, just inside the nozzle's top edge at -38, so the nozzle drawn later
    // covers their flat base.
    rocket.push_back(Path(flame(-37, half, length), Outlined(Hex("#ff8a2a"), 3)));
    rocket.push_back(Path(flame(-37, half * 0.5, length * 0.6), Filled(Hex("#ffe27a"))));
  }
  const LinearGradient finPaint = Shading(kRed, {-18, -40}, {18, -18});
  // The fins come before the body, whose outline then covers their inner edges at 9 to each side.
  rocket.push_back(Polygon({{-9, -16}, {-19, -34}, {-17, -41}, {-9, -31}}, Outlined(finPaint)));
  rocket.push_back(Polygon({{9, -16}, {19, -34}, {17, -41}, {9, -31}}, Outlined(finPaint)));
  rocket.push_back(Rect(-6, -38, 12, 9, 2, Outlined(Hex("#4a4a52"), 3)));
  rocket.push_back(Rect(-9, -32, 18, 50, 6, Outlined(Shading(shell, {-9, 0}, {9, 0}, 0.3, 0.3))));
  rocket.push_back(Rect(-7, -9, 14, 6, 0, Filled(kRed)));
  PathData nose;
  // The nose starts at 12, where the body's lower corners begin to round, and so hides them.
  // RocketAt places the rocket by the tip at {0, 38}, so moving the tip means changing it there
  // too.
  nose.MoveTo({-9, 12}).CurveTo({-9, 27}, {-3, 35}, {0, 38}).CurveTo({3, 35}, {9, 27}, {9, 12});
  nose.Close();
  rocket.push_back(Path(nose, Outlined(Shading(kRed, {-9, 12}, {9, 38}))));
  rocket.push_back(Path(Polyline({{-4, -28}, {-4, 6}}, false), Stroked(kWhite, 3, 0.45)));
  return rocket;
}

// The plane flies to the right, its origin near the middle of the body. Later shapes cover earlier
// ones, so the order of the parts decides what lies in front.
std::vector<Element> PlaneShapes() {
  const Colour paint = Hex("#e8b84a");
  const Colour glass = Hex("#8fd0f0");
  std::vector<Element> plane;
  // The landing gear and the tail wheel, behind the body.
  plane.push_back(Path(Polyline({{36, 14}, {46, 42}, {56, 14}}, false), Stroked(kInk, 5)));
  plane.push_back(Circle({46, 44}, 10, Outlined(Shading(Hex("#3a3440"), {38, 36}, {54, 52}))));
  plane.push_back(Circle({46, 44}, 3.5, Filled(Hex("#c8c8d0"))));
  plane.push_back(Path(Polyline({{-104, 6}, {-108, 18}}, false), Stroked(kInk, 4)));
  plane.push_back(Circle({-108, 20}, 4.5, Outlined(Hex("#3a3440"), 3)));
  // The foot of the tail fin reaches below the body's top edge, and the body drawn next hides it.
  plane.push_back(Polygon({{-122, -8}, {-126, -48}, {-110, -50}, {-92, -14}},
                          Outlined(Shading(kRed, {-126, -50}, {-92, -8}))));
  const PathData body = SmoothClosed({{-124, -10},
                                      {-90, -16},
                                      {-30, -22},
                                      {30, -26},
                                      {80, -24},
                                      {106, -16},
                                      {112, 0},
                                      {106, 16},
                                      {80, 22},
                                      {30, 22},
                                      {-30, 16},
                                      {-90, 8},
                                      {-124, 0}});
  plane.push_back(Path(body, Outlined(Shading(paint, {0, -26}, {0, 22}))));
  // The cowl follows the body's nose about a pixel inside its outline. The last point, at x = 76,
  // bows its rear edge backwards.
  const PathData cowl =
      SmoothClosed({{80, -23}, {104, -17}, {111, 0}, {104, 17}, {80, 21}, {76, 0}});
  plane.push_back(Path(cowl, Outlined(Shading(kRed, {90, -22}, {90, 20}))));
  plane.push_back(Ellipse({-106, -2}, 22, 5, Outlined(Shade(kRed, -0.1))));
  // Two rockets hang under the wing.
  for (const double x : {8.0, 42.0}) {
    // A turn of -90 brings the nose from down to the right, the way the plane flies. Resizing
    // rather than scaling by the transform keeps the outlines at full width on the half-size
    // rockets.
    Append(plane,
           Transformed(Resized(Rocket(-1), 0.5), Affine::Translate(x, 25) * Affine::Rotate(-90)));
  }
  plane.push_back(
      Ellipse({28, 10}, 58, 9, Outlined(Shading(Shade(paint, -0.12), {0, 1}, {0, 19}))));
  // The roundel, a white star on red in a white ring.
  plane.push_back(Circle({-52, -2}, 12, Outlined(Hex("#f4f0e8"), 3)));
  plane.push_back(Circle({-52, -2}, 8, Filled(kRed)));
  plane.push_back(Path(Star({-52, -2}, 5, 6.5, 2.7, 0), Filled(kWhite)));
  // The pilot in a leather cap and goggles, under the canopy.
  plane.push_back(Circle({42, -33}, 11, Outlined(Hex("#f0b890"), 3)));
  PathData cap;
  cap.MoveTo({31, -33}).ArcTo(11, 11, false, true, {53, -33}).Close();
  plane.push_back(Path(cap, Outlined(Hex("#7a4a2a"), 3)));
  plane.push_back(Rect(42, -37, 13, 6, 3, Outlined(Hex("#a8e0f8"), 2)));
  PathData canopy;
  canopy.MoveTo({16, -24}).CurveTo({20, -52}, {60, -54}, {68, -24}).Close();
  // The glass is see-through by its gradient stops, while the style's opacity of 1 keeps the ink
  // outline solid. It has to follow the pilot to lie over him.
  plane.push_back(Path(
      canopy, {.fill =
                   LinearGradient{
                       {0, -52}, {0, -24}, {{0, Mix(glass, kWhite, 0.5), 0.6}, {1, glass, 0.35}}},
               .stroke = kInk,
               .strokeWidth = kOutline,
               .opacity = 1}));
  plane.push_back(Path(SmoothOpen({{25, -35}, {33, -45}, {46, -47}}), Stroked(kWhite, 3, 0.75)));
  // The propeller, a blur with one blade caught in it, and its spinner.
  plane.push_back(Ellipse({118, 0}, 6, 46, Filled(Hex("#dfe8f0"), 0.4)));
  plane.push_back(Ellipse({118, 0}, 6, 46, Stroked(kWhite, 2, 0.6)));
  // The blade fills the upper half of the blur, from -37 to 1, and the spinner drawn last covers
  // its foot.
  plane.push_back(Ellipse({118, -18}, 3.5, 19, Outlined(Hex("#5a4a42"), 2.5)));
  PathData spinner;
  spinner.MoveTo({108, -10}).QuadTo({124, -8}, {127, 0}).QuadTo({124, 8}, {108, 10}).Close();
  plane.push_back(Path(spinner, Outlined(Shading(Hex("#d8d8e0"), {108, -10}, {127, 10}))));
  return plane;
}

// `radius` must be above 0, because AddDiamond divides by the length of each arm. The first arm
// points straight up and the others follow every 60 degrees, each with two side branches starting
// halfway out.
std::vector<Element> IceCrystal(double radius, Colour colour) {
  PathData arms;
  for (int i = 0; i < 6; ++i) {
    const Affine turn = Affine::Rotate(60.0 * i);
    const auto at = [&turn](double x, double y) { return turn.Apply({x, y}); };
    AddDiamond(arms, at(0, 0), at(0, -radius), radius * 0.15);
    for (const double side : {-1.0, 1.0}) {
      AddDiamond(arms, at(0, -radius * 0.5), at(side * radius * 0.32, -radius * 0.82),
                 radius * 0.07);
    }
  }
  std::vector<Vec2> hub;
  // The hub's corners lie on the arms' centre lines, and its sides fill the notches where the arms
  // meet.
  for (int i = 0; i < 6; ++i) hub.push_back(AtAngle(60.0 * i + 30, radius * 0.26));
  arms.Append(Polyline(hub, true));
  // One outline round the whole crystal, thinner on small ones so their arms stay clear.
  const double ink = std::min(2 * kOutline, radius * 0.3);
  return {Path(arms, Stroked(kInk, ink)),
          Path(arms, Filled(Shading(colour, {-radius, -radius}, {radius, radius}, 0.4, 0.25)))};
}

std::vector<Element> BlastShapes(int step, int steps, double radius) {
  // `step` counts from 0 to `steps` - 1, which maps to 0 .. 1. A single step would divide by zero,
  // so it counts as the end of the blast.
  const double t = steps > 1 ? step / static_cast<double>(steps - 1) : 1.0;
  std::vector<Element> blast;
  // Smoke is added first so that the fire covers it while both are there.
  if (t >= 0.3) {
    const double grow = Within(t, 0.3, 0.6);
    // The puffs grow from 0.7 to 1.05 by a time of 0.6, hold until 0.7 and shrink to 0.75 at the
    // end.
    const double size = 0.7 + 0.35 * grow - 0.3 * Within(t, 0.7, 1.0);
    Append(blast,
           Smoke(radius * 0.85, size, radius * 0.4 * Within(t, 0.3, 1.0), Within(t, 0.5, 1.0)));
  }
  const double flash = 1.0 - Within(t, 0.0, 0.25);
  // The flash starts at 0.4 of the radius and reaches all of it at about 0.23, just before it has
  // faded out at 0.25.
  const double flashReach = radius * std::min(1.0, 0.4 + 2.6 * t);
  if (flash > 0) {
    blast.push_back(Circle({0, 0}, flashReach * 1.1,
                           Filled(Glow({0, 0}, flashReach * 1.1, Hex("#fff4b0"), 0.9 * flash))));
  }
  // The two halves meet at 1 when the time is 0.3. At 0.6 the fire is back to a third, a ball of
  // 0.24 of the radius.
  const double fire = t < 0.3 ? Within(t, 0.04, 0.3) : 1.0 - Within(t, 0.3, 0.75);
  Append(blast, Fireball(radius * 0.72 * fire, step * 13.0));
  // This holds up to a time of 0.175, so the star is gone before the glow is.
  if (flash > 0.3) {
    Element star = Path(Star({0, 0}, 12, flashReach * 0.85, flashReach * 0.4, step * 7.0),
                        Outlined(Hex("#fff0a0"), 3));
    star.style.opacity = std::min(1.0, flash * 1.4);
    blast.push_back(star);
  }
  if (t > 0.08 && t < 0.5) {
    // The shock ring widens from 0.55 of the radius to all of it while its line thins from 7 to 2
    // and fades to nothing.
    const double ring = Within(t, 0.08, 0.5);
    blast.push_back(Circle({0, 0}, radius * (0.55 + 0.45 * ring),
                           Stroked(Hex("#fff6d0"), 7 - 5 * ring, 0.9 * (1 - ring))));
  }
  if (t > 0.1 && t < 0.6) {
    const double out = Within(t, 0.1, 0.6);
    // The bits reach the full radius just as their opacity gets to 0, so they never vanish
    // abruptly.
    Append(blast, Debris(radius * (0.45 + 0.55 * out), 1.0 - out));
  }
  return blast;
}

}  // namespace lanehold::art
