// Zombie 03, the Hothead: smouldering lava skin and a flame crest.
#include <array>

#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

// Puts glowing cracks, a flame crest and sparks on a body made of shared parts. Hothead assembles
// the body, then adds lambdas that receive a Moment; Flames and Embers turn its frame and
// animation into shapes, while the cracks and the glow behind the torso ignore it. Nothing is
// remembered between calls, so the same Moment gives the same drawing and frames can be drawn in
// any order.
const Colour kLava = Hex("#ffd84a");
const Colour kFlame = Hex("#f05a28");

// How tall the flames burn in a frame: they flicker, and die down as the zombie dies.
double FlameSize(const Moment& moment) {
  // Frames past the seventh start the list again through the modulo below.
  static constexpr std::array<double, 7> kFlicker{1.0, 0.86, 1.08, 0.92, 1.12, 0.9, 1.02};
  const double flicker = kFlicker[static_cast<std::size_t>(moment.frame) % kFlicker.size()];
  // Dying takes another 14% of the full size off with each frame: frame 4 gives 1.12 * (1 - 0.56),
  // about 0.49. The factor stays positive up to frame 7, where it is 0.02.
  return moment.animation == Animation::Dead ? flicker * (1.0 - 0.14 * moment.frame) : flicker;
}

// Traces a flame from the left end of its foot up to the tip and down the right side. The base is
// the middle of the foot, and height is subtracted because y grows downwards. Bend shifts the tip
// and the control points near it, so the foot stays in place: base (5, -29), height 17 and bend 7
// put the tip at (12, -46).
PathData Tongue(Vec2 base, double width, double height, double bend) {
  PathData path;
  const Vec2 tip{base.x + bend, base.y - height};
  path.MoveTo({base.x - width / 2, base.y});
  path.CurveTo({base.x - width / 2, base.y - height * 0.5},
               {tip.x - width * 0.2, tip.y + height * 0.3}, tip);
  path.CurveTo({tip.x + width * 0.1, tip.y + height * 0.45},
               {base.x + width / 2, base.y - height * 0.4}, {base.x + width / 2, base.y});
  return path.Close();
}

// A crest of flames along the top of the skull, leaning back as it walks.
std::vector<Element> Flames(const Moment& moment) {
  struct Flame {
    double x, base, width, height, bend;
  };
  static constexpr std::array<Flame, 4> kFlames{
      {{-12, -24, 11, 14, 4}, {-4, -30, 13, 20, 6}, {5, -29, 12, 17, 7}, {11, -22, 9, 11, 6}}};
  const double size = FlameSize(moment);
  std::vector<Element> flames;
  for (std::size_t i = 0; i < kFlames.size(); ++i) {
    const Flame& f = kFlames[i];
    // Adding the index sets neighbouring tongues a step apart, so they don't sway together: in
    // frame 0 the four get -1.5, 0, 1.5 and -1.5.
    const double wobble = ((moment.frame + static_cast<int>(i)) % 3 - 1) * 1.5;
    // Odd tongues also alternate between 0.94 of their height on even frames and full height on
    // odd ones.
    const double h = f.height * size * (i % 2 == 0 ? 1.0 : 0.94 + 0.06 * (moment.frame % 2));
    flames.push_back(Path(
        Tongue({f.x, f.base}, f.width, h, (f.bend + wobble) * size),
        Outlined(LinearGradient{{f.x, f.base - h},
                                {f.x, f.base},
                                {{0, Hex("#ffe27a"), 1}, {0.5, Hex("#ff9a30"), 1}, {1, kFlame, 1}}},
                 kDetailLine)));
  }
  // The pale cores need a second pass: neighbouring tongues overlap, so in a single loop the next
  // outlined tongue would be painted over part of the core before it.
  for (std::size_t i = 0; i < kFlames.size(); ++i) {
    const Flame& f = kFlames[i];
    const double h = f.height * size * 0.5;
    flames.push_back(Path(Tongue({f.x + 1, f.base + 1}, f.width * 0.45, h, f.bend * 0.6 * size),
                          Filled(Hex("#fff2a8"))));
  }
  return flames;
}

// A glowing crack: a soft orange halo under a bright line.
std::vector<Element> Crack(const std::vector<Vec2>& points) {
  return {Path(Polyline(points, false), Stroked(Hex("#ff8a2a"), 5, 0.45)),
          Path(Polyline(points, false), Stroked(kLava, 2))};
}

std::vector<Element> HeadCracks() {
  std::vector<Element> cracks = Crack({{3, -31}, {6, -25}, {4, -20}, {8, -14}});
  Append(cracks, Crack({{-3, -8}, {1, -5}, {0, -2}}));
  return cracks;
}

// Sparks rising off the crest, a different scatter every frame.
std::vector<Element> Embers(const Moment& moment) {
  // The sparks stop from the fifth frame of dying on, while the crest still burns low.
  if (moment.animation == Animation::Dead && moment.frame >= 4) return {};
  static constexpr std::array<Vec2, 5> kSpots{
      {{-8, -46}, {6, -52}, {14, -40}, {-2, -58}, {10, -62}}};
  std::vector<Element> embers;
  for (std::size_t i = 0; i < 2; ++i) {
    // Each frame moves on by two of the five spots: frame 0 shows spots 0 and 1, frame 1 shows 2
    // and 3, frame 2 shows 4 and 0. The scatter repeats after five frames.
    const Vec2 spot = kSpots[(static_cast<std::size_t>(moment.frame) * 2 + i) % kSpots.size()];
    embers.push_back(Circle(spot, 1.8, Filled(Hex("#ffc040"))));
  }
  return embers;
}

}  // namespace

Kind Hothead() {
  const Look look{.skin = Hex("#e0663a"),
                  .top = Hex("#4a3a3a"),
                  .bottom = Hex("#3a2e2e"),
                  .shoes = Hex("#2e2424"),
                  .hair = Hex("#2e2424"),
                  .eyes = Hex("#ffe680"),
                  .pupils = Hex("#b0281a"),
                  .mouth = Hex("#5a1a10")};
  Kind kind{.id = "03", .figure = {}, .poses = Shamble(), .backdrop = Hex("#d8643a")};
  AddArms(kind.figure, look, Sleeves::Torn);
  AddLegs(kind.figure, look, Legwear::Torn, Feet::Bare);
  AddTorso(kind.figure, look, Top::TornShirt);
  AddHead(kind.figure, look, Hair::Bald);
  // Copied out so that the lambdas keep a plain number and not a reference to the local look.
  const double head = look.head;
  Figure& figure = kind.figure;
  figure.Add(Bone::Torso, layer::kBehind, [](const Moment&) {
    return std::vector<Element>{
        Ellipse({0, -30}, 36, 46, Filled(Glow({0, -30}, 46, kFlame, 0.35)))};
  });
  figure.Add(Bone::Head, layer::kHead,
             [head](const Moment&) { return Resized(HeadCracks(), head); });
  figure.Add(Bone::Head, layer::kOnHead,
             [head](const Moment& m) { return Resized(Flames(m), head); });
  figure.Add(Bone::Head, layer::kFront,
             [head](const Moment& m) { return Resized(Embers(m), head); });
  figure.Add(Bone::Torso, layer::kOnBody, [](const Moment&) {
    std::vector<Element> cracks = Crack({{-8, -30}, {-4, -24}, {-7, -16}});
    Append(cracks, Crack({{6, -12}, {10, -7}}));
    return cracks;
  });
  figure.Add(Bone::FrontForearm, layer::kFrontArm, [](const Moment&) {
    return Crack({{-1, 3}, {2, 8}, {-1, 13}});
  });
  figure.Add(Bone::FrontShin, layer::kFrontLeg, [](const Moment&) {
    return Crack({{0, 14}, {3, 18}, {1, 21}});
  });
  return kind;
}

}  // namespace lanehold::art
