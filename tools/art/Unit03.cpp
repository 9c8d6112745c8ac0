// Unit 03, the Rifleman: a long rifle; upgraded, a laser rifle.
#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the rifleman.
constexpr int kFlash = 1;
// The bits are separate powers of two, so a pose can join several with |: kBoltBack | kClip is 6.
// The weapon reads kBoltBack while the far hand reads kClip, so a new bit must not overlap these.
constexpr int kBoltBack = 2;  // the bolt (the laser's cell hatch) is open
constexpr int kClip = 4;      // the far hand holds a clip (a charged cell)
constexpr int kLoaded = 8;    // the new clip sits in the open action
constexpr int kSmoke = 16;

const Colour kLaserGlow = Hex("#5ae8ff");

// Drawn about its own origin, so the same shapes fit the far hand through InFist and, for the
// clip, the rifle's action once moved there.
std::vector<Element> Clip(bool cell) {
  if (cell) {
    return {Rect(-3, -7, 6, 12, 2, Outlined(Hex("#e8f4f8"), 2)),
            Rect(-1.5, -5, 3, 8, 1, Filled(kLaserGlow)),
            Circle({0, -1}, 7, Filled(Glow({0, -1}, 7, kLaserGlow, 0.6)))};
  }
  std::vector<Element> parts{Rect(-5, -2, 10, 4, 1, Outlined(Hex("#8a8e98"), 1.8))};
  // Each cartridge is 2 wide and centred on x, so the three span -4 to 4 and stay inside the base,
  // which runs from -5 to 5.
  for (const double x : {-3.0, 0.0, 3.0}) {
    parts.push_back(Rect(x - 1, -8, 2, 6, 1, Outlined(kBrass, 1.2)));
  }
  return parts;
}

// A bolt-action rifle with a short scope: the near hand on the grip at the origin.
std::vector<Element> Rifle(const Moment& moment) {
  const Colour wood = kWoodStock;
  std::vector<Element> parts{
      Polygon({{-8, -7}, {-21, -5}, {-22, 5}, {-17, 6}, {-9, 1}},
              Outlined(Shading(wood, {0, -7}, {0, 6}))),
      Rect(12, -8, 40, 3.5, 1, Metal(kGunMetal, {0, -8}, {0, -4})),
      Polygon({{10, -5}, {38, -5}, {36, -1}, {10, 0}}, Outlined(Shading(wood, {0, -5}, {0, 0}))),
      Rect(-9, -10, 23, 7, 1.5, Metal(kGunMetal, {0, -10}, {0, -3})),
      Polygon({{-4, -4}, {3, -4}, {2, 7}, {-4, 6}}, Outlined(Shade(wood, -0.15))),
      Rect(-4, -16, 16, 5, 2, Metal(Hex("#3a3e48"), {0, -16}, {0, -11})),
      Circle({12, -13.5}, 2.6, Outlined(Hex("#8ad8ff"), 1.5)),
  };
  // Handle and knob both take their x from bolt and so slide together: the knob is at 2 when
  // closed and -6 when open. The handle's top, (4, -8) or (-4, -8), is also where the reload poses
  // put the far hand, so change both together.
  const double bolt = HasProp(moment, kBoltBack) ? -4 : 4;
  parts.push_back(Path(Polyline({{bolt, -8}, {bolt - 2, -3}}, false), Stroked(kInk, 4)));
  parts.push_back(Circle({bolt - 2, -3}, 2, Outlined(Hex("#c8ccd4"), 1.5)));
  if (HasProp(moment, kLoaded)) Append(parts, Transformed(Clip(false), Affine::Translate(4, -10)));
  if (HasProp(moment, kSmoke)) Append(parts, Puff({58, -8}, 6, 0.7));
  // The barrel ends at x = 12 + 40 = 52, so the flash sits just past it. A longer barrel needs the
  // flash and the smoke moved too.
  if (HasProp(moment, kFlash)) Append(parts, MuzzleFlash({53, -6}, 8));
  return parts;
}

// The laser rifle: a white shell with glowing coils and an emitter lens, fed by a cell.
std::vector<Element> LaserRifle(const Moment& moment) {
  const Colour shell = Hex("#e8ecf0");
  std::vector<Element> parts{
      Polygon({{-6, -8}, {-21, -6}, {-22, 5}, {-16, 6}, {-8, 1}}, Metal(shell, {0, -8}, {0, 6})),
      Path(SmoothClosed({{-8, -11}, {30, -12}, {40, -9}, {40, -1}, {28, 1}, {-8, 0}}),
           Metal(shell, {0, -12}, {0, 1})),
      Rect(40, -8.5, 10, 6, 2, Metal(Hex("#7a8290"), {0, -8}, {0, -2})),
      Polygon({{-4, -1}, {3, -1}, {2, 7}, {-4, 6}}, Outlined(Hex("#4a4e5a"))),
  };
  for (const double x : {10.0, 18.0, 26.0}) {
    parts.push_back(Rect(x, -11, 4, 11, 1.5, Outlined(Hex("#3a4a5a"), 1.6)));
    parts.push_back(Rect(x + 1, -9, 2, 7, 1, Filled(kLaserGlow)));
  }
  parts.push_back(Path(Polyline({{-18, -1}, {-4, -3}}, false), Stroked(kLaserGlow, 2)));
  // The cell hatch on top of the stock.
  const double hatch = HasProp(moment, kBoltBack) ? -30 : 0;
  Element lid = Rect(-10, -14, 12, 4, 1.5, Metal(Hex("#7a8290"), {0, -14}, {0, -10}));
  // Read from right to left: the lid's lower left corner (-10, -10) goes to the origin, the lid
  // turns there, and the corner goes back. That corner is the hinge; with hatch at 0 the two moves
  // cancel and the lid stays put.
  lid.transform = Affine::Translate(-10, -10) * Affine::Rotate(hatch) * Affine::Translate(10, 10);
  parts.push_back(lid);
  // The cell vanishes just while the hatch is open without kLoaded, which covers the reload frames
  // between opening the hatch and seating the new cell.
  if (HasProp(moment, kLoaded) || !HasProp(moment, kBoltBack)) {
    parts.push_back(Rect(-8, -13, 8, 3, 1, Filled(kLaserGlow)));
  }
  const Vec2 lens{51, -5.5};
  // The lens glows at rest too, and a shot widens the glow from 6 to 14. kSmoke is not read here,
  // so the laser's second shooting frame shows no puff.
  const double glow = HasProp(moment, kFlash) ? 14 : 6;
  parts.push_back(Circle(lens, glow, Filled(Glow(lens, glow, kLaserGlow, 0.9))));
  parts.push_back(Ellipse(lens, 2.2, 3.4, Outlined(Hex("#e8ffff"), 1.6)));
  if (HasProp(moment, kFlash)) {
    parts.push_back(Path(Star(lens, 4, 12, 2.5, 90), Filled(Hex("#f0ffff"))));
  }
  return parts;
}

std::vector<Element> Kepi() {
  const Colour cloth = Hex("#8a6a3a");
  return {Path(SmoothClosed({{-14, -20}, {-14, -33}, {-11, -41}, {10, -40}, {15, -27}, {13, -21}}),
               Outlined(Shading(cloth, {-12, -41}, {14, -20}))),
          Path(SmoothClosed({{11, -25}, {24, -24}, {25, -21}, {12, -20.5}}),
               Outlined(Hex("#4a3020"), kDetailLine)),
          Path(Polyline({{-13.5, -25}, {13, -24}}, false), Stroked(Hex("#4a3020"), 3)),
          Circle({6, -32}, 2.6, Outlined(kBrass, 1.5))};
}

// A white helmet with a see-through visor glowing over the eyes.
std::vector<Element> VisorHelmet() {
  const Colour shell = Hex("#e8ecf0");
  std::vector<Element> parts{
      Path(SmoothClosed({{-16, -10},
                         {-17, -28},
                         {-8, -39},
                         {8, -39},
                         {17, -30},
                         {18, -25},
                         {6, -26},
                         {-6, -20},
                         {-9, -11}}),
           Metal(shell, {-14, -40}, {16, -12})),
      Path(SmoothClosed({{4, -27}, {18, -26}, {21, -19}, {19, -13}, {6, -15}}),
           {.fill = kLaserGlow, .stroke = kInk, .strokeWidth = kDetailLine, .opacity = 0.55}),
      Path(Polyline({{7, -24}, {17, -23}}, false), Stroked(Hex("#ffffff"), 1.6, 0.8)),
      Path(SmoothOpen({{-15, -22}, {-2, -32}, {12, -34}}), Stroked(kGold, 2.2)),
      Circle({-9, -19}, 3, Outlined(kLaserGlow, 1.6))};
  return parts;
}

Outfit RiflemanOutfit() {
  return {.skin = Hex("#f2c8a0"),
          .hair = Hex("#b8642a"),
          .jacket = Hex("#c9a567"),
          .trousers = Hex("#806040"),
          .boots = Hex("#4a3020"),
          .hands = Hex("#f2c8a0")};
}

// Both versions are played with the one set of poses, so each weapon must keep its grip at the
// origin and have something to hold at kForeEnd.
UnitSet RiflemanSet(bool upgraded) {
  const Outfit outfit = RiflemanOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  AddUnitBody(figure, outfit, Cuffs::Long, Hairdo::Short, Whiskers::None);
  if (upgraded) AddArmour(figure, outfit);
  if (upgraded) {
    // These points also occur in the outlines VisorHelmet draws, the last one on the visor's front
    // edge. Keep them in step when the helmet's shape changes.
    AddHat(figure, outfit, {{-17, -28}, {-16, -10}, {-8, -39}, {8, -39}, {21, -19}},
           [](const Moment&) { return VisorHelmet(); });
  } else {
    AddHat(figure, outfit, {{-14, -20}, {-14, -33}, {-11, -41}, {10, -40}, {25, -22}},
           [](const Moment&) { return Kepi(); });
  }
  // The flag is captured by value because the figure and set.ground keep these functions after
  // RiflemanSet has returned.
  const auto weapon = [upgraded](const Moment& m) { return upgraded ? LaserRifle(m) : Rifle(m); };
  AddPart(figure, Bone::FrontHand, layer::kHeld, [weapon](const Moment& m) {
    // The hand is empty in death because set.ground draws the weapon then. The two tests are
    // opposites, so the weapon is drawn once in any animation.
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(weapon(m));
  });
  AddPart(figure, Bone::BackHand, layer::kFront, [upgraded](const Moment& m) {
    if (!HasProp(m, kClip)) return std::vector<Element>{};
    return InFist(Clip(upgraded));
  });
  set.ground = [weapon](const Moment& m) {
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    // The weapon gets an empty Moment, so its look does not follow the falling body's props; the
    // frame number goes to Dropped alone.
    return Dropped(weapon({}), m.frame, {100, kUnitGround - 7});
  };
  return set;
}

// The stock in the shoulder, the far hand under the fore-end.
constexpr Vec2 kForeEnd{14, -1};
constexpr Vec2 kAimingHand{24, -13};

// The arms are left empty in Stance for HoldAt to set, so HoldAt has to come second.
Pose Aiming(double aim, double lean, int prop = 0) {
  Pose pose = Stance({}, {}, lean, 5, prop);
  HoldAt(UnitBuild(), pose, kForeEnd, kAimingHand, aim);
  return pose;
}

// The near arm and the lean are the same in each call, which keeps the rifle still while the far
// hand moves to onRifle, a point in the rifle's own coordinates.
Pose Working(Vec2 onRifle, int prop) {
  Pose pose = Stance(Aimed({35, 60, 0}, 18), {}, 0, 10, prop);
  GripWith(UnitBuild(), pose, onRifle);
  return pose;
}

UnitPoses RiflemanPoses() {
  UnitPoses poses;
  poses.idle = BreatheHolding(Stance({}, {}, 0, 5), kForeEnd, kAimingHand, 0);
  // Aim and lean die away from 6 and -4 to the first idle pose, so the shot ends where idling
  // begins. poses.idle must be filled before this line.
  poses.shoot = {Aiming(6, -4, kFlash), Aiming(3, -2, kSmoke), Aiming(1.5, -1), Aiming(0.5, -0.5),
                 poses.idle[0]};
  // Open the bolt, take a clip from the belt, press it in, close the bolt.
  Pose toBelt = Stance(Aimed({35, 60, 0}, 18), {10, 40, 0}, 0, 10, kBoltBack | kClip);
  poses.reload = {Working({4, -8}, 0),
                  Working({-4, -8}, kBoltBack),
                  toBelt,
                  Working({4, -12}, kBoltBack | kClip),
                  Working({4, -8}, kLoaded),
                  poses.idle[0]};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

UnitKind Rifleman() {
  return {.id = "03",
          .normal = RiflemanSet(false),
          .upgrade = RiflemanSet(true),
          .poses = RiflemanPoses(),
          .backdrop = Hex("#c8a868"),
          .framing = {.cardScale = 1.6, .cardCentre = 94}};
}

}  // namespace lanehold::art
