// Zombie 07, the Fuse Belly: bloated and purple with glowing cracks.
#include <array>

#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

const Colour kGlow = Hex("#b6ff5a");

// How strongly the cracks glow: a slow pulse while it walks, swelling to a blaze as the
// dead body counts down (prop 0..5).
double GlowStrength(const Moment& moment) {
  static constexpr std::array<double, 6> kLevels{0.35, 0.55, 0.75, 0.85, 0.95, 1.0};
  // The modulo keeps the index inside the table: prop 5 gives 1.0 and prop 6 would start again at
  // 0.35.
  return kLevels[static_cast<std::size_t>(moment.prop) % kLevels.size()];
}

// Grows the belly by 3% a step once dead, so prop 5 gives 1.15. In other animations the size stays
// at 1, though the prop still drives the glow.
double Swelling(const Moment& moment) {
  return moment.animation == Animation::Dead ? 1.0 + 0.03 * moment.prop : 1.0;
}

// The bloated belly, on top of the body and under the arms.
std::vector<Element> Belly(const Look& look, const Moment& moment) {
  const double s = Swelling(moment);
  const Vec2 centre{-3, -18};
  const std::vector<Vec2> outline = Blob(centre, 25 * s, 24 * s, {1.0, 0.97, 1.02, 0.98}, 12, 10);
  const double glow = GlowStrength(moment);
  const std::vector<std::vector<Vec2>> cracks{{{-18, -28}, {-12, -24}, {-14, -18}, {-8, -14}},
                                              {{-4, -34}, {0, -28}, {-3, -24}},
                                              {{-20, -10}, {-13, -6}, {-9, -2}},
                                              {{4, -14}, {9, -9}, {7, -4}, {12, -1}}};
  std::vector<Element> belly{
      Path(SmoothClosed(outline), Outlined(Shading(look.skin, {-26, -42}, {22, 6}, 0.25, 0.35))),
      Circle({-12, -18}, 22 * s, Filled(Glow({-12, -18}, 22 * s, kGlow, glow * 0.45))),
  };
  // A wide faint stroke under a thin bright one makes the crack seem to glow: at strength 1.0 the
  // opacities are 0.4 and 1.0, at 0.35 they are 0.14 and 0.675.
  for (const auto& crack : cracks) {
    belly.push_back(Path(Polyline(crack, false), Stroked(kGlow, 6, glow * 0.4)));
    belly.push_back(Path(Polyline(crack, false), Stroked(Hex("#f0ffc0"), 2.2, 0.5 + glow * 0.5)));
  }
  belly.push_back(Circle({8, -30}, 3, Outlined(Shade(look.skin, 0.15), kDetailLine)));
  belly.push_back(Circle({13, -24}, 2, Outlined(Shade(look.skin, 0.15), 1.8)));
  belly.push_back(
      Path(SmoothOpen({{-6, -4}, {-2, -2}, {2, -4}}), Stroked(Shade(look.skin, -0.4), 2)));
  return belly;
}

}  // namespace

Kind FuseBelly() {
  const Look look{.skin = Hex("#9a6ac0"),
                  .top = Hex("#9a6ac0"),
                  .bottom = Hex("#4e7a5a"),
                  .shoes = Hex("#6a4a8a"),
                  .hair = Hex("#4a2a5a"),
                  .eyes = Hex("#e8ffb0"),
                  .girth = 1.35,
                  .limb = 1.05,
                  .head = 1.0};
  Kind kind{.id = "07", .figure = {}, .poses = Waddle(), .backdrop = Hex("#8ac86a")};
  kind.figure.scale = 1.1;
  Build& build = kind.figure.build;
  build.thigh = 16;
  build.shin = 15;
  build.torso = 36;
  build.neck = 38;
  build.shoulderFrontX = -8;
  build.upperArm = 16;
  build.forearm = 15;
  AddArms(kind.figure, look, Sleeves::Bare);
  AddLegs(kind.figure, look, Legwear::Shorts, Feet::Bare);
  AddTorso(kind.figure, look, Top::Bare);
  AddHead(kind.figure, look, Hair::Bald);
  kind.figure.build.bodyRadius = 25;  // the belly, not the torso, is what it lies on
  kind.figure.Add(Bone::Torso, layer::kOnBody, [look](const Moment& m) { return Belly(look, m); });
  return kind;
}

}  // namespace lanehold::art
