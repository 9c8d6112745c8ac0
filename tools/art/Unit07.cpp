// Unit 07, the Rocketeer: a rocket launcher on the shoulder.
#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the rocketeer.
constexpr int kEmpty = 1;     // the tube has fired its rocket
// The bits are separate powers of two so that a pose can join several with |: kEmpty | kBlast
// gives 5, a spent tube with the flash behind it.
constexpr int kIgnite = 2;    // the rocket's motor lights up in the tube
constexpr int kBlast = 4;     // the back-blast as it leaves
constexpr int kSmoke = 8;     // smoke drifting from both ends
constexpr int kRocket = 16;   // the far hand holds a fresh rocket
constexpr int kPushing = 32;  // the rocket is half way into the back of the tube
// A small star bursts above the back of the tube in the frame after the rocket has gone in.
constexpr int kClick = 64;

const Colour kOlive = Hex("#6a7a44");
// In launcher coordinates the grip is the origin and y grows downwards, so the tube's axis lies 11
// above the fist.
constexpr double kTubeY = -11;
constexpr double kTubeBack = -30;
constexpr double kTubeFront = 32;

// The tube along +x at height y; upgraded, wider and banded in gold.
std::vector<Element> Tube(double y, bool upgraded) {
  const Colour metal = upgraded ? Hex("#4a5a34") : kOlive;
  // Launcher works out the same radius and back end for itself, to place the sight, flash and
  // smoke. Change them in both places, or those parts come away from the tube.
  const double r = upgraded ? 7.5 : 6;
  const double back = upgraded ? kTubeBack - 4 : kTubeBack;
  // The bell overlaps the barrel by 2 to leave no gap. At normal size it widens from 6 either side
  // of the axis at x -28 to 8.5 at x -35.
  std::vector<Element> parts{
      Rect(back, y - r, kTubeFront - back, r * 2, 3, Metal(metal, {0, y - r}, {0, y + r})),
      Polygon(
          {{back + 2, y - r}, {back - 5, y - r - 2.5}, {back - 5, y + r + 2.5}, {back + 2, y + r}},
          Metal(Shade(metal, -0.2), {0, y - r}, {0, y + r})),
      Rect(kTubeFront - 4, y - r - 1.5, 6, r * 2 + 3, 2,
           Metal(upgraded ? kGold : Shade(metal, 0.2), {0, y - r}, {0, y + r}))};
  if (upgraded) {
    for (const double x : {-20.0, -2.0, 12.0}) {
      parts.push_back(Rect(x, y - r - 0.5, 3, r * 2 + 1, 1, Outlined(kGold, 1.4)));
    }
    Append(parts, Glint({4, y - r + 1}, 4));
  } else {
    parts.push_back(Rect(-14, y - r, 3, r * 2, 1, Filled(Hex("#f0c030"), 0.9)));
  }
  return parts;
}

// The launcher: the near hand on the grip at the origin, the tube resting on the shoulder.
std::vector<Element> Launcher(bool upgraded, const Moment& moment) {
  std::vector<Element> parts;
  const double back = upgraded ? kTubeBack - 4 : kTubeBack;
  // Drawn first, so the tube covers the root of the flash. The mirroring applies before the move;
  // the other way round, the offset would be mirrored too and the flash would land at the front.
  if (HasProp(moment, kBlast)) {
    // The flash thrown backwards out of the tube.
    Append(parts, Transformed(MuzzleFlash({0, 0}, upgraded ? 12 : 9),
                              Affine::Translate(back - 4, kTubeY) * Affine::Scale(-1, 1)));
  }
  // The loaded rocket goes in before the tube, which then hides the part inside it and leaves the
  // front sticking out.
  if (!HasProp(moment, kEmpty)) Append(parts, Rocket({kTubeFront + 9, kTubeY}, upgraded));
  Append(parts, Tube(kTubeY, upgraded));
  parts.push_back(
      Polygon({{-4, kTubeY + 5}, {3, kTubeY + 5}, {2, 7}, {-4, 6}}, Outlined(Hex("#3a2a24"))));
  parts.push_back(
      Polygon({{10, kTubeY + 5}, {15, kTubeY + 5}, {14, -2}, {10, -2}}, Outlined(Hex("#3a2a24"))));
  // The top edge of the tube, -17 normally and -18.5 upgraded, so that the sight sits on either
  // one.
  const double top = kTubeY - (upgraded ? 7.5 : 6);
  parts.push_back(Rect(-2, top - 6, 9, 6, 1.5, Metal(Hex("#3a3e48"), {0, top - 6}, {0, top})));
  parts.push_back(Circle({7, top - 3}, 2, Outlined(Hex("#ffb050"), 1.4)));
  // Unlike the loaded rocket, this one is drawn over the tube. The pushing pose sets kEmpty as
  // well, which keeps a second rocket from showing at the front.
  if (HasProp(moment, kPushing)) Append(parts, Rocket({back + 6, kTubeY}, upgraded));
  if (HasProp(moment, kIgnite)) {
    const Vec2 glow{back - 3, kTubeY};
    parts.push_back(Circle(glow, 8, Filled(Glow(glow, 8, Hex("#ffb040"), 0.9))));
  }
  if (HasProp(moment, kSmoke)) {
    Append(parts, Puff({back - 12, kTubeY - 2}, 8, 0.75));
    Append(parts, Puff({kTubeFront + 10, kTubeY - 3}, 6, 0.6));
  }
  if (HasProp(moment, kClick)) {
    parts.push_back(
        Path(Star({back - 6, kTubeY - 10}, 6, 6, 2.2, 0), Outlined(Hex("#fff2a0"), 1.5)));
  }
  return parts;
}

// A quiver of spare rockets on the back, noses up, in torso coordinates.
std::vector<Element> Quiver(const Build& build, bool golden, const Moment& moment) {
  const double t = build.torso;
  std::vector<Element> parts;
  // One spare leaves the quiver while the hand holds it or slides it into the tube, so the same
  // rocket is not seen twice.
  const int shown = HasProp(moment, kRocket) || HasProp(moment, kPushing) ? 1 : 2;
  // A rocket lies along +x, so turning it by -78 points the nose up, 12 degrees short of upright.
  // The second stands 5 further back and 4 lower, and is the one that goes missing.
  for (int i = 0; i < shown; ++i) {
    Append(parts,
           Transformed(Rocket({0, 0}, golden),
                       Affine::Translate(-20 - i * 5.0, -t - 14 + i * 4.0) * Affine::Rotate(-78)));
  }
  // The case comes after the rockets to hide their lower ends.
  parts.push_back(
      Rect(-27, -t - 2, 14, t - 2, 3, Outlined(Shading(Hex("#7a5a34"), {-27, 0}, {-13, 0}))));
  parts.push_back(
      Path(Polyline({{-26, -t + 6}, {-14, -t + 6}}, false), Stroked(Hex("#4a3420"), 2)));
  return parts;
}

std::vector<Element> Scarf(const Moment& moment) {
  const Colour orange = Hex("#f08a30");
  // Odd frames lift two points of the tail by 3 and even frames let them down. The points at x -12
  // stay put, and the wrap drawn afterwards covers that join.
  const double flutter = (moment.frame % 2) * 3.0;
  return {
      Path(SmoothClosed({{-12, -2}, {-24, 0 - flutter}, {-32, 6 - flutter}, {-24, 5}, {-12, 6}}),
           Outlined(Shading(orange, {-30, 0}, {-12, 6}))),
      Path(SmoothClosed({{-12, -4}, {10, -5}, {12, 2}, {-12, 4}}),
           Outlined(Shading(orange, {0, -5}, {0, 4})))};
}

// A leather flying helmet with goggles on the brow; upgraded, steel with gold wings.
std::vector<Element> FlyingHelmet(bool upgraded) {
  std::vector<Element> parts;
  // The wing goes under the shell, which covers its root.
  if (upgraded) {
    PathData wing;
    wing.MoveTo({-10, -26}).QuadTo({-22, -44}, {-30, -42}).QuadTo({-24, -36}, {-28, -32});
    wing.QuadTo({-20, -30}, {-22, -24}).QuadTo({-14, -24}, {-10, -20}).Close();
    parts.push_back(Path(wing, Metal(kGold, {-30, -44}, {-10, -20})));
    parts.push_back(
        Path(SmoothOpen({{-12, -24}, {-20, -34}, {-27, -40}}), Stroked(Shade(kGold, -0.35), 1.5)));
  }
  const Colour shell = upgraded ? kSteelPlate : Hex("#7a4a2a");
  parts.push_back(Path(SmoothClosed({{-15, -6},
                                     {-16, -26},
                                     {-6, -36},
                                     {8, -35},
                                     {16, -27},
                                     {17, -22},
                                     {6, -22},
                                     {-4, -18},
                                     {-7, -6}}),
                       upgraded ? Metal(shell, {-14, -36}, {16, -8})
                                : Outlined(Shading(shell, {-14, -36}, {16, -8}))));
  parts.push_back(
      Path(SmoothOpen({{-6, -35}, {-2, -26}, {-5, -8}}), Stroked(Shade(shell, -0.35), 1.6)));
  if (upgraded)
    parts.push_back(Path(SmoothOpen({{-15, -8}, {-15, -24}, {-6, -35}}), Stroked(kGold, 2)));
  // Goggles pushed up on the brow.
  parts.push_back(Path(Polyline({{-14, -27}, {4, -28}}, false), Stroked(Hex("#3a2a20"), 3.5)));
  for (const Vec2 at : {Vec2{8, -28.5}, Vec2{15, -28}}) {
    parts.push_back(Circle(at, 4, Outlined(kBrass, kDetailLine)));
    parts.push_back(Circle(at, 2.4, Filled(Hex("#ffc060"))));
    parts.push_back(Circle(at + Vec2{-0.8, -0.8}, 0.9, Filled(Hex("#fffbe8"))));
  }
  return parts;
}

// Girth and limb are not set here, so they keep the defaults of Outfit.
Outfit RocketeerOutfit() {
  return {.skin = Hex("#e0b088"),
          .hair = Hex("#5a3a22"),
          .jacket = Hex("#5f6f86"),
          .trousers = Hex("#4e5c70"),
          .boots = Hex("#5a3a22"),
          .hands = Hex("#6a4428")};
}

// The drawing callbacks are kept in the returned set and run after this function has ended. They
// must capture build and upgraded by value, since a reference to these locals would dangle.
UnitSet RocketeerSet(bool upgraded) {
  const Outfit outfit = RocketeerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kBehind,
          [build, upgraded](const Moment& m) { return Quiver(build, upgraded, m); });
  // The first two points run 2 behind the case that Quiver draws, from its top at -t - 2 to its
  // foot at -4. Move them along with it.
  AddWorn(figure, Bone::Torso,
          {{-29, -build.torso - 2}, {-29, -4}, {-34, -build.torso - 16}, {-35, -10}});
  AddUnitBody(figure, outfit, Cuffs::Long, Hairdo::Shaved, Whiskers::None);
  if (upgraded) AddArmour(figure, outfit);
  // Besides corners of the shell, the list holds the tip of the scarf's tail at {-32, 6} and, when
  // upgraded, two tips of the wing. Keep it in step with FlyingHelmet and Scarf.
  std::vector<Vec2> brim{{-16, -26}, {-15, -6}, {-6, -36}, {17, -22}, {-32, 6}};
  if (upgraded) brim.insert(brim.end(), {{-30, -42}, {-28, -32}});
  AddHat(figure, outfit, brim, [upgraded](const Moment&) { return FlyingHelmet(upgraded); });
  AddPart(figure, Bone::Head, layer::kOnHead, [](const Moment& m) { return Scarf(m); });
  // On the shoulder, the tube runs behind the head: the cheek rests against it.
  AddPart(figure, Bone::FrontHand, layer::kHead - 1, [upgraded](const Moment& m) {
    // The launcher is drawn either here or by set.ground below, never by both: once he is dead it
    // leaves the hand and lies on the ground.
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(Launcher(upgraded, m));
  });
  AddPart(figure, Bone::BackHand, layer::kFront, [upgraded](const Moment& m) {
    // Only kRocket fills the far hand. During kPushing, Launcher draws the rocket itself, so that
    // it stays in line with the tube.
    if (!HasProp(m, kRocket)) return std::vector<Element>{};
    return InFist(Rocket({12, 0}, upgraded));
  });
  set.ground = [upgraded](const Moment& m) {
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    return Dropped(Launcher(upgraded, m), m.frame, {100, kUnitGround - 8});
  };
  return set;
}

// The poses are solved for the same build the figure is given in RocketeerSet. With different
// builds the hands would miss the grips.
const Build kBuild = UnitBuild();

// A point on the front grip that Launcher draws between x 10 and 15, in the same coordinates.
constexpr Vec2 kFrontGrip{12, -4};
constexpr Vec2 kFrontHand{24, -19};

Pose OnShoulder(double aim, double lean, int prop = 0) {
  Pose pose = Stance({}, {}, lean, 2, prop);
  HoldAt(kBuild, pose, kFrontGrip, kFrontHand, aim);
  return pose;
}

// The tube lowered, the far hand busy with a rocket at `hand` (frame coordinates).
Pose Loading(Vec2 fromHips, double handAim, int prop) {
  // The stance has to come first, because the hips are measured in the finished pose. Negative aim
  // tips the tube below level, here by 12 degrees.
  Pose pose = Stance(Aimed({15, 40, 0}, -12), {}, 0, 4, prop);
  ReachWithHand(kBuild, pose, false, HipsInFrame(kBuild, pose) + fromHips, handAim);
  return pose;
}

// Idle is built first because shoot and reload both end on its first frame, which brings him back
// to rest without a jump.
UnitPoses RocketeerPoses() {
  UnitPoses poses;
  poses.idle = BreatheHolding(Stance({}, {}, 0, 2), kFrontGrip, kFrontHand, 2);
  // The rocket is still in the tube while the motor lights; kEmpty removes it as the blast
  // appears. The kick lifts the aim from 2 to 7, then it settles through 5 and 3.
  poses.shoot = {OnShoulder(2, 0, kIgnite), OnShoulder(7, -6, kEmpty | kBlast),
                 OnShoulder(5, -4, kEmpty | kSmoke), OnShoulder(3, -1, kEmpty), poses.idle[0]};
  // A rocket from the quiver on his back, slid into the back of the tube.
  Pose pushing = Stance(Aimed({15, 40, 0}, -12), {}, 0, 4, kEmpty | kPushing);
  // The hand reaches a point 20 behind the normal tube's back end, on its axis, and takes the same
  // -12 tilt. The stance repeats the one in Loading, so the launcher holds still between these
  // frames.
  ReachWithHand(kBuild, pushing, false, HeldPoint(kBuild, pushing, {kTubeBack - 20, kTubeY}), -12);
  // The hand's aim turns from 80 through 30 to -12, so the rocket is in line with the tube before
  // it is pushed in. kEmpty stays set until the click, when the loaded rocket shows at the front
  // again.
  poses.reload = {Loading({-16, -44}, 80, kEmpty),
                  Loading({-8, -40}, 30, kEmpty | kRocket),
                  Loading({-18, -30}, -12, kEmpty | kRocket),
                  pushing,
                  OnShoulder(0, 0, kClick),
                  poses.idle[0]};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

// Both looks share one set of poses, so a changed pose has to suit the longer upgraded tube as
// well as the normal one.
UnitKind Rocketeer() {
  return {.id = "07",
          .normal = RocketeerSet(false),
          .upgrade = RocketeerSet(true),
          .poses = RocketeerPoses(),
          .backdrop = Hex("#7a8aa8"),
          .framing = {.cardScale = 1.5, .cardCentre = 70}};
}

}  // namespace lanehold::art
