// Zombie 09, the Jammer: a radio pack with a dish and an antenna on its back.
#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

const Colour kCase = Hex("#5a6472");
const Colour kDish = Hex("#d4d8e0");
// Prop states: 0 the lamp is dark, 1 it blinks, 2 the set is dead.
constexpr int kLampOn = 1;
constexpr int kDead = 2;

// Only state 1 draws the halo and the highlight; otherwise the lamp is one circle, dull brown when
// dead and dark red for the remaining values.
std::vector<Element> Lamp(Vec2 at, const Moment& moment) {
  if (moment.prop == kLampOn) {
    return {Circle(at, 8, Filled(Glow(at, 8, Hex("#ff4a3a"), 0.8))),
            Circle(at, 3.2, Outlined(Hex("#ff6a50"), 1.8)),
            Circle(at + Vec2{-0.8, -0.8}, 1.1, Filled(Hex("#fff0e0")))};
  }
  return {Circle(at, 3.2, Outlined(moment.prop == kDead ? Hex("#5a3a3a") : Hex("#a83a30"), 1.8))};
}

// The radio pack on its back: a case with dials, a dish aimed ahead and a whip antenna.
std::vector<Element> RadioPack(const Build& build, const Moment& moment) {
  const double t = build.torso;
  const Vec2 top{12, -t - 2};
  const Vec2 tip{14, -t - 46};
  // The dish faces forward and up, on a short mast from the case.
  const Affine dishPlace = Affine::Translate(27, -t - 20) * Affine::Rotate(-40);
  // Antenna and mast are listed before the case, which hides their feet: they start 2 and 4 below
  // its top edge at -t - 4. Each is a wide ink stroke with a narrower colour on top, which leaves
  // an ink edge of 1.2 on the antenna, (4 - 1.6) / 2.
  std::vector<Element> parts{
      Path(SmoothOpen({top, {15, -t - 24}, tip}), Stroked(kInk, 4)),
      Path(SmoothOpen({top, {15, -t - 24}, tip}), Stroked(Hex("#c0c4cc"), 1.6)),
      Path(Polyline({{18, -t}, {26, -t - 18}}, false), Stroked(kInk, 5)),
      Path(Polyline({{18, -t}, {26, -t - 18}}, false), Stroked(kCase, 2.4)),
      Rect(6, -t - 4, 22, 32, 4, Outlined(Shading(kCase, {6, -t}, {28, -t + 28}))),
      Rect(10, -t + 2, 8, 5, 1, Filled(Hex("#8ad06a"))),
      Circle({22, -t + 5}, 2.6, Outlined(Hex("#c0c4cc"), 1.5)),
      Circle({22, -t + 13}, 2.6, Outlined(Hex("#c0c4cc"), 1.5)),
      Rect(10, -t + 19, 14, 2, 1, Filled(Shade(kCase, -0.4))),
  };
  // Seen from the side a dish aimed upwards shows its rim as an oval and its hollow inside.
  Append(parts, Transformed({Ellipse({0, 0}, 13, 6.5, Outlined(Shading(kDish, {-13, -6}, {13, 6}))),
                             Ellipse({0, -0.8}, 9.5, 4, Filled(Shade(kDish, -0.25))),
                             Path(Polyline({{0, -1}, {0, -11}}, false), Stroked(kInk, 2)),
                             Circle({0, -12}, 2.2, Outlined(kDish, 1.5))},
                            dishPlace));
  // Added last, so the lamp lies over the antenna's end; tip is also the point where that curve
  // stops.
  Append(parts, Lamp(tip, moment));
  return parts;
}

// One curve stroked twice, leaving 1.8 of ink on each side of the strap.
std::vector<Element> Straps(const Build& build) {
  const double t = build.torso;
  const std::vector<Vec2> strap{{7, -t - 3}, {-8, -t + 4}, {-12, -t + 14}};
  return {Path(SmoothOpen(strap), Stroked(kInk, 7)), Path(SmoothOpen(strap), Stroked(kCase, 3.4))};
}

std::vector<Element> Headphones() {
  PathData band;
  band.MoveTo({6, -14}).CurveTo({4, -40}, {-14, -40}, {-12, -28});
  return {Path(band, Stroked(kInk, 5.5)), Path(band, Stroked(Hex("#6a7480"), 2.5)),
          Ellipse({9, -15}, 5, 6.5, Outlined(Shading(Hex("#3a4450"), {5, -21}, {14, -9}))),
          Ellipse({8, -17}, 1.6, 2.4, Filled(Hex("#8a94a0")))};
}

// A handheld set with a stubby antenna and a blinking light.
std::vector<Element> Handset(const Moment& moment) {
  std::vector<Element> parts{Path(Polyline({{4, 4}, {10, -4}}, false), Stroked(kInk, 2.5)),
                             Rect(-5, 2, 11, 16, 2.5, Outlined(Shading(kCase, {-5, 2}, {6, 18}))),
                             Rect(-2.5, 5, 6, 4, 1, Filled(Hex("#8ad06a")))};
  // The lamp is drawn round the origin so that the scale shrinks it about its own centre before
  // the shift; its glow radius of 8 becomes 4.8.
  Append(parts,
         Transformed(Lamp({0, 0}, moment), Affine::Translate(10.5, -4.5) * Affine::Scale(0.6)));
  return parts;
}

}  // namespace

Kind Jammer() {
  const Look look{.skin = Hex("#7dbb9a"),
                  .top = Hex("#b09a68"),
                  .bottom = Hex("#5a6040"),
                  .shoes = Hex("#2e2a24"),
                  .hair = Hex("#2a3a30")};
  Kind kind{.id = "09", .figure = {}, .poses = Operate(), .backdrop = Hex("#6a8ac8")};
  AddArms(kind.figure, look, Sleeves::Long);
  AddLegs(kind.figure, look, Legwear::Trousers, Feet::Shoes);
  AddTorso(kind.figure, look, Top::Plain);
  AddHead(kind.figure, look, Hair::Combed);
  const Build build = kind.figure.build;
  kind.figure.Add(Bone::Torso, layer::kBehind,
                  [build](const Moment& m) { return RadioPack(build, m); });
  kind.figure.Add(Bone::Torso, layer::kOnBody, [build](const Moment&) { return Straps(build); });
  kind.figure.Add(Bone::Head, layer::kOnHead,
                  [head = look.head](const Moment&) { return Resized(Headphones(), head); });
  kind.figure.Add(Bone::FrontHand, layer::kHeld, Handset);
  return kind;
}

}  // namespace lanehold::art
