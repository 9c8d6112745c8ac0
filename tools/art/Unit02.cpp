// Unit 02, the Pitchfork Farmer: a pitchfork swung in front of him.
#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the farmer.
constexpr int kSwish = 1;   // the fork sweeps through the air
// The bits are powers of two, so a pose can combine them: kStone | kSparks is 6. Their meaning is
// private to this unit; in the Twin Gunner's file 2 is the far pistol's flash.
constexpr int kStone = 2;   // the far hand holds a whetstone
// Has no effect without kStone, as the sparks are drawn with the whetstone.
constexpr int kSparks = 4;  // the stone strikes sparks off the tines
constexpr int kGleam = 8;   // the sharpened tines shine

// Shared by the trousers and the bib, so the overalls stay one colour.
const Colour kDenim = Hex("#5578a8");
const Colour kStraw = Hex("#e8c86a");

// The fork in its own coordinates: the near hand on the shaft at the origin, tines ahead.
std::vector<Element> Pitchfork(bool trident, const Moment& moment) {
  const Colour shaft = trident ? Hex("#5a3020") : kWoodStock;
  const Colour head = trident ? kGold : Hex("#c8ccd4");
  std::vector<Element> parts;
  // The swoosh is added before the fork's own parts and so lies behind them.
  if (HasProp(moment, kSwish)) {
    PathData arc;
    arc.MoveTo({30, 30}).QuadTo({70, 18}, {68, -22});
    parts.push_back(Path(arc, Stroked(Hex("#ffffff"), 6, 0.45)));
  }
  // The capsule is drawn upright and then turned to lie along x. A quarter turn takes a point 72
  // down it to x = -72, and the shift of 42 puts that at -30, behind the hand. Its shading is in
  // the capsule's own coordinates and turns with it.
  parts.push_back(Path(Capsule(72, 5, 5), Outlined(Shading(shaft, {-3, 0}, {3, 0}))));
  // Sets the transform of the part just added, so nothing may be pushed between these two lines.
  parts.back().transform = Affine::Translate(42, 0) * Affine::Rotate(90);
  if (trident) {
    for (const double x : {-12.0, 8.0, 28.0}) {
      parts.push_back(Rect(x, -3.5, 4, 7, 1, Outlined(kGold, 1.6)));
    }
  }
  // Three tines from a curved crossbar; a trident's are barbed and glow at the points.
  const double reach = trident ? 66 : 62;
  // The middle tine reaches 4 px past the outer two: 64 against 60 on the pitchfork, 68 against 64
  // on the trident.
  PathData tines;
  for (const double y : {-7.0, 0.0, 7.0}) {
    tines.MoveTo({44, y * 0.9}).QuadTo({52, y * 1.1}, {reach - (y == 0 ? -2 : 2), y * 1.15});
  }
  PathData bar;
  bar.MoveTo({46, -8}).QuadTo({40, 0}, {46, 8});
  // Both ink strokes come before both metal ones, so the tines and the crossbar join without a
  // dark line between them.
  parts.push_back(Path(tines, Stroked(kInk, 6)));
  parts.push_back(Path(bar, Stroked(kInk, 7)));
  parts.push_back(Path(tines, Stroked(Shading(head, {44, -8}, {44, 8}, 0.4, 0.3), 2.6)));
  parts.push_back(Path(bar, Stroked(head, 3.4)));
  if (trident) {
    for (const double y : {-8.0, 8.0}) {
      parts.push_back(Polygon({{reach - 6, y * 1.1}, {reach - 1, y * 1.15}, {reach - 7, y * 1.45}},
                              Outlined(kGold, 1.5)));
    }
    for (const double y : {-8.0, 0.0, 8.0}) {
      // The x repeats the tines' ends, so a change to their reach must be made here too. The
      // glow's gradient is centred on the same point as its circle.
      const Vec2 tip{reach + (y == 0 ? 2 : -2), y * 1.15};
      parts.push_back(Circle(tip, 6, Filled(Glow(tip, 6, Hex("#fff0a0"), 0.9))));
    }
  }
  if (HasProp(moment, kGleam)) Append(parts, Glint({58, -6}, 5));
  return parts;
}

std::vector<Element> Whetstone(bool sparks) {
  std::vector<Element> parts{
      Path(SmoothClosed({{-6, -3}, {6, -4}, {7, 1}, {-5, 3}}), Outlined(Hex("#9a9490"), 2))};
  if (sparks) {
    // Each spark is a four-pointed star whose inner radius is 0.3 of its outer one: 6 gives 1.8.
    for (const auto& [at, size] :
         {std::pair{Vec2{10, -7}, 6.0}, {Vec2{3, -12}, 4.5}, {Vec2{14, 2}, 4.0}}) {
      parts.push_back(Path(Star(at, 4, size, size * 0.3, 20), Outlined(Hex("#ffe060"), 1.2)));
    }
  }
  return parts;
}

std::vector<Element> StrawHat() {
  // The brim goes down first and the crown over it. The crown's lower edge, near y = -27, falls
  // inside the brim, so no gap shows between them.
  PathData brim;
  brim.MoveTo({-25, -24}).QuadTo({0, -34}, {27, -27}).QuadTo({30, -23}, {24, -22});
  brim.QuadTo({0, -25}, {-23, -19}).QuadTo({-29, -20}, {-25, -24}).Close();
  const Colour weave = Shade(kStraw, -0.3);
  return {
      Path(brim, Outlined(Shading(kStraw, {-25, -30}, {27, -20}))),
      Path(SmoothClosed({{-11, -27}, {-10, -38}, {0, -41}, {11, -38}, {13, -28}}),
           Outlined(Shading(kStraw, {-10, -41}, {12, -27}))),
      Path(SmoothOpen({{-11, -31}, {1, -33}, {13, -31}}), Stroked(Hex("#c8402e"), 3.2)),
      Path(Polyline({{-18, -23}, {-16, -27}, {-6, -25}, {-4, -29}}, false), Stroked(weave, 1.4)),
      Path(Polyline({{16, -25}, {18, -28}, {22, -25}}, false), Stroked(weave, 1.4)),
      Path(Polyline({{-4, -36}, {4, -37}}, false), Stroked(weave, 1.4))};
}

// A steel kettle hat: the brim of the straw hat, forged.
std::vector<Element> KettleHat() {
  PathData brim;
  brim.MoveTo({-24, -20}).QuadTo({0, -32}, {26, -25}).QuadTo({28, -20}, {23, -20});
  brim.QuadTo({0, -23}, {-21, -16}).QuadTo({-27, -16}, {-24, -20}).Close();
  std::vector<Element> parts{
      Path(brim, Metal(kSteelPlate, {-24, -30}, {26, -18})),
      Path(SmoothOpen({{-22, -18.5}, {0, -24}, {24, -21.5}}), Stroked(kGold, 2.2)),
      Path(SmoothClosed({{-12, -26}, {-11, -38}, {0, -43}, {12, -38}, {13, -27}}),
           Metal(kSteelPlate, {-10, -43}, {12, -26})),
      Path(SmoothOpen({{0, -43}, {1, -34}, {1, -27}}), Stroked(kGold, 2.4)),
      Path(Star({1, -45}, 5, 4, 1.7, 0), Outlined(kGold, 1.4))};
  Append(parts, Rivet({-6, -29}));
  Append(parts, Rivet({8, -29}));
  return parts;
}

// The bib and braces of the overalls, over the shirt.
std::vector<Element> Bib(const Build& build, double g) {
  // Heights are measured from -t and so follow the build's torso, while widths scale with the
  // girth `g`: at 1.15 the bib's lower edge runs from -3.45 to 13.8. The strap is drawn before the
  // bib, which covers its lower end.
  const double t = build.torso;
  return {Path(Polyline({{-9 * g, -t - 1}, {-4 * g, -t + 8}}, false), Stroked(kInk, 6)),
          Path(Polyline({{-9 * g, -t - 1}, {-4 * g, -t + 8}}, false), Stroked(kDenim, 3)),
          Path(SmoothClosed({{-2 * g, -t + 5}, {11 * g, -t + 4}, {12 * g, -4}, {-3 * g, -4}}),
               Outlined(Shading(kDenim, {-2, -t}, {12, 0}))),
          Rect(2 * g, -t + 10, 6 * g, 5, 1, Stroked(Shade(kDenim, -0.35), 1.5)),
          Circle({0, -t + 7}, 1.6, Outlined(kGold, 1.2)),
          Circle({10 * g, -t + 6}, 1.6, Outlined(kGold, 1.2))};
}

Outfit PitchforkFarmerOutfit() {
  return {.skin = Hex("#e4a874"),
          .hair = Hex("#8a6a4a"),
          .jacket = Hex("#e6b13c"),
          .trousers = kDenim,
          .boots = Hex("#6a4428"),
          .hands = Hex("#e4a874"),
          .girth = 1.15};
}

UnitSet PitchforkFarmerSet(bool upgraded) {
  const Outfit outfit = PitchforkFarmerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  AddUnitBody(figure, outfit, Cuffs::Rolled, Hairdo::Short, Whiskers::Moustache);
  // The part's lambda runs after this function has returned, so it takes copies of the build and
  // the girth rather than references to locals.
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kOnBody,
          [build, g = outfit.girth](const Moment&) { return Bib(build, g); });
  if (upgraded) AddArmour(figure, outfit);
  if (upgraded) {
    // The points follow the outline of the hat drawn below them: the star at y = -45 with radius 4
    // tops out at -49. Keep them in step with the drawing.
    AddHat(figure, outfit, {{-27, -17}, {28, -21}, {1, -49}, {-24, -20}},
           [](const Moment&) { return KettleHat(); });
  } else {
    AddHat(figure, outfit, {{-28, -21}, {29, -24}, {0, -41}, {-25, -24}, {27, -27}},
           [](const Moment&) { return StrawHat(); });
  }
  AddPart(figure, Bone::FrontHand, layer::kHeld, [upgraded](const Moment& m) {
    // Once he is dead the hand is empty, because `ground` draws the fork instead; without this
    // there would be two.
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(Pitchfork(upgraded, m));
  });
  set.ground = [upgraded](const Moment& m) {
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    // The empty Moment has no prop bits set, so the fallen fork shows neither swoosh nor gleam.
    return Dropped(Pitchfork(upgraded, {}), m.frame, {84, kUnitGround - 10});
  };
  AddPart(figure, Bone::BackHand, layer::kFront, [](const Moment& m) {
    if (!HasProp(m, kStone)) return std::vector<Element>{};
    return InFist(Whetstone(HasProp(m, kSparks)));
  });
  return set;
}

// Both hands on the shaft, the far one a little up it at `farHand` from the hips.
constexpr Vec2 kShaft{14, 0};

// The limbs are left empty for HoldAt to place, from the far hand's position and the fork's angle.
// It uses the same UnitBuild as the figure, so the hands meet the shaft that is drawn.
Pose Holding(Vec2 farHand, double aim, double lean, int prop = 0) {
  Pose pose = Stance({}, {}, lean, 0, prop);
  HoldAt(UnitBuild(), pose, kShaft, farHand, aim);
  return pose;
}

// The fork stood up at his side, its tines by his head.
const Limb kForkUp{5, 35, 0};

// The near arm sets where the fork stands, so it comes first; GripWith then brings the far hand to
// `onFork`, a point in the fork's coordinates. The points used, x = 38 to 48, lie round the
// crossbar and the roots of the tines.
Pose Sharpening(Vec2 onFork, int prop) {
  Pose pose = Stance(Aimed(kForkUp, 82), {}, 0, 4, prop);
  GripWith(UnitBuild(), pose, onFork);
  return pose;
}

UnitPoses PitchforkFarmerPoses() {
  UnitPoses poses;
  // Idle must be filled first, since the shot and the sharpening both end on its first pose. The
  // fork rests at an aim of 40, drops to 10 and then -25 in the sweep, and comes back through 0
  // and 30.
  poses.idle = BreatheHolding(Stance({}, {}, 2), kShaft, {16, -12}, 40);
  // A sweep forward and down through the swoosh, then back up.
  poses.shoot = {Holding({26, -12}, 10, 10, kSwish), Holding({26, -2}, -25, 14),
                 Holding({21, -9}, 0, 6), Holding({17, -12}, 30, 2), poses.idle[0]};
  // He never reloads; given the time he sharpens the tines with a whetstone.
  poses.reload = {Stance(Aimed(kForkUp, 82), {10, 20, 0}, 0, 2, kStone),
                  Sharpening({48, -6}, kStone | kSparks),
                  Sharpening({38, 4}, kStone),
                  Sharpening({46, -4}, kStone | kSparks),
                  Stance(Aimed(kForkUp, 82), {10, 20, 0}, 0, 0, kStone | kGleam),
                  poses.idle[0]};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

// Both looks share one set of poses, so the pitchfork and the trident must keep the same grip
// points and answer to the same prop bits.
UnitKind PitchforkFarmer() {
  return {.id = "02",
          .normal = PitchforkFarmerSet(false),
          .upgrade = PitchforkFarmerSet(true),
          .poses = PitchforkFarmerPoses(),
          .backdrop = Hex("#e8c050"),
          .framing = {.cardScale = 1.55, .cardCentre = 88}};
}

}  // namespace lanehold::art
