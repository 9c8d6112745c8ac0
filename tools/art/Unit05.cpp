// Unit 05, the Cannoneer: a small cannon on wheels.
#include <array>

#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the cannoneer.
constexpr int kBall = 1;     // the far hand holds a cannonball
// kOpen turns the breech cap, while kShut just adds a star above a cap already back in place; a
// pose uses one or the other.
constexpr int kOpen = 2;     // the breech is swung open
constexpr int kShut = 4;     // the breech snaps shut
// This has to stay set in each reload frame after the ball is taken, even once the ball is in the
// gun, or the pile's top ball would reappear early.
constexpr int kPileLow = 8;  // one ball taken from the pile
constexpr int kSpark = 16;   // the match sets off the touch hole

constexpr double kGroundY = kUnitGround;
const Colour kIron = Hex("#3e4250");
const Colour kBronze = Hex("#d09a38");
const Colour kCarriageWood = Hex("#8a5a34");

// The sizes that differ between the two guns, all chosen by one flag. breechX is the same for
// both, so one set of poses can load and fire either gun.
struct Gun {
  bool upgraded;
  double breechX() const { return 84; }
  double length() const { return upgraded ? 68 : 62; }
  double breechR() const { return upgraded ? 10.5 : 9; }
  double muzzleR() const { return upgraded ? 7.5 : 6.5; }
};

std::vector<Element> Ball(Vec2 at, double r) {
  // Shading and highlight scale with r. For r = 6 the gradient's centre lies 2.4 up and left of
  // the ball's, and the highlight is a circle of radius 1.5.
  return {Circle(at, r,
                 Outlined(RadialGradient{at - Vec2{r * 0.4, r * 0.4},
                                         r * 1.4,
                                         {{0, Hex("#8a8e9a"), 1},
                                          {0.5, Hex("#3a3e48"), 1},
                                          {1, Hex("#1e2028"), 1}}},
                          kDetailLine)),
          Circle(at - Vec2{r * 0.35, r * 0.4}, r * 0.25, Filled(Hex("#d8dce4"), 0.8))};
}

std::vector<Element> Wheel(Vec2 hub, double r, bool upgraded) {
  const Colour wood = upgraded ? Hex("#b03a2a") : kCarriageWood;
  PathData spokes;
  // Each line runs through the hub from rim to rim, so six lines at 30 degree steps, 0 to 150,
  // give twelve spokes.
  for (int i = 0; i < 6; ++i) {
    const Vec2 tip = Affine::Rotate(i * 30.0).Apply({r - 2, 0});
    spokes.MoveTo(hub - tip).LineTo(hub + tip);
  }
  // Painted from the outside in: tyre, wooden rim, dark inside, then the spokes over them. The
  // insets are fixed, so r has to be greater than 6.
  return {
      Circle(hub, r, Outlined(Hex("#4a4e58"), kOutline)),
      Circle(hub, r - 3, Outlined(Shading(wood, hub - Vec2{r, r}, hub + Vec2{r, r}), kDetailLine)),
      Circle(hub, r - 6, Filled(Hex("#2a2024"), 0.55)),
      Path(spokes, Stroked(kInk, 4.5)),
      Path(spokes, Stroked(Shade(wood, 0.15), 2)),
      Circle(hub, 3.5, Outlined(upgraded ? kGold : Hex("#9aa0aa"), 1.8))};
}

// The barrel along +x from its breech at the origin; the breech's cap swings up when open.
std::vector<Element> Barrel(const Gun& gun, bool open, bool shut) {
  const double l = gun.length();
  const double r0 = gun.breechR();
  const double r1 = gun.muzzleR();
  const Colour metal = gun.upgraded ? kBronze : kIron;
  const Colour band = gun.upgraded ? kGold : Shade(kIron, 0.3);
  PathData tube;
  // The outline runs along the top, down the muzzle and back below. The last 6 units stand out by
  // 2 as the muzzle's lip, and the curve at the end rounds the breech.
  tube.MoveTo({0, -r0}).LineTo({l - 6, -r1}).LineTo({l - 6, -r1 - 2}).LineTo({l, -r1 - 2});
  tube.LineTo({l, r1 + 2}).LineTo({l - 6, r1 + 2}).LineTo({l - 6, r1}).LineTo({0, r0});
  tube.QuadTo({-3, 0}, {0, -r0}).Close();
  std::vector<Element> parts{Path(tube, Metal(metal, {0, -r0}, {0, r0}))};
  for (const double x : {l * 0.3, l * 0.62}) {
    // The band follows the taper by interpolating between the two radii, then stands 1.2 proud. On
    // the plain gun at 0.3 of the length that is 9 - 2.5 * 0.3 + 1.2 = 9.45.
    const double r = r0 + (r1 - r0) * x / l + 1.2;
    parts.push_back(Rect(x - 2, -r, 4, r * 2, 1.2, Outlined(band, 2)));
  }
  parts.push_back(Ellipse({l, 0}, 2.2, r1 + 0.5, Filled(Hex("#14100e"))));
  // The touch hole. Battery places the spark at the same x = 7, and Firing aims the match there,
  // so the three have to move together.
  parts.push_back(Circle({7, -r0 + 0.5}, 1.8, Filled(kInk)));
  if (gun.upgraded) Append(parts, Glint({l * 0.45, -r0 + 1}, 4));
  // The cap on its hinge at the top of the breech.
  Element cap = Path(SmoothClosed({{-1, -r0}, {-6, -r0 + 2}, {-8, 0}, {-6, r0 - 2}, {-1, r0}}),
                     Metal(metal, {-8, -r0}, {0, r0}));
  if (open) {
    parts.push_back(Ellipse({-0.5, 0}, 2.5, r0 - 2, Filled(Hex("#14100e"))));
    // The hinge is (-1, -r0), the cap's top corner: it is moved to the origin, the cap turns there
    // by 100 degrees, and it is moved back. The dark bore is added first, so the cap lies over it.
    cap.transform = Affine::Translate(-1, -r0) * Affine::Rotate(-100) * Affine::Translate(1, r0);
  }
  parts.push_back(cap);
  parts.push_back(Circle({-8.5, 0}, 3, Metal(metal, {-11, -3}, {-6, 3})));
  if (shut) parts.push_back(Path(Star({-9, -r0 - 4}, 6, 6, 2.2, 0), Outlined(Hex("#fff2a0"), 1.5)));
  return parts;
}

// How far the gun has rolled back, and its muzzle's climb, in each frame of a shot.
constexpr std::array<double, 5> kRecoil{3, 7, 5, 2, 0};
// Both tables have one entry for each of the five shooting poses and end at 0, so the gun is at
// rest when idling resumes. The kick is in degrees and adds to the barrel's standing climb of 4.
constexpr std::array<double, 5> kKick{2, 4, 2, 1, 0};

std::vector<Element> CannonShot(int frame, Vec2 muzzle) {
  std::vector<Element> parts;
  if (frame == 0) Append(parts, MuzzleFlash(muzzle, 10));
  // Smoke follows the flash for three frames, rising, growing and thinning; the fifth frame is
  // clear. In frame 2 grow and fade are both 0.7, so the larger puff is 12 ahead of the muzzle and
  // 8 above it, with radius 11.8.
  if (frame >= 1 && frame <= 3) {
    const double grow = frame * 0.35;
    const double fade = 1.0 - (frame - 1) * 0.3;
    Append(parts, Puff(muzzle + Vec2{6 + frame * 3.0, -4.0 * frame}, 9 + 4 * grow, fade * 0.85));
    Append(parts, Puff(muzzle + Vec2{-2, -6 - 5.0 * frame}, 6 + 3 * grow, fade * 0.7));
  }
  return parts;
}

// The cannon on its carriage and the pile of balls behind the gunner, in frame coordinates.
std::vector<Element> Battery(bool upgraded, const Moment& moment) {
  const Gun gun{upgraded};
  const bool firing = moment.animation == Animation::Shoot;
  // The remainder keeps the index inside the tables, since other animations can run longer than
  // five frames: the reload has six. The tables are read just for a shot.
  const auto step = static_cast<std::size_t>(moment.frame) % kRecoil.size();
  const double back = firing ? kRecoil[step] : 0;
  const double kick = firing ? kKick[step] : 0;
  std::vector<Element> parts;
  // The lower balls rest on the ground 13 apart. The third sits midway and 10 higher, about 11.9
  // from each, so with radius 6 it appears to lie on both.
  for (const Vec2 at : {Vec2{38, kGroundY - 6}, Vec2{51, kGroundY - 6}}) Append(parts, Ball(at, 6));
  if (!HasProp(moment, kPileLow)) Append(parts, Ball({44.5, kGroundY - 16}, 6));
  // Recoil moves the wheel, the carriage built from hub.x, and the barrel by the same amount,
  // while the pile stays. In frame 1 back is 7, so the hub is at 105 and the breech at 77.
  const Vec2 hub{112 - back, kGroundY - 14};
  const Colour wood = upgraded ? Hex("#b03a2a") : kCarriageWood;
  parts.push_back(Polygon({{hub.x - 30, kGroundY - 1},
                           {hub.x - 34, kGroundY - 5},
                           {hub.x - 4, kGroundY - 26},
                           {hub.x + 10, kGroundY - 26},
                           {hub.x + 8, kGroundY - 14}},
                          Outlined(Shading(wood, {0, kGroundY - 26}, {0, kGroundY}))));
  if (upgraded) {
    parts.push_back(Path(Polyline({{hub.x - 30, kGroundY - 5}, {hub.x - 3, kGroundY - 23}}, false),
                         Stroked(kGold, 2)));
  }
  // The barrel, the spark and the muzzle blast share this transform, so flash and smoke stay on
  // the muzzle as it rolls back and climbs. In frame 1 the angle is -4 - 4 = -8.
  const Affine place =
      Affine::Translate(gun.breechX() - back, kGroundY - 30) * Affine::Rotate(-4 - kick);
  Append(parts, Transformed(Barrel(gun, HasProp(moment, kOpen), HasProp(moment, kShut)), place));
  // Added after the barrel and carriage so that the near wheel covers them.
  Append(parts, Wheel(hub, 15, upgraded));
  if (HasProp(moment, kSpark)) {
    const Vec2 hole = place.Apply({7, -gun.breechR()});
    parts.push_back(Path(Star(hole, 8, 7, 2.5, 0), Outlined(Hex("#ffd040"), 1.5)));
  }
  if (firing) Append(parts, CannonShot(moment.frame, place.Apply({gun.length() + 1, 0})));
  return parts;
}

// A stick with a smouldering match at its forked end: the grip at the origin.
std::vector<Element> Linstock(const Moment& moment) {
  // The match goes out from the fourth frame of the death; in other animations it burns
  // throughout.
  const bool lit = moment.animation != Animation::Dead || moment.frame < 3;
  std::vector<Element> parts{Path(Polyline({{-8, 0}, {26, 0}}, false), Stroked(kInk, 6)),
                             Path(Polyline({{-8, 0}, {26, 0}}, false), Stroked(kWoodStock, 3)),
                             Path(SmoothOpen({{25, -4}, {28, 0}, {25, 4}}), Stroked(kInk, 2.5))};
  if (lit) {
    // Flicker and smoke come from the frame number, not from chance, so a frame is drawn the same
    // each time. The glow's radius alternates between 6 and 6.9.
    const double flicker = 1 + 0.15 * (moment.frame % 2);
    parts.push_back(
        Circle({30, 0}, 6 * flicker, Filled(Glow({30, 0}, 6 * flicker, Hex("#ff9a30"), 0.9))));
    parts.push_back(Circle({30, 0}, 2.2, Filled(Hex("#fff2a0"))));
    parts.push_back(Circle({32.0 + moment.frame % 3, -7.0 - moment.frame % 2 * 2.0}, 2.2,
                           Filled(Hex("#c8c0c0"), 0.6)));
  }
  return parts;
}

// A black tricorn; upgraded, an admiral's bicorne with gold edging and a plume.
std::vector<Element> Tricorn() {
  const Colour felt = Hex("#2a2430");
  return {Path(SmoothClosed({{-19, -25},
                             {-12, -33},
                             {-6, -41},
                             {5, -42},
                             {13, -35},
                             {22, -28},
                             {11, -25},
                             {1, -27},
                             {-9, -23}}),
               Outlined(Shading(felt, {-14, -42}, {16, -23}, 0.35, 0.3))),
          Path(SmoothOpen({{-17, -26}, {-9, -25}, {1, -28}, {11, -26}, {20, -28.5}}),
               Stroked(Hex("#e8e0d0"), 2))};
}

std::vector<Element> Bicorne() {
  const Colour felt = Hex("#1e2a4a");
  PathData hat;
  hat.MoveTo({-23, -25})
      .CurveTo({-16, -48}, {14, -50}, {24, -26})
      .QuadTo({0, -22}, {-23, -25})
      .Close();
  // The plume comes first so that the hat hides its foot.
  return {Path(SmoothClosed({{-2, -44}, {2, -58}, {8, -52}, {6, -42}}),
               Outlined(Shading(Hex("#f2eee8"), {0, -58}, {6, -42}), kDetailLine)),
          Path(hat, Outlined(Shading(felt, {-20, -46}, {22, -24}, 0.35, 0.3))),
          Path(SmoothOpen({{-21, -27}, {-14, -42}, {0, -47.5}, {14, -43}, {22, -28}}),
               Stroked(kGold, 2.4)),
          Circle({2, -40}, 3.8, Outlined(Hex("#d8342a"), 1.6)),
          Circle({2, -40}, 1.6, Filled(kGold))};
}

// White cross belts over the coat.
std::vector<Element> CrossBelts(const Build& build, double g) {
  const double t = build.torso;
  PathData belts;
  belts.MoveTo({-9 * g, -t - 1})
      .LineTo({11 * g, -5})
      .MoveTo({10 * g, -t - 1})
      .LineTo({-10 * g, -5});
  // Both belts are one path, inked whole before the white goes on, so no ink line cuts across the
  // white where they cross.
  return {Path(belts, Stroked(kInk, 6)), Path(belts, Stroked(Hex("#f2ece0"), 3)),
          Circle({0.5, -t * 0.55}, 2.4, Outlined(kBrass, 1.5))};
}

Outfit CannoneerOutfit() {
  return {.skin = Hex("#f0d0b0"),
          .hair = Hex("#d8d0c8"),
          .jacket = Hex("#8c2a3c"),
          .trousers = Hex("#e8dcc0"),
          .boots = Hex("#2e2426"),
          .hands = Hex("#f2ece0")};
}

UnitSet CannoneerSet(bool upgraded) {
  const Outfit outfit = CannoneerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  AddUnitBody(figure, outfit, Cuffs::Long, Hairdo::Short, Whiskers::Moustache);
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kOnBody,
          [build, g = outfit.girth](const Moment&) { return CrossBelts(build, g); });
  if (upgraded) AddArmour(figure, outfit);
  if (upgraded) {
    AddHat(figure, outfit, {{-23, -25}, {24, -26}, {2, -58}, {-14, -42}},
           [](const Moment&) { return Bicorne(); });
  } else {
    AddHat(figure, outfit, {{-19, -25}, {22, -28}, {5, -42}},
           [](const Moment&) { return Tricorn(); });
  }
  AddPart(figure, Bone::FrontHand, layer::kHeld, [](const Moment& m) {
    // In death set.ground draws the linstock instead, so it is not shown twice.
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(Linstock(m));
  });
  AddPart(figure, Bone::BackHand, layer::kFront, [](const Moment& m) {
    if (!HasProp(m, kBall)) return std::vector<Element>{};
    return InFist(Ball({0, 0}, 6));
  });
  // The gun stands in front of his body, behind his near arm and what it holds.
  set.groundLayer = layer::kHeld;
  // Unlike a weapon held in the hand, the cannon is drawn here in all animations, and death just
  // adds the fallen linstock.
  set.ground = [upgraded](const Moment& m) {
    std::vector<Element> parts = Battery(upgraded, m);
    if (m.animation == Animation::Dead)
      Append(parts, Dropped(Linstock(m), m.frame, {60, kGroundY - 3}));
    return parts;
  };
  return set;
}

// The same build CannoneerSet gives the figure, so the reaches worked out below fit the arms that
// are drawn.
const Build kBuild = UnitBuild();

Pose Stand(Limb nearArm, double aim, double lean, int prop = 0) {
  return Stance(Aimed(nearArm, aim), {10, 25, 0}, lean, 2, prop);
}

// The match's tip on the touch hole.
Pose Firing(double lean, int prop) {
  Pose pose = Stance({}, {20, 30, 0}, lean, 6, prop);
  constexpr double kAim = -20;
  const Vec2 tip{90.5, kGroundY - 40};
  // The match is 30 along the stick from the grip, so the hand goes that far back from the tip
  // along the aim. With the gun at rest the hole is near (90.4, kGroundY - 39.5), or (90.3,
  // kGroundY - 41) when upgraded, so one tip serves both.
  ReachWithHand(kBuild, pose, true, tip - AimedOffset({30, 0}, kAim), kAim);
  return pose;
}

Pose Crouching(int prop) {
  Pose pose{-4, 8, Aimed({10, 30, 0}, 60), {}, {40, -70, 0}, {10, -60, 0}, 0, 0, prop};
  // The far hand reaches the top ball, whose centre is 1 lower. The ball is still in the pile
  // here; the next pose sets kBall and kPileLow together, which passes it to the hand.
  ReachWithHand(kBuild, pose, false, {44.5, kGroundY - 17}, -90);
  return pose;
}

// ball is where the far hand goes, in frame coordinates. The reload brings it from (70, kGroundY -
// 52) down to (82, kGroundY - 34), close to the breech at (84, kGroundY - 30), then drops kBall as
// the breech shuts.
Pose Lifting(Vec2 ball, double lean, int prop) {
  Pose pose = Stand({10, 30, 0}, 60, lean, prop);
  ReachWithHand(kBuild, pose, false, ball, 0);
  return pose;
}

UnitPoses CannoneerPoses() {
  UnitPoses poses;
  // Filled first because the shot and the reload both end on its first pose.
  poses.idle = Breathe(Stand({15, 35, 0}, 65, 0));
  poses.shoot = {Firing(8, kSpark), Firing(-6, 0), Stand({20, 40, 0}, 55, -3),
                 Stand({15, 35, 0}, 62, -1), poses.idle[0]};
  // A ball from the pile, lifted to the open breech, pushed in, and the breech shut.
  poses.reload = {Crouching(0),
                  Lifting({70, kGroundY - 52}, 0, kBall | kPileLow | kOpen),
                  Lifting({76, kGroundY - 44}, 6, kBall | kPileLow | kOpen),
                  Lifting({82, kGroundY - 34}, 10, kBall | kPileLow | kOpen),
                  Lifting({76, kGroundY - 40}, 6, kPileLow | kShut),
                  poses.idle[0]};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

UnitKind Cannoneer() {
  return {.id = "05",
          .normal = CannoneerSet(false),
          .upgrade = CannoneerSet(true),
          .poses = CannoneerPoses(),
          .backdrop = Hex("#c0605a"),
          .framing = {.cardScale = 1.2, .cardCentre = 96}};
}

}  // namespace lanehold::art
