// Zombie 08, the Brute: armoured, with a spiked club.
#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

// Armours a body made of shared parts and gives it a spiked club. Brute takes the Stomp poses,
// replaces their attack, builds the body and then hangs the pieces on the torso, the head and the
// front arm. SteelStyle and Rivet give the armour a common finish. Only ChestPlate needs the build
// and girth, as it has to fit the torso; the other pieces have fixed sizes, with the helmet
// resized to the head. None of them looks at the Moment.
const Colour kSteel = Hex("#9aa4b2");

// The two points are the ends of the shading in the piece's own coordinates, so callers pass
// points that roughly span their shape.
Style SteelStyle(Vec2 from, Vec2 to) {
  return Outlined(Shading(kSteel, from, to, 0.35, 0.35));
}

// The dark dot sits half a unit right and down, which leaves a light rim at the upper left. It
// stays inside the disc, as 0.71 + 0.8 is less than 1.6.
std::vector<Element> Rivet(Vec2 at) {
  return {Circle(at, 1.6, Filled(Shade(kSteel, 0.5))),
          Circle(at + Vec2{0.5, 0.5}, 0.8, Filled(kInk, 0.5))};
}

// An iron helmet with a nose guard and two horn spikes.
std::vector<Element> Helmet() {
  PathData dome;
  dome.MoveTo({-17.5, -20}).CurveTo({-18, -42}, {14, -44}, {15.5, -19}).LineTo({15.5, -15});
  // The lower edge runs from the back to the front; its drop to y -10 between x -14 and -10 is the
  // nose guard.
  dome.LineTo({-6, -19}).LineTo({-10, -10}).LineTo({-14, -10}).LineTo({-15, -19}).Close();
  const std::vector<Vec2> horn{{-7, -34}, {-11, -43}, {-1, -37}};
  const std::vector<Vec2> backHorn{{7, -35}, {13, -44}, {13.5, -31}};
  // The horns precede the dome so that it covers their bases, and the rivets are appended last to
  // lie on top of the brow line.
  std::vector<Element> parts{
      Path(Polyline(backHorn, true), Outlined(Hex("#e8dcc0"))),
      Path(Polyline(horn, true), Outlined(Hex("#f2e8d0"))),
      Path(dome, SteelStyle({-16, -40}, {14, -12})),
      Path(Polyline({{-17, -22}, {15.5, -17}}, false), Stroked(Shade(kSteel, -0.45), 2))};
  for (const Vec2 at : {Vec2{-8, -21}, Vec2{0, -20}, Vec2{8, -18.5}}) Append(parts, Rivet(at));
  return parts;
}

// The plate over the near shoulder, on the upper arm.
std::vector<Element> Pauldron() {
  PathData plate;
  // The curve does not reach its control points: halfway along, y is (8 - 24 - 24 + 8) / 8 = -4,
  // so the plate rises 4 above the bone's origin and caps the shoulder.
  plate.MoveTo({-11, 8}).CurveTo({-13, -8}, {13, -8}, {11, 8}).QuadTo({0, 12}, {-11, 8}).Close();
  std::vector<Element> parts{Path(plate, SteelStyle({-10, -6}, {10, 10}))};
  parts.push_back(Path(SmoothOpen({{-9, 4}, {0, 0}, {9, 4}}), Stroked(Shade(kSteel, -0.4), 2)));
  Append(parts, Rivet({-6, 4}));
  Append(parts, Rivet({6, 4}));
  return parts;
}

std::vector<Element> ChestPlate(const Build& build, double girth) {
  const double t = build.torso;
  const double g = girth;
  // The upper points follow the torso's length while the lower edge stays at y -8. Girth widens x
  // only: at 1.45 the rightmost point goes from 9 to 13.05.
  const std::vector<Vec2> plate{{-12 * g, -t - 1}, {4 * g, -t + 1}, {9 * g, -t + 12},
                                {6 * g, -8},       {-14.5 * g, -8}, {-16.5 * g, -t + 10}};
  std::vector<Element> parts{Path(SmoothClosed(plate), SteelStyle({-16 * g, -t}, {8 * g, -6}))};
  parts.push_back(Path(SmoothOpen({{-14 * g, -t + 16}, {-4 * g, -t + 19}, {6 * g, -t + 16}}),
                       Stroked(Shade(kSteel, -0.4), 2)));
  for (const Vec2 at :
       {Vec2{-11 * g, -t + 4}, Vec2{2 * g, -t + 5}, Vec2{-12 * g, -12}, Vec2{3 * g, -12}}) {
    Append(parts, Rivet(at));
  }
  return parts;
}

std::vector<Element> Bracer() {
  return {Rect(-6.5, 9, 13, 8, 2, SteelStyle({-6, 9}, {6, 17}))};
}

// A spiked wooden club: grip at the palm, the heavy end along +y.
std::vector<Element> Club() {
  const Colour wood = Hex("#8a5a34");
  PathData club;
  club.MoveTo({-3, 0}).LineTo({-8, 34}).CurveTo({-9, 46}, {9, 46}, {8, 34}).LineTo({3, 0}).Close();
  std::vector<Element> parts;
  struct Spike {
    Vec2 base;
    Vec2 out;   // from the base to the point
    Vec2 side;  // half the base's width
  };
  static constexpr Spike kSpikes[] = {{{-7.5, 26}, {-5, 0}, {0, 2.5}},
                                      {{-8.5, 37}, {-5, 0}, {0, 2.5}},
                                      {{7.5, 28}, {5, 0}, {0, 2.5}},
                                      {{8.5, 38}, {5, 0}, {0, 2.5}},
                                      {{0, 43}, {0, 6}, {2.5, 0}}};
  for (const Spike& spike : kSpikes) {
    // The corners are base - side, base + out and base + side. The first spike becomes (-7.5,
    // 23.5), (-12.5, 26) and (-7.5, 28.5), pointing left.
    parts.push_back(
        Polygon({spike.base - spike.side, spike.base + spike.out, spike.base + spike.side},
                Outlined(Hex("#d8dce4"), 1.8)));
  }
  // Drawn after the spikes, so that the club's outline runs over their bases and they seem to grow
  // out of the wood.
  parts.push_back(Path(club, Outlined(Shading(wood, {-8, 0}, {8, 0}))));
  parts.push_back(Path(Polyline({{-2, 10}, {-4, 30}}, false), Stroked(Shade(wood, -0.4), 1.8)));
  parts.push_back(Rect(-4, 2, 8, 6, 1.5, Outlined(Hex("#4a3020"), 1.8)));
  return parts;
}

}  // namespace

Kind Brute() {
  const Look look{.skin = Hex("#7e6e9e"),
                  .top = Hex("#5a3a2a"),
                  .bottom = Hex("#4a3a4a"),
                  .shoes = Hex("#3a2a2a"),
                  .hair = Hex("#2a1a2a"),
                  .eyes = Hex("#ffe27a"),
                  .pupils = Hex("#a01818"),
                  .girth = 1.45,
                  .limb = 1.5};
  // A copy of its own, so changing the attack leaves Hardhat, which also uses Stomp, as it is. The
  // other tables stay as Stomp gives them.
  PoseTables poses = Stomp();
  // A swing from over the shoulder, the club hanging down the back first.
  poses.attack = {{-4, -4, {120, 20, 80}, {45, 20, 0}, {10, -10, 0}, {-10, -6, 0}},
                  {-10, -8, {150, 20, 130}, {35, 25, 0}, {14, -12, 0}, {-14, -6, 0}},
                  {12, 6, {130, 0, 20}, {50, 15, 0}, {18, -14, 0}, {-16, -5, 0}},
                  {18, 10, {75, -5, -45}, {25, 20, 0}, {20, -16, 0}, {-18, -4, 0}},
                  {16, 6, {45, 10, -10}, {40, 20, 0}, {14, -12, 0}, {-12, -5, 0}},
                  {8, 4, {25, 40, 65}, {52, 20, 0}, {8, -10, 0}, {-8, -6, 0}}};
  Kind kind{.id = "08", .figure = {}, .poses = poses, .backdrop = Hex("#9a5a8a")};
  kind.figure.scale = 1.22;
  AddArms(kind.figure, look, Sleeves::Bare);
  AddLegs(kind.figure, look, Legwear::Torn, Feet::Shoes);
  AddTorso(kind.figure, look, Top::TornShirt);
  AddHead(kind.figure, look, Hair::Bald);
  // Taken after the shared builders have worked on the figure, so the chest plate is measured from
  // the finished build.
  const Build build = kind.figure.build;
  const double head = look.head;
  kind.figure.Add(Bone::Torso, layer::kOnBody,
                  [build, g = look.girth](const Moment&) { return ChestPlate(build, g); });
  kind.figure.Add(Bone::Head, layer::kOnHead,
                  [head](const Moment&) { return Resized(Helmet(), head); });
  // The club's grip is at y 0, so hanging it on the hand puts the grip in the palm and lets the
  // club turn with the hand.
  kind.figure.Add(Bone::FrontHand, layer::kHeld, [](const Moment&) { return Club(); });
  kind.figure.Add(Bone::FrontForearm, layer::kFrontArm, [](const Moment&) { return Bracer(); });
  // It hangs on the upper arm, so bending the elbow moves the bracer but not the shoulder plate.
  kind.figure.Add(Bone::FrontUpperArm, layer::kFrontArm, [](const Moment&) { return Pauldron(); });
  return kind;
}

}  // namespace lanehold::art
