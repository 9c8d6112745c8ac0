// Unit 08, the Tesla Engineer: a coil on the back and a zapper.
#include <array>

#include "art/UnitGear.h"
#include "art/UnitRig.h"

namespace lanehold::art {

namespace {

// Prop bits of the tesla engineer.
constexpr int kArc = 1;       // the zapper's prongs crackle as it fires
constexpr int kCranking = 2;  // the far hand turns the generator's crank

const Colour kCopper = Hex("#c87a3a");
const Colour kSpark = Hex("#5ae8ff");

// How charged the pack is: drained when the reload starts, full when the crank stops.
int Charge(const Moment& moment) {
  // One entry for each of the six reload poses; the modulo keeps a larger frame number inside the
  // table. The highest value, 4, matches the number of lamps on the pack.
  static constexpr std::array<int, 6> kCharging{0, 1, 2, 3, 4, 4};
  if (moment.animation == Animation::Reload) {
    return kCharging[static_cast<std::size_t>(moment.frame) % kCharging.size()];
  }
  return moment.animation == Animation::Dead ? 0 : 4;
}

// The crank's handle on the side of the pack, in torso coordinates.
Vec2 CrankHandle(int frame) {
  // A quarter turn clockwise per frame on a radius of 6: frame 0 is straight up at {-20, -15},
  // frame 1 at {-14, -9}, and frame 4 is back at the top. The centre must equal the hub in Pack.
  // Pack draws the handle from this and Cranking puts the hand on it, so the two stay together.
  return Vec2{-20, -9} + Affine::Rotate(frame * 90.0).Apply({0, -6});
}

// A coil tower: a copper winding on a rod, a silver ball on top, sparks dancing round it.
std::vector<Element> Tower(Vec2 base, double height, int charge, int seed) {
  const Vec2 top = base + Vec2{0, -height};
  std::vector<Element> parts{Path(Polyline({base, top}, false), Stroked(kInk, 6)),
                             Path(Polyline({base, top}, false), Stroked(Hex("#8a8e98"), 2.5))};
  // The winding climbs from 4 above the base and stops short of the ball, which has a radius of
  // 5.5. A height of 34 gives seven turns, the last at 25.6 above the base.
  for (double y = base.y - 4; y > top.y + 6; y -= 3.6) {
    parts.push_back(Ellipse({base.x, y}, 5.5, 1.9,
                            Outlined(Shading(kCopper, {base.x - 5, 0}, {base.x + 5, 0}), 1.6)));
  }
  parts.push_back(Circle(top, 5.5, Metal(Hex("#d8dce4"), top - Vec2{5, 5}, top + Vec2{5, 5})));
  // A drained coil has neither glow nor sparks.
  if (charge > 0) {
    // The glow grows and brightens with the charge: at 1 it has radius 10.5 and opacity 0.4, at 4
    // radius 18 and opacity 0.7.
    const double reach = 4 + charge * 2.5;
    parts.push_back(
        Circle(top, reach + 4, Filled(Glow(top, reach + 4, kSpark, 0.3 + charge * 0.1))));
    // Integer division gives two sparks at charge 1 or 2 and three at 3 or 4. They end 1 inside
    // the edge of the glow. The seed turns the whole ring, so a new frame moves the sparks, while
    // the same frame comes out the same each time.
    for (int i = 0; i < (charge + 1) / 2 + 1; ++i) {
      const Vec2 out = top + Affine::Rotate(seed * 47.0 + i * 130.0).Apply({0, -reach - 3});
      Append(parts, Zap(top, out, 2, 2.2, seed + i, 1.2));
    }
  }
  return parts;
}

// The generator pack on the back with its coil(s), charge lamps and crank.
std::vector<Element> Pack(const Build& build, bool twin, const Moment& moment) {
  const double t = build.torso;
  const int charge = Charge(moment);
  std::vector<Element> parts;
  // The rear tower is drawn first, behind the main one. Its seed is 5 ahead so that the two do not
  // spark in step. Both start 1 below the top of the case, which is drawn over their feet.
  if (twin) Append(parts, Tower({-28, -t - 2}, 30, charge, moment.frame + 5));
  Append(parts, Tower({-21, -t - 2}, twin ? 38 : 34, charge, moment.frame));
  parts.push_back(
      Rect(-30, -t - 3, 18, t - 1, 3, Metal(twin ? kBrass : Hex("#8a6a4a"), {-30, -t}, {-12, 0})));
  // Lamps light from the left: a charge of 2 lights the first two and leaves the others dark.
  for (int i = 0; i < 4; ++i) {
    const Vec2 lamp{-27 + i * 4.0, -t + 4};
    const bool lit = i < charge;
    parts.push_back(
        Rect(lamp.x - 1.4, lamp.y - 2.5, 2.8, 5, 1, Outlined(lit ? kSpark : Hex("#2a3a4a"), 1.2)));
  }
  // The crank: an arm from the hub to the handle, turning with the frames.
  const Vec2 hub{-20, -9};
  // The crank turns only during the reload; otherwise the handle rests at the top, however the
  // frames run.
  const Vec2 handle = CrankHandle(moment.animation == Animation::Reload ? moment.frame : 0);
  parts.push_back(Path(Polyline({hub, handle}, false), Stroked(kInk, 4.5)));
  parts.push_back(Path(Polyline({hub, handle}, false), Stroked(Hex("#c8ccd4"), 2)));
  parts.push_back(Circle(hub, 2.4, Outlined(Hex("#c8ccd4"), 1.5)));
  parts.push_back(Circle(handle, 2.2, Outlined(Hex("#d8342a"), 1.5)));
  if (twin) parts.push_back(Rect(-31, -t - 4, 20, 3, 1, Outlined(kGold, 1.4)));
  return parts;
}

// The zapper: the fist on its grip at the origin, a coil and prongs ahead.
std::vector<Element> Zapper(bool upgraded, const Moment& moment) {
  // The coil, prongs and sparks are all placed from this front end, so the longer gun moves them
  // together.
  const double front = upgraded ? 30 : 26;
  std::vector<Element> parts{
      Path(SmoothOpen({{-6, -5}, {-13, 2}, {-12, 12}}), Stroked(kInk, 5.5)),
      Path(SmoothOpen({{-6, -5}, {-13, 2}, {-12, 12}}), Stroked(Hex("#3a3a40"), 2.4)),
      Polygon({{-4, -4}, {3, -4}, {2, 7}, {-4, 6}}, Outlined(Hex("#4a3a30"))),
      Rect(-7, -11, 16, 8, 2.5, Metal(upgraded ? kBrass : Hex("#8a6a4a"), {0, -11}, {0, -3}))};
  // The turns stop before front - 8, which gives three on the normal gun and five on the upgraded
  // one. The prongs begin at front - 10 and are drawn afterwards, so they overlap the end of the
  // coil without a gap.
  for (double x = 8; x < front - 8; x += 3.4) {
    parts.push_back(Ellipse({x, -7}, 1.8, 5, Outlined(Shading(kCopper, {0, -12}, {0, -2}), 1.4)));
  }
  // Both lists are centred on y -7, the height of the coil and of the glow at the tip. The first
  // and last entries are also the ends of the spark below, so the list must not be empty and its
  // outer prongs must stay at its ends.
  const std::vector<double> prongs =
      upgraded ? std::vector<double>{-12, -7, -2} : std::vector<double>{-11, -3};
  for (const double y : prongs) {
    parts.push_back(Path(Polyline({{front - 10, y}, {front, y}}, false), Stroked(kInk, 4)));
    parts.push_back(
        Path(Polyline({{front - 10, y}, {front, y}}, false), Stroked(Hex("#d8dce4"), 1.8)));
  }
  if (upgraded) {
    const Vec2 core{front - 14, -7};
    parts.push_back(Circle(core, 6, Filled(Glow(core, 6, kSpark, 0.8))));
    Append(parts, Glint({0, -11}, 3.5));
  }
  // A gun lying beside the dead engineer has no glow at the tip and no sparks.
  const bool live = moment.animation != Animation::Dead;
  if (live) {
    const Vec2 tip{front + 1, -7};
    // The tip glows faintly whenever he is alive and more than doubles in size while kArc is set.
    const double glow = HasProp(moment, kArc) ? 12 : 5;
    parts.push_back(Circle(tip, glow, Filled(Glow(tip, glow, kSpark, 0.85))));
    Append(parts, Zap({front, prongs.front()}, {front, prongs.back()}, 2, 2, moment.frame, 1.2));
    // The shot itself: a bolt thrown 18 ahead of the tip, with its own seed so that it does not
    // repeat the shape of the spark between the prongs.
    if (HasProp(moment, kArc)) {
      Append(parts, Zap(tip, tip + Vec2{18, -2}, 3, 3.5, moment.frame + 11, 1.8));
    }
  }
  return parts;
}

// Brass goggles on the brow; upgraded, a brass helmet with a lightning rod on top.
std::vector<Element> Goggles() {
  std::vector<Element> parts{
      Path(Polyline({{-14, -27}, {4, -27.5}}, false), Stroked(Hex("#3a2a20"), 3.5))};
  for (const Vec2 at : {Vec2{8, -27.5}, Vec2{15.5, -27}}) {
    parts.push_back(Circle(at, 4.2, Outlined(kBrass, kDetailLine)));
    parts.push_back(Circle(at, 2.6, Filled(Hex("#7ae8a0"))));
    parts.push_back(Circle(at + Vec2{-0.8, -0.9}, 0.9, Filled(Hex("#fffbe8"))));
  }
  return parts;
}

std::vector<Element> RodHelmet(const Moment& moment) {
  // The rod comes before the shell, which rises to -38 and so covers its foot at -36.
  std::vector<Element> parts{
      Path(Polyline({{0, -36}, {0, -52}}, false), Stroked(kInk, 5)),
      Path(Polyline({{0, -36}, {0, -52}}, false), Stroked(kCopper, 2.2)),
      Circle({0, -54}, 4, Metal(Hex("#d8dce4"), {-4, -58}, {4, -50})),
      Path(SmoothClosed({{-16, -16},
                         {-16, -30},
                         {-6, -38},
                         {8, -38},
                         {17, -29},
                         {18, -23},
                         {-2, -22},
                         {-10, -16}}),
           Metal(kBrass, {-14, -38}, {16, -16})),
      Path(SmoothOpen({{-15, -18}, {-4, -23}, {17, -24}}), Stroked(kGold, 2.2))};
  Append(parts, Rivet({-9, -24}, kBrass));
  // One spark of length 9 circles the ball by 70 degrees a frame: straight up at frame 0, well
  // over to the front at frame 1.
  Append(parts, Zap({0, -54}, Vec2{0, -54} + Affine::Rotate(moment.frame * 70.0).Apply({0, -9}), 2,
                    2, moment.frame, 1.1));
  // The same goggles serve both looks; here they go on last, over the helmet.
  Append(parts, Goggles());
  return parts;
}

Outfit TeslaEngineerOutfit() {
  return {.skin = Hex("#8a5a3a"),
          .hair = Hex("#f0ece4"),
          .jacket = Hex("#efe6d2"),
          .trousers = Hex("#6a4a3a"),
          .boots = Hex("#3a2a22"),
          .hands = Hex("#e8c040")};
}

// The callbacks outlive this function inside the returned set, so they hold copies of build and
// upgraded.
UnitSet TeslaEngineerSet(bool upgraded) {
  const Outfit outfit = TeslaEngineerOutfit();
  UnitSet set;
  set.figure.build = UnitBuild();
  Figure& figure = set.figure;
  const Build build = figure.build;
  AddPart(figure, Bone::Torso, layer::kBehind,
          [build, upgraded](const Moment& m) { return Pack(build, upgraded, m); });
  // The third point stands for the rearmost coil. It moves back by 7 when upgraded, just as the
  // second tower stands at x -28 behind the first at -21.
  AddWorn(figure, Bone::Torso,
          {{-32, -build.torso - 4}, {-32, -2}, {upgraded ? -35.0 : -28.0, -build.torso - 36}});
  // The helmet needs a shaved head beneath it; the wild hair is only for the bare-headed look.
  AddUnitBody(figure, outfit, Cuffs::Long, upgraded ? Hairdo::Shaved : Hairdo::Wild,
              Whiskers::None);
  if (upgraded) AddArmour(figure, outfit);
  if (upgraded) {
    // The first point is the top of the ball on the rod, centred at -54 with radius 4. A longer
    // rod needs this point moved too.
    AddHat(figure, outfit, {{0, -58}, {-16, -16}, {-16, -30}, {18, -23}},
           [](const Moment& m) { return RodHelmet(m); });
  } else {
    // The wild hair sticks out as far as any hat.
    AddHat(figure, outfit, {{-20, -17}, {-19, -29}, {-9, -39}, {4, -41}, {16, -37}, {20, -25}},
           [](const Moment&) { return Goggles(); });
  }
  AddPart(figure, Bone::FrontHand, layer::kHeld, [upgraded](const Moment& m) {
    // Hand and ground take turns: this draws nothing once he is dead, and set.ground draws nothing
    // until then.
    if (m.animation == Animation::Dead) return std::vector<Element>{};
    return InFist(Zapper(upgraded, m));
  });
  set.ground = [upgraded](const Moment& m) {
    if (m.animation != Animation::Dead) return std::vector<Element>{};
    return Dropped(Zapper(upgraded, m), m.frame, {100, kUnitGround - 13});
  };
  return set;
}

// This must be the build the figure gets in TeslaEngineerSet, or the hand will not meet the crank
// as drawn.
const Build kBuild = UnitBuild();
constexpr Limb kAim{70, 20, 0};
constexpr Limb kAtHip{10, 25, 10};

// The frame passed in has to be the pose's own place in the reload, since Pack turns the crank by
// the frame being shown. With another number the hand would leave the handle.
Pose Cranking(int frame) {
  Pose pose = Stance(Aimed({30, 40, 0}, -20), {}, -2, 4, kCranking);
  // The handle is given in torso coordinates, so BonePoint carries it into the frame through the
  // pose. The stance, with its lean, must therefore be settled before the hand reaches.
  ReachWithHand(kBuild, pose, false, BonePoint(kBuild, pose, Bone::Torso, CrankHandle(frame)), -90);
  return pose;
}

UnitPoses TeslaEngineerPoses() {
  UnitPoses poses;
  // Set before the others, which both finish on its first frame. The far arm stays at the hip, as
  // the zapper needs one hand only.
  poses.idle = Breathe(Stance(Aimed(kAim, 0), kAtHip, 0, 2));
  // The arc lasts two frames. The kick raises the aim to 8, and it sinks through 4 and 2 to level
  // while the lean returns from -3 to 0.
  poses.shoot = {Stance(Aimed({74, 20, 0}, 8), kAtHip, -3, 0, kArc),
                 Stance(Aimed({72, 20, 0}, 4), kAtHip, -2, 1, kArc),
                 Stance(Aimed(kAim, 2), kAtHip, -1, 2), Stance(Aimed(kAim, 0), kAtHip, 0, 2),
                 poses.idle[0]};
  // Winding the generator: the crank goes round and the lamps light one by one.
  poses.reload = {Cranking(0), Cranking(1), Cranking(2), Cranking(3), Cranking(4), poses.idle[0]};
  poses.dead = FallOnBack();
  return poses;
}

}  // namespace

// The two looks differ only by the flag given to TeslaEngineerSet and share the poses, so the
// crank has to stay in the same place on both packs.
UnitKind TeslaEngineer() {
  return {.id = "08",
          .normal = TeslaEngineerSet(false),
          .upgrade = TeslaEngineerSet(true),
          .poses = TeslaEngineerPoses(),
          .backdrop = Hex("#5a8ab0"),
          .framing = {.cardScale = 1.45, .cardCentre = 71}};
}

}  // namespace lanehold::art
