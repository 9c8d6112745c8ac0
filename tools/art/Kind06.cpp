// Zombie 06, the Bomber: a dynamite vest with a lit fuse.
#include <array>

#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

const Colour kDynamite = Hex("#d6452f");
const Colour kTape = Hex("#b8b4a8");
// Prop states of the bomber: 0..3 the spark's flicker, 4 about to blow, 5 the flash,
// 6 a dead fuse.
constexpr int kAboutToBlow = 4;
constexpr int kFlash = 5;
constexpr int kFuseOut = 6;

std::vector<Element> Stick(Vec2 top, double height) {
  return {Rect(top.x, top.y, 6, height, 2.5,
               Outlined(Shading(kDynamite, {top.x, 0}, {top.x + 6, 0}), kDetailLine)),
          Rect(top.x + 1, top.y + 1.5, 1.5, height - 3, 0.7, Filled(Shade(kDynamite, 0.4), 0.8))};
}

// A leather vest with four sticks of dynamite taped across the chest.
std::vector<Element> Vest(const Build& build, double girth) {
  const double t = build.torso;
  const double g = girth;
  const Colour leather = Hex("#6a4a32");
  const std::vector<Vec2> vest{{-12 * g, -t - 1}, {-3 * g, -t + 2}, {2 * g, -t + 12},
                               {3 * g, -5},       {-14.2 * g, -5},  {-15.8 * g, -t + 10}};
  std::vector<Element> parts{
      Path(SmoothClosed(vest), Outlined(Shading(leather, {-15, -t}, {3, 0})))};
  for (int i = 0; i < 3; ++i) Append(parts, Stick({-16 * g + i * 6.4, -t + 7}, 24));
  for (const double y : {-t + 12, -t + 24}) {
    parts.push_back(Rect(-16.5 * g, y, 20 * g, 3.2, 1, Outlined(kTape, 1.5)));
  }
  // The detonator's wire, from the tape to the back.
  parts.push_back(Path(SmoothOpen({{2 * g, -t + 14}, {8 * g, -t + 18}, {11 * g, -t + 10}}),
                       Stroked(Hex("#3a6ac8"), 1.8)));
  return parts;
}

// The fuse curls up from the top stick; its spark flickers from frame to frame.
std::vector<Element> Fuse(const Build& build, const Moment& moment) {
  const double t = build.torso;
  // Over the far shoulder, so the spark shows above the back whatever the arms do.
  const std::vector<Vec2> cord{{-4, -t + 8}, {6, -t - 2}, {14, -t - 10}, {22, -t - 16}};
  std::vector<Element> parts{Path(SmoothOpen(cord), Stroked(kInk, 4.5)),
                             Path(SmoothOpen(cord), Stroked(Hex("#e0d2a0"), 2))};
  const Vec2 tip = cord.back();
  if (moment.prop == kFuseOut) {
    parts.push_back(Circle(tip + Vec2{1, -5}, 3, Filled(Hex("#b8b0b8"), 0.7)));
    parts.push_back(Circle(tip + Vec2{4, -10}, 2.2, Filled(Hex("#b8b0b8"), 0.45)));
    return parts;
  }
  static constexpr std::array<double, 4> kFlicker{1.0, 0.8, 1.15, 0.9};
  const double size = moment.prop == kAboutToBlow || moment.prop == kFlash
                          ? 1.5
                          : kFlicker[static_cast<std::size_t>(moment.prop) % kFlicker.size()];
  const double turn = moment.prop * 23.0;
  parts.push_back(Circle(tip, 10 * size, Filled(Glow(tip, 10 * size, Hex("#ffb030"), 0.8))));
  parts.push_back(Path(Star(tip, 8, 8 * size, 3 * size, turn), Outlined(Hex("#ffd040"), 1.5)));
  parts.push_back(Path(Star(tip, 4, 4 * size, 1.6 * size, turn + 20), Filled(Hex("#fff6c0"))));
  return parts;
}

// The moment before the blast: the whole vest glows.
std::vector<Element> Flash(const Build& build, const Moment& moment) {
  if (moment.prop != kFlash && moment.prop != kAboutToBlow) return {};
  const double strength = moment.prop == kFlash ? 0.85 : 0.4;
  const Vec2 centre{-6, -build.torso + 18};
  return {Circle(centre, 34, Filled(Glow(centre, 34, Hex("#fff0a0"), strength)))};
}

}  // namespace

Kind Bomber() {
  const Look look{.skin = Hex("#9cc062"),
                  .top = Hex("#7a6a8e"),
                  .bottom = Hex("#8a7a50"),
                  .shoes = Hex("#3a2a20"),
                  .hair = Hex("#2e3a20"),
                  .pupils = Hex("#c02a1a")};
  Kind kind{.id = "06", .figure = {}, .poses = Charge(), .backdrop = Hex("#e07a4a")};
  AddArms(kind.figure, look, Sleeves::Torn);
  AddLegs(kind.figure, look, Legwear::Trousers, Feet::Shoes);
  AddTorso(kind.figure, look, Top::Plain);
  AddHead(kind.figure, look, Hair::Tufts);
  const Build build = kind.figure.build;
  kind.figure.Add(Bone::Torso, layer::kOnBody,
                  [build, g = look.girth](const Moment&) { return Vest(build, g); });
  kind.figure.Add(Bone::Torso, layer::kOnHead, [build](const Moment& m) { return Fuse(build, m); });
  kind.figure.Add(Bone::Torso, layer::kFront, [build](const Moment& m) { return Flash(build, m); });
  return kind;
}

}  // namespace lanehold::art
