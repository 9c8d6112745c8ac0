// Zombie 05, the Rock Lobber: a sack of rocks and a throwing arm.
#include "art/Kinds.h"
#include "art/Props.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

// Adds a sack, its strap and a rock in the hand to a body made of shared parts. Sack and Strap
// work from a copy of the build taken once the body is assembled, so both fit its torso. HeldRock
// needs no captured data and is registered directly; it is the one extra that depends on the
// Moment.
const Colour kBurlap = Hex("#b9955e");

// The sack of rocks slung on its back, stones showing at the mouth.
std::vector<Element> Sack(const Build& build) {
  const double t = build.torso;
  const std::vector<Vec2> sack{{10, -t - 4}, {24, -t + 2}, {29, -t + 20},
                               {25, -4},     {12, -2},     {7, -t + 14}};
  // The stones go in before the sack, which is painted over their lower parts and leaves the tops
  // showing at its mouth.
  std::vector<Element> parts = Transformed(Rock(6.5, 20), Affine::Translate(13, -t - 4));
  Append(parts, Transformed(Rock(5.5, 70), Affine::Translate(22, -t - 1)));
  parts.push_back(Path(SmoothClosed(sack), Outlined(Shading(kBurlap, {8, -t}, {28, 0}))));
  parts.push_back(Path(SmoothOpen({{9, -t - 1}, {16, -t + 3}, {24, -t + 1}}),
                       Stroked(Shade(kBurlap, -0.45), 3)));
  // The first two seams follow the torso's top, the last stays near the hip. It is written -12.0
  // because a braced list in a loop needs one element type, here double.
  for (const double y : {-t + 12, -t + 20, -12.0}) {
    parts.push_back(
        Path(Polyline({{14, y}, {24, y + 2}}, false), Stroked(Shade(kBurlap, -0.3), 1.5, 0.8)));
  }
  return parts;
}

// The sack's strap across the chest.
std::vector<Element> Strap(const Build& build) {
  const double t = build.torso;
  const std::vector<Vec2> line{{6, -t - 3}, {-6, -t + 12}, {-13, -6}};
  // The same line in two widths leaves an ink rim of 2 on either side of the strap.
  return {Path(SmoothOpen(line), Stroked(kInk, 8)),
          Path(SmoothOpen(line), Stroked(Shade(kBurlap, -0.25), 4))};
}

// The rock in the throwing hand while it has one.
std::vector<Element> HeldRock(const Moment& moment) {
  // An empty list draws nothing, so the hand is bare for every prop value but 1.
  if (moment.prop != 1) return {};
  return Transformed(Rock(10, 40), Affine::Translate(0, 15));
}

}  // namespace

Kind RockLobber() {
  const Look look{.skin = Hex("#8fae74"),
                  .top = Hex("#b0763e"),
                  .bottom = Hex("#5a5a6a"),
                  .shoes = Hex("#5a3a2a"),
                  .hair = Hex("#3a3a2a"),
                  .girth = 1.1,
                  .limb = 1.15};
  Kind kind{.id = "05", .figure = {}, .poses = Throw(), .backdrop = Hex("#a8a0c8")};
  AddArms(kind.figure, look, Sleeves::Bare);
  AddLegs(kind.figure, look, Legwear::Torn, Feet::Shoes);
  AddTorso(kind.figure, look, Top::TornShirt);
  AddHead(kind.figure, look, Hair::Combed);
  const Build build = kind.figure.build;
  kind.figure.Add(Bone::Torso, layer::kBehind, [build](const Moment&) { return Sack(build); });
  kind.figure.Add(Bone::Torso, layer::kOnBody, [build](const Moment&) { return Strap(build); });
  kind.figure.Add(Bone::FrontHand, layer::kFront, HeldRock);
  return kind;
}

}  // namespace lanehold::art
