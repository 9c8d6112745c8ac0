// Unit 04, the Shotgunner: a pump shotgun firing a spread of pellets.
#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the shotgunner.
constexpr int kFlash = 1;
// Two places read this bit: Shotgun slides the drawn pump from x 13 to 6, and Hip slides the hand
// from 20 to 13. Both move by 7, which keeps the hand on the pump.
constexpr int kPumpBack = 2;
constexpr int kShellOut = 4;  // a spent shell flies out of the port
constexpr int kShell = 8;     // the far hand holds a fresh shell
constexpr int kSmoke = 16;

const Colour kShellRed = Hex("#d8402e");

std::vector<Element> Shell() {
  return {Rect(-2.5, -4, 5, 9, 1.2, Outlined(kShellRed, 1.8)),
          Rect(-2.5, 2.5, 5, 3, 0.8, Outlined(kBrass, 1.5))};
}

// A pump shotgun: the near hand on the grip at the origin, the far hand on the pump.
std::vector<Element> Shotgun(bool combat, const Moment& moment) {
  const Colour metal = combat ? Hex("#2e3038") : kGunMetal;
  const Colour wood = combat ? Hex("#3a2a24") : kWoodStock;
  const double pump = HasProp(moment, kPumpBack) ? 6 : 13;
  // The barrel, the tube below it, the heat shield, the smoke and the flash are all measured from
  // this x, so the longer combat gun needs no other offsets. The barrel starts at 8 and is muzzle
  // - 8 wide, ending right here.
  const double muzzle = combat ? 46 : 40;
  std::vector<Element> parts{
      Polygon({{-7, -7}, {-20, -5}, {-21, 6}, {-16, 7}, {-8, 1}},
              Outlined(Shading(wood, {0, -7}, {0, 7}))),
      Rect(8, -11, muzzle - 8, 4.5, 1, Metal(metal, {0, -11}, {0, -6})),
      Rect(8, -6.5, muzzle - 12, 3.5, 1, Metal(Shade(metal, -0.1), {0, -6}, {0, -3})),
      Rect(-9, -12, 18, 9, 1.5, Metal(metal, {0, -12}, {0, -3})),
      Polygon({{-4, -4}, {3, -4}, {2, 7}, {-4, 6}}, Outlined(Shade(wood, -0.1))),
      Rect(pump, -7.5, 15, 7, 2, Outlined(Shading(wood, {0, -7}, {0, 0}))),
  };
  // Four grooves, at pump + 3, 6.5, 10 and 13.5, which stay within the pump's width of 15 and
  // slide along with it.
  for (double x = pump + 3; x < pump + 14; x += 3.5) {
    parts.push_back(Path(Polyline({{x, -6}, {x, -2}}, false), Stroked(Shade(wood, -0.4), 1.2)));
  }
  if (combat) {
    // A drum magazine, a vented heat shield and gold bands.
    parts.push_back(Circle({0, 2}, 7.5, Metal(metal, {-7, -5}, {7, 9})));
    parts.push_back(Circle({0, 2}, 3.5, Outlined(kGold, 1.6)));
    parts.push_back(
        Rect(12, -13, muzzle - 16, 3.5, 1.5, Metal(Hex("#5a5e6a"), {0, -13}, {0, -10})));
    // With the muzzle at 46 the vents fall at 16, 22, 28 and 34; 40 fails the test, which keeps
    // them clear of the shield's front end at 42.
    for (double x = 16; x < muzzle - 6; x += 6)
      parts.push_back(Circle({x, -11.2}, 1, Filled(kInk)));
    // The negative x is the band round the stock, which is deeper and needs a height of 17; the
    // one near the muzzle needs just 6.
    for (const double x : {-15.0, muzzle - 3}) {
      parts.push_back(Rect(x, -12, 2.6, x < 0 ? 17 : 6, 1, Outlined(kGold, 1.4)));
    }
    Append(parts, Glint({-2, -12}, 3.5));
  }
  if (HasProp(moment, kShellOut)) {
    Element spent = Rect(-2.5, -4, 5, 8, 1.2, Outlined(kShellRed, 1.6));
    // The shell is turned about its own centre region first and then moved above the receiver. In
    // the other order the turn would swing it around the grip.
    spent.transform = Affine::Translate(-6, -20) * Affine::Rotate(-50);
    parts.push_back(spent);
  }
  if (HasProp(moment, kSmoke)) Append(parts, Puff({muzzle + 8, -9}, 7, 0.7));
  if (HasProp(moment, kFlash)) Append(parts, MuzzleFlash({muzzle + 1, -8.5}, 11));
  return parts;
}

// A leather vest open over the shirt, and a bandolier of shells across the chest.
std::vector<Element> VestAndBandolier(const Build& build, double g) {
  // Widths are scaled by g and heights are counted from -t, the top of the torso, so the vest and
  // strap follow both the girth and the build.
  const double t = build.torso;
  const Colour leather = Hex("#9a5e34");
  std::vector<Element> parts{
      Path(SmoothClosed(
               {{-10 * g, -t - 2}, {1, -t + 1}, {4 * g, -4}, {-11 * g, -3}, {-12.5 * g, -t + 8}}),
           Outlined(Shading(leather, {-12 * g, -t}, {4 * g, 0}))),
      Path(SmoothClosed(
               {{9 * g, -t - 1}, {12.5 * g, -t + 8}, {12 * g, -4}, {8 * g, -4}, {7 * g, -t + 6}}),
           Outlined(Shading(leather, {7 * g, -t}, {13 * g, 0})))};
  const std::vector<Vec2> strap{{-8 * g, -t}, {2 * g, -t + 10}, {11 * g, -6}};
  // The same curve is stroked twice, wide in ink and then narrower in leather, which leaves an ink
  // edge of (7.5 - 4) / 2 = 1.75 on either side.
  parts.push_back(Path(SmoothOpen(strap), Stroked(kInk, 7.5)));
  parts.push_back(Path(SmoothOpen(strap), Stroked(Hex("#5a3a22"), 4)));
  for (int i = 0; i < 4; ++i) {
    // The shells step down along the strap. For a girth of 1.25 they run from x -6.25 to 7.25 in
    // steps of 4.5, dropping 3.4 each time.
    const Vec2 at = Vec2{-5 * g, -t + 3} + Vec2{3.6 * g, 3.4} * i;
    Element shell = Rect(-1.6, -3.2, 3.2, 6.4, 0.8, Outlined(kShellRed, 1.4));
    shell.transform = Affine::Translate(at) * Affine::Rotate(-45);
    parts.push_back(shell);
  }
  return parts;
}

std::vector<Element> Bandana() {
  const Colour red = Hex("#c8302a");
  return {Path(SmoothClosed(
                   {{-15, -21}, {-13, -28}, {0, -32.5}, {12, -30}, {17, -24}, {4, -25}, {-8, -21}}),
               Outlined(Shading(red, {-14, -32}, {16, -21}))),
          Path(SmoothClosed({{-14, -24}, {-22, -22}, {-24, -15}, {-18, -17}, {-15, -20}}),
               Outlined(red, kDetailLine)),
          Circle({2, -28}, 1.2, Filled(Hex("#fff0e0"))),
          Circle({9, -27}, 1.2, Filled(Hex("#fff0e0")))};
}

// A black hat with a curled brim and a gold star on its band.
std::vector<Element> SheriffHat() {
  const Colour felt = Hex("#2e2428");
  PathData brim;
  // The first three curves and the last two form one closed outline: along the upper edge from
  // left to right, then back along the lower one. The brim is painted after the crown and hides
  // its foot.
  brim.MoveTo({-25, -30}).QuadTo({-20, -24}, {0, -25}).QuadTo({20, -24}, {27, -31});
  brim.QuadTo({27, -22}, {0, -20}).QuadTo({-25, -21}, {-25, -30}).Close();
  return {Path(SmoothClosed(
                   {{-12, -23}, {-12, -36}, {-6, -43}, {0, -39}, {6, -44}, {12, -37}, {13, -23}}),
               Outlined(Shading(felt, {-12, -44}, {13, -22}, 0.35, 0.3))),
          Path(brim, Outlined(Shading(felt, {-25, -31}, {27, -20}, 0.35, 0.3))),
          Path(SmoothOpen({{-12, -27}, {0, -28.5}, {13, -27}}), Stroked(kGold, 3)),
          Path(Star({6, -30}, 5, 4.5, 1.9, 0), Outlined(kGold, 1.4))};
}

Outfit ShotgunnerOutfit() {
  return {.skin = Hex("#c48a5a"),
          .hair = Hex("#3a2418"),
          .jacket = Hex("#e6893a"),
          .trousers = Hex("#5e5a70"),
          .boots = Hex("#4a3020"),
          .hands = Hex("#c48a5a"),
          .girth = 1.25,
          .limb = 1.1};
}

UnitSet ShotgunnerSet(bool upgraded) {
  const Outfit outfit = ShotgunnerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  AddUnitBody(figure, outfit, Cuffs::Rolled, Hairdo::Shaved, Whiskers::Beard);
  // A copy, which the vest's drawing function then captures by value; a reference to figure would
  // be left dangling once this function returns.
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kOnBody,
          [build, g = outfit.girth](const Moment&) { return VestAndBandolier(build, g); });
  if (upgraded) AddArmour(figure, outfit);
  if (upgraded) {
    // The points are the hat's outermost ones, taken from the brim ends and the crown peaks in
    // SheriffHat; the bandana's start at its tail. Change them together with the drawings.
    AddHat(figure, outfit, {{-25, -30}, {27, -31}, {6, -44}, {-6, -43}},
           [](const Moment&) { return SheriffHat(); });
  } else {
    AddHat(figure, outfit, {{-24, -15}, {-22, -22}, {0, -32}},
           [](const Moment&) { return Bandana(); });
  }
  AddPart(figure, Bone::FrontHand, layer::kHeld, [upgraded](const Moment& m) {
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(Shotgun(upgraded, m));
  });
  AddPart(figure, Bone::BackHand, layer::kFront, [](const Moment& m) {
    if (!HasProp(m, kShell)) return std::vector<Element>{};
    return InFist(Shell());
  });
  set.ground = [upgraded](const Moment& m) {
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    // The default Moment leaves out the frame's props, so the gun on the ground does not depend on
    // what the dying poses carry.
    return Dropped(Shotgun(upgraded, {}), m.frame, {98, kUnitGround - 8});
  };
  return set;
}

// Held at the hip, the far hand on the pump; racking it moves the hand, not the gun.
constexpr Vec2 kPump{20, -4};
// Lies 7 behind kPump, the distance the pump itself travels in Shotgun.
constexpr Vec2 kPumpRacked{13, -4};
constexpr Vec2 kHipHand{21, -7};

Pose Hip(double aim, double lean, int prop = 0) {
  Pose pose = Stance({}, {}, lean, 2, prop);
  HoldAt(UnitBuild(), pose, kPump, kHipHand, aim);
  // This has to follow HoldAt, which puts the far hand on kPump; done earlier, the racked grip
  // would be overwritten. Testing prop here means a caller that sets kPumpBack gets the moved hand
  // as well as the moved pump.
  if ((prop & kPumpBack) != 0) GripWith(UnitBuild(), pose, kPumpRacked);
  return pose;
}

// Muzzle up, a shell pushed into the loading port under the receiver.
Pose Loading(Vec2 onGun, int prop) {
  // The hand position and the angle of 28 are fixed, so the gun keeps still through the loading
  // frames while onGun moves the far hand.
  Pose pose = Stance({}, {}, 0, 8, prop);
  HoldAt(UnitBuild(), pose, onGun, {16, -10}, 28);
  return pose;
}

// The gun held up in the near hand while the far one takes a shell from the bandolier.
Pose ToBandolier(Vec2 shell) {
  // Loading first settles the gun and the near arm, then the far hand is sent elsewhere. The shell
  // argument is an offset from the hips, so {4, -24} means 24 above them, and HipsInFrame turns it
  // into frame coordinates.
  Pose pose = Loading({4, 2}, kShell);
  ReachWithHand(UnitBuild(), pose, false, HipsInFrame(UnitBuild(), pose) + shell, 60);
  return pose;
}

UnitPoses ShotgunnerPoses() {
  UnitPoses poses;
  // Filled before poses.shoot, which ends on its first frame. The kick fades into it, with the aim
  // going 14, 8, 5, 4.5 and then 4.
  poses.idle = BreatheHolding(Stance({}, {}, 0, 2), kPump, kHipHand, 4);
  // The kick, then the pump racked back (a spent shell flies) and forward.
  poses.shoot = {Hip(14, -6, kFlash), Hip(8, -3, kPumpBack | kShellOut | kSmoke), Hip(5, -1.5),
                 Hip(4.5, -0.5), poses.idle[0]};
  // Two shells are fetched and pushed in. The last frame has the idle aim of 4 and no lean but the
  // pump still back, so going on to idle reads as the pump closing.
  poses.reload = {ToBandolier({4, -24}), Loading({4, 2}, kShell), Loading({6, -2}, kShell),
                  ToBandolier({2, -20}), Loading({5, 0}, kShell), Hip(4, 0, kPumpBack)};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

UnitKind Shotgunner() {
  return {.id = "04",
          .normal = ShotgunnerSet(false),
          .upgrade = ShotgunnerSet(true),
          .poses = ShotgunnerPoses(),
          .backdrop = Hex("#b8784a"),
          .framing = {.cardScale = 1.6, .cardCentre = 83}};
}

}  // namespace lanehold::art
