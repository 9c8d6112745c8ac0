// Zombie 04, the Sprinter: lean and fast, in sports gear.
#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

// Dresses a slim runner: Sprinter sets bone lengths in the figure's build, lets the shared
// builders draw the body, then adds a headband, a race plate and a wristband. The lengths must be
// set before the builders run and before the copy for RacePlate is taken, or body and plate would
// disagree about the torso. The three extras ignore the Moment, so they move only as their bones
// do.
const Colour kBand = Hex("#e8463a");

std::vector<Element> Headband() {
  PathData band;
  band.MoveTo({-16.5, -25}).QuadTo({0, -31}, {14, -23}).LineTo({14.5, -18});
  band.QuadTo({0, -25}, {-16.5, -19.5}).Close();
  // The knot's loose ends flutter behind the head.
  const std::vector<Vec2> tail{{13, -22}, {22, -24}, {25, -19}, {19, -18}, {24, -13}, {14, -17}};
  // The tail comes first, so that the band covers the place where it starts.
  return {Path(SmoothClosed(tail), Outlined(Far(kBand), kDetailLine)),
          Path(band, Outlined(Shading(kBand, {0, -30}, {0, -19}), kDetailLine)),
          Path(SmoothOpen({{-12, -24.5}, {-4, -27}, {4, -26.5}}), Stroked(Hex("#f2efe6"), 1.6))};
}

// A race number plate on the jersey's front (no digits: three bars read as one).
std::vector<Element> RacePlate(const Build& build) {
  // Measuring from the torso's top keeps the plate on the chest: with a torso of 32 it spans y -20
  // to -10.
  const double t = build.torso;
  return {Rect(-11, -t + 12, 12, 10, 1.5, Outlined(Hex("#f2efe6"), kDetailLine)),
          Rect(-8.5, -t + 15, 7, 1.6, 0.8, Filled(kBand)),
          Rect(-8.5, -t + 18, 5, 1.6, 0.8, Filled(kBand))};
}

std::vector<Element> Wristband() {
  return {Rect(-5, 14, 10, 4.5, 1.5, Outlined(kBand, kDetailLine))};
}

}  // namespace

Kind Sprinter() {
  const Look look{.skin = Hex("#a6cc72"),
                  .top = Hex("#3a78c8"),
                  .bottom = Hex("#2f3e6e"),
                  .shoes = Hex("#e8463a"),
                  .hair = Hex("#4a5a2a"),
                  .girth = 0.82,
                  .limb = 0.82,
                  .head = 1.05};
  Kind kind{.id = "04", .figure = {}, .poses = Sprint(), .backdrop = Hex("#86c86a")};
  // A reference, so that the lengths below are written into the figure itself.
  Build& build = kind.figure.build;
  build.thigh = 25;
  build.shin = 24;
  build.torso = 32;
  build.neck = 36;
  AddArms(kind.figure, look, Sleeves::Bare);
  AddLegs(kind.figure, look, Legwear::Shorts, Feet::Sneakers);
  AddTorso(kind.figure, look, Top::Jersey);
  AddHead(kind.figure, look, Hair::Combed);
  // The lambda gets its own Build, since a reference to build would point into a local that ends
  // with this function.
  const Build shape = build;
  kind.figure.Add(Bone::Torso, layer::kOnBody, [shape](const Moment&) { return RacePlate(shape); });
  kind.figure.Add(Bone::Head, layer::kOnHead,
                  [head = look.head](const Moment&) { return Resized(Headband(), head); });
  kind.figure.Add(Bone::FrontForearm, layer::kFrontArm, [](const Moment&) { return Wristband(); });
  return kind;
}

}  // namespace lanehold::art
