// Unit 06, the Flamer: a flamethrower fed from a tank on his back.
#include <array>

#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the flamer.
constexpr int kJet = 1;   // a burst of flame from the nozzle
constexpr int kCan = 2;   // the far hand holds a jerry can
constexpr int kPour = 4;  // fuel runs from the can into the filler

const Colour kSuit = Hex("#e88a2a");
const Colour kTankRed = Hex("#c83a2a");
const Colour kFuel = Hex("#f0b838");
// The gun is held this far below level while he pours, the can's spout this far above the
// filler.
constexpr double kPourAim = -30;
constexpr double kPourHeight = 15;
const Vec2 kFiller{6, -17};

// How full the tank reads: empty when the reload starts, filling as he pours.
double Fuel(const Moment& moment) {
  static constexpr std::array<double, 6> kFilling{0, 0, 0.4, 0.8, 1, 1};
  if (moment.animation == Animation::Reload) {
    return kFilling[static_cast<std::size_t>(moment.frame) % kFilling.size()];
  }
  return moment.animation == Animation::Dead ? 0 : 1;
}

// A fuel tank on the back (one, or two when upgraded) with its gauge, in torso coordinates.
std::vector<Element> Tanks(const Build& build, bool twin, const Moment& moment) {
  const double t = build.torso;
  std::vector<Element> parts;
  const auto tank = [&](double x, double scale) {
    const double w = 13 * scale;
    parts.push_back(Rect(x - w / 2, -t - 12, w, t + 10, w / 2,
                         Outlined(Shading(kTankRed, {x - w / 2, 0}, {x + w / 2, 0}, 0.35, 0.3))));
    parts.push_back(
        Rect(x - 2.5, -t - 16, 5, 5, 1, Metal(kSteelPlate, {0, -t - 16}, {0, -t - 11})));
    const Colour band = twin ? kGold : Hex("#4a4e5a");
    for (const double y : {-t - 3, -6.0}) {
      parts.push_back(Rect(x - w / 2 - 0.5, y, w + 1, 3, 1, Outlined(band, 1.6)));
    }
  };
  if (twin) tank(-28, 0.9);
  tank(-19, 1);
  // The gauge: the needle swings from empty (left) to full (right).
  const Vec2 dial{-19.5, -t + 8};
  const double needle = -60 + 120 * Fuel(moment);
  parts.push_back(Circle(dial, 4.5, Outlined(Hex("#fff8e8"), 2)));
  parts.push_back(Path(Polyline({dial, dial + Affine::Rotate(needle).Apply({0, -3.6})}, false),
                       Stroked(Hex("#d02a1e"), 1.4)));
  return parts;
}

// The flame gun: the near hand on its rear grip at the origin, the far hand on the front grip.
std::vector<Element> FlameGun(bool upgraded, const Moment& moment) {
  const Colour metal = upgraded ? Hex("#5a5e6a") : kGunMetal;
  const double nozzle = upgraded ? 40 : 34;
  std::vector<Element> parts{
      Path(SmoothOpen({{-10, -5}, {-18, 2}, {-16, 12}}), Stroked(kInk, 6.5)),
      Path(SmoothOpen({{-10, -5}, {-18, 2}, {-16, 12}}), Stroked(Hex("#3a3a40"), 3)),
      Rect(-12, -12, nozzle + 6, 8, 3, Metal(metal, {0, -12}, {0, -4})),
      Polygon({{-4, -5}, {3, -5}, {2, 7}, {-4, 6}}, Outlined(Hex("#3a2a24"))),
      Polygon({{14, -5}, {19, -5}, {18, 4}, {14, 4}}, Outlined(Hex("#3a2a24"))),
      Rect(kFiller.x - 4, kFiller.y, 8, 6, 2, Outlined(Shading(kTankRed, {0, -17}, {0, -11}))),
      Polygon({{nozzle - 6, -11}, {nozzle + 2, -14}, {nozzle + 2, -2}, {nozzle - 6, -5}},
              Metal(upgraded ? kGold : kSteelPlate, {0, -14}, {0, -2}))};
  if (upgraded) {
    for (const double x : {0.0, 16.0})
      parts.push_back(Rect(x, -12.5, 2.5, 9, 1, Outlined(kGold, 1.4)));
  }
  if (HasProp(moment, kPour)) {
    // The stream falls straight down into the filler, whatever the gun's tilt.
    const Vec2 spout = kFiller + Affine::Rotate(kPourAim).Apply({0, -kPourHeight});
    PathData stream;
    stream.MoveTo(spout).QuadTo((spout + kFiller) * 0.5 + Vec2{1.5, 0}, kFiller);
    parts.push_back(Path(stream, Stroked(kInk, 4.5)));
    parts.push_back(Path(stream, Stroked(kFuel, 2.4)));
  }
  const Vec2 tip{nozzle + 2, -8};
  if (HasProp(moment, kJet)) {
    Append(parts, FlameTongue(tip, upgraded ? 46 : 38, upgraded ? 12 : 10, upgraded));
  } else if (moment.animation != Animation::Dead) {
    // The pilot light, blue and hotter on the upgraded gun.
    const double flicker = 3.2 + (moment.frame % 2) * 0.8;
    parts.push_back(Circle(tip + Vec2{2, 0}, flicker * 1.6,
                           Filled(Glow(tip + Vec2{2, 0}, flicker * 1.6,
                                       upgraded ? Hex("#60c8ff") : Hex("#ffa030"), 0.9))));
    parts.push_back(Circle(tip + Vec2{2, 0}, 1.6, Filled(Hex("#fff6e0"))));
  }
  return parts;
}

// A red jerry can: the handle in the fist, the body below, the spout at its front.
std::vector<Element> JerryCan() {
  std::vector<Element> parts;
  parts.push_back(Path(Polyline({{7, 2}, {13, -2}}, false), Stroked(kInk, 5)));
  parts.push_back(Path(Polyline({{7, 2}, {13, -2}}, false), Stroked(Hex("#d8dce4"), 2.2)));
  parts.push_back(Rect(-8, 2, 16, 19, 3, Outlined(Shading(kTankRed, {-8, 2}, {8, 21}))));
  parts.push_back(Path(Polyline({{-5, 5}, {5, 18}}, false), Stroked(Shade(kTankRed, -0.35), 1.6)));
  parts.push_back(Path(Polyline({{5, 5}, {-5, 18}}, false), Stroked(Shade(kTankRed, -0.35), 1.6)));
  parts.push_back(Rect(-4, -2, 8, 4, 1.5, Outlined(Hex("#8a2a20"), 1.8)));
  return parts;
}

// A yellow fire helmet over a mask with goggles and a filter; upgraded, polished steel with a
// gold comb along its crown.
std::vector<Element> FireHelmet(bool upgraded) {
  const Colour shell = upgraded ? kSteelPlate : Hex("#f0c030");
  std::vector<Element> parts{Path(SmoothClosed({{-24, -14},
                                                {-16, -30},
                                                {-4, -38},
                                                {10, -37},
                                                {18, -28},
                                                {19, -22},
                                                {4, -22},
                                                {-12, -17},
                                                {-20, -10}}),
                                  Metal(shell, {-16, -38}, {16, -14}))};
  if (upgraded) {
    PathData comb;
    comb.MoveTo({-14, -30})
        .QuadTo({-6, -48}, {12, -40})
        .LineTo({13, -33})
        .QuadTo({0, -40}, {-9, -28});
    comb.Close();
    parts.push_back(Path(comb, Metal(kGold, {-10, -46}, {12, -30})));
    parts.push_back(
        Path(SmoothOpen({{-22, -13}, {-12, -18}, {4, -23}, {18, -23}}), Stroked(kGold, 2.2)));
  } else {
    parts.push_back(
        Path(SmoothOpen({{-4, -37}, {4, -31}, {12, -23}}), Stroked(Shade(shell, -0.3), 1.8)));
  }
  parts.push_back(
      Path(Star({12, -29}, 5, 3.6, 1.5, 0), Outlined(upgraded ? Hex("#d8342a") : kGold, 1.4)));
  // The mask over nose and mouth, with a round filter in front.
  parts.push_back(Path(SmoothClosed({{2, -15}, {14, -16}, {19, -9}, {16, -2}, {6, -1}, {0, -7}}),
                       Outlined(Shading(Hex("#7a7e88"), {2, -16}, {18, -1}))));
  parts.push_back(Circle({17, -6}, 4.2, Metal(Hex("#4a4e5a"), {13, -10}, {21, -2})));
  parts.push_back(Circle({17, -6}, 1.6, Filled(Hex("#2a2c34"))));
  for (const auto& [at, r] : {std::pair{Vec2{7, -18}, 4.2}, {Vec2{14.5, -18}, 3.4}}) {
    parts.push_back(Circle(
        at, r, {.fill = Hex("#bfe8f0"), .stroke = kInk, .strokeWidth = 2.4, .opacity = 0.55}));
  }
  parts.push_back(Path(Polyline({{-12, -19}, {3, -19}}, false), Stroked(Hex("#3a3a40"), 3)));
  return parts;
}

// Reflective bands round the sleeves.
std::vector<Element> Band(double at) {
  return {Rect(-5.5, at, 11, 3, 1, Outlined(Hex("#fff2a0"), 1.5))};
}

Outfit FlamerOutfit() {
  return {.skin = Hex("#c89070"),
          .hair = Hex("#4a2a1a"),
          .jacket = kSuit,
          .trousers = Shade(kSuit, -0.12),
          .boots = Hex("#2e2426"),
          .hands = Hex("#4a3a30"),
          .girth = 1.15,
          .limb = 1.1};
}

UnitSet FlamerSet(bool upgraded) {
  const Outfit outfit = FlamerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kBehind,
          [build, upgraded](const Moment& m) { return Tanks(build, upgraded, m); });
  const double back = upgraded ? -35 : -27;
  AddWorn(figure, Bone::Torso, {{back, -build.torso - 12}, {back, -4}});
  AddUnitArms(figure, outfit, Cuffs::Long);
  AddPart(figure, Bone::FrontUpperArm, layer::kFrontArm, [](const Moment&) { return Band(7); });
  AddUnitLegs(figure, outfit);
  AddPart(figure, Bone::FrontShin, layer::kFrontLeg, [](const Moment&) { return Band(4); });
  AddUnitTorso(figure, outfit);
  AddUnitHead(figure, outfit, Hairdo::Shaved, Whiskers::None);
  if (upgraded) AddArmour(figure, outfit);
  std::vector<Vec2> brim{{-24, -14}, {-20, -10}, {-16, -30}, {10, -37}, {19, -22}};
  if (upgraded) brim.push_back({-6, -48});
  AddHat(figure, outfit, brim, [upgraded](const Moment&) { return FireHelmet(upgraded); });
  AddPart(figure, Bone::FrontHand, layer::kHeld, [upgraded](const Moment& m) {
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(FlameGun(upgraded, m));
  });
  AddPart(figure, Bone::BackHand, layer::kFront, [](const Moment& m) {
    if (!HasProp(m, kCan)) return std::vector<Element>{};
    return InFist(JerryCan());
  });
  set.ground = [upgraded](const Moment& m) {
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    return Dropped(FlameGun(upgraded, m), m.frame, {96, kUnitGround - 12});
  };
  return set;
}

const Build kBuild = UnitBuild();
constexpr Limb kHipHold{25, 55, 0};

constexpr Vec2 kFrontGrip{16, -1};
constexpr Vec2 kFrontHand{21, -7};

Pose Holding(double aim, double lean, int prop = 0) {
  Pose pose = Stance({}, {}, lean, 2, prop);
  HoldAt(kBuild, pose, kFrontGrip, kFrontHand, aim);
  return pose;
}

// The can held over the gun's filler cap, tipped forward to pour.
Pose Pouring(double tip, int prop) {
  Pose pose = Stance(Aimed(kHipHold, kPourAim), {}, 0, 10, prop);
  const Vec2 filler = HeldPoint(kBuild, pose, kFiller);
  ReachWithHand(kBuild, pose, false, filler + Vec2{0, -kPourHeight} - AimedOffset({13, -1}, tip),
                tip);
  return pose;
}

UnitPoses FlamerPoses() {
  UnitPoses poses;
  poses.idle = BreatheHolding(Stance({}, {}, 0, 2), kFrontGrip, kFrontHand, 2);
  poses.shoot = {Holding(4, 4, kJet), Holding(3, 5, kJet), Holding(2, 4, kJet), Holding(2, 1),
                 poses.idle[0]};
  Pose lowered = Stance(Aimed(kHipHold, kPourAim), {}, 0, 6, kCan);
  ReachWithHand(kBuild, lowered, false, HipsInFrame(kBuild, lowered) + Vec2{-4, 4}, 0);
  poses.reload = {
      lowered,          Pouring(0, kCan), Pouring(-35, kCan | kPour), Pouring(-40, kCan | kPour),
      Pouring(0, kCan), poses.idle[0]};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

UnitKind Flamer() {
  return {.id = "06",
          .normal = FlamerSet(false),
          .upgrade = FlamerSet(true),
          .poses = FlamerPoses(),
          .backdrop = Hex("#f0a040"),
          .framing = {.cardScale = 1.5, .cardCentre = 79}};
}

}  // namespace lanehold::art
