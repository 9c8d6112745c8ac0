// Zombie 02, the Hardhat: bigger and tougher, with a hard hat, overalls and a wrench.
#include "art/Kinds.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

// Builds a broader zombie by giving the shared part builders a Look with girth and limb of 1.25,
// then hanging three extra pieces on its bones. Hardhat lets the builders fill the figure first
// and copies its build afterwards, so that the overalls fit the same torso. The lambdas hold
// copies of what they use, because the returned figure outlives the locals. The helpers list their
// elements back to front, in the coordinates of their bone, with y growing downwards.
std::vector<Element> HardHat(Colour colour) {
  PathData dome;
  dome.MoveTo({-16, -25}).CurveTo({-16, -44}, {12, -46}, {13.5, -26}).Close();
  const Colour ridge = Shade(colour, -0.3);
  return {
      Path(dome, Outlined(Shading(colour, {-10, -44}, {10, -24}))),
      Path(SmoothOpen({{-2.5, -38}, {-0.5, -33}, {0, -27.5}}), Stroked(ridge, 3)),
      Rect(-23, -27.5, 39, 5.5, 2.7, Outlined(Shading(colour, {0, -28}, {0, -22}))),
      Path(SmoothOpen({{-11, -31}, {-9, -34.5}, {-5, -36.5}}), Stroked(Shade(colour, 0.6), 2.2))};
}

// Bib and straps of the overalls, over the shirt.
std::vector<Element> Bib(const Build& build, double girth, Colour denim) {
  // The top of the torso lies at -t, so the upper points move with its length while the lower edge
  // stays fixed at y -4. Girth scales only x: at 1.25 the bib's left corner goes from -15 to
  // -18.75.
  const double t = build.torso;
  const double g = girth;
  const std::vector<Vec2> bib{
      {-15 * g, -t + 12}, {4 * g, -t + 12}, {8 * g, -t + 20}, {15.2 * g, -4}, {-14.2 * g, -4}};
  const Colour seam = Shade(denim, -0.4);
  // Each strap is drawn twice, so that the 7.5 wide ink shows as a rim of 2 on either side of the
  // 3.5 wide cloth. Both come before the bib, which covers their lower ends.
  return {
      Path(Polyline({{-11 * g, -t + 13}, {-6 * g, -t - 3}}, false), Stroked(kInk, 7.5)),
      Path(Polyline({{-11 * g, -t + 13}, {-6 * g, -t - 3}}, false), Stroked(denim, 3.5)),
      Path(Polyline({{7 * g, -t + 19}, {9 * g, -t - 2}}, false), Stroked(kInk, 7.5)),
      Path(Polyline({{7 * g, -t + 19}, {9 * g, -t - 2}}, false), Stroked(Far(denim), 3.5)),
      Path(Polyline(bib, true), Outlined(Shading(denim, {-15 * g, -t}, {15 * g, 0}))),
      Rect(-9 * g, -t + 16, 8 * g, 7, 1.5, Outlined(Shade(denim, 0.1), kDetailLine)),
      Circle({-11 * g, -t + 14}, 2, Outlined(Hex("#f2c230"), 1.5)),
      Circle({6 * g, -t + 20}, 2, Outlined(Hex("#f2c230"), 1.5)),
      Path(Polyline({{-12 * g, -10}, {12 * g, -10}}, false), Stroked(seam, 1.5, 0.8)),
  };
}

// Held in the near hand: the grip at the palm, the jaw at the far end along +y.
std::vector<Element> Wrench() {
  const Colour steel = Hex("#a9b2bc");
  // The jaw starts at y 34 while the handle reaches 36, so the two overlap without a gap. The
  // inner points at y 44 form the notch between the prongs.
  const std::vector<Vec2> jaw{{-3, 34}, {-9, 36}, {-10, 44}, {-6, 50}, {-3, 44},
                              {3, 44},  {6, 50},  {10, 44},  {9, 36},  {3, 34}};
  return {Rect(-3.2, 2, 6.4, 34, 3, Outlined(Shading(steel, {-3, 0}, {3, 0}))),
          Path(Polyline(jaw, true), Outlined(Shading(steel, {-10, 34}, {10, 50}))),
          Path(Polyline({{-1, 8}, {-1, 30}}, false), Stroked(Shade(steel, 0.6), 1.6))};
}

}  // namespace

Kind Hardhat() {
  const Look look{.skin = Hex("#7aa85e"),
                  .top = Hex("#c8503c"),
                  .bottom = Hex("#4a6fa8"),
                  .shoes = Hex("#4a3020"),
                  .hair = Hex("#3a2a1a"),
                  .girth = 1.25,
                  .limb = 1.25};
  Kind kind{.id = "02", .figure = {}, .poses = Stomp(), .backdrop = Hex("#e8b84a")};
  kind.figure.scale = 1.12;
  AddArms(kind.figure, look, Sleeves::Short);
  AddLegs(kind.figure, look, Legwear::Trousers, Feet::Shoes);
  AddTorso(kind.figure, look, Top::Plain);
  AddHead(kind.figure, look, Hair::Bald);
  const Build build = kind.figure.build;
  kind.figure.Add(Bone::Torso, layer::kOnBody,
                  [build, look](const Moment&) { return Bib(build, look.girth, look.bottom); });
  // HardHat draws at one fixed size, and Resized then fits it to the look's head.
  kind.figure.Add(Bone::Head, layer::kOnHead, [head = look.head](const Moment&) {
    return Resized(HardHat(Hex("#f2c230")), head);
  });
  kind.figure.Add(Bone::FrontHand, layer::kHeld, [](const Moment&) { return Wrench(); });
  return kind;
}

}  // namespace lanehold::art
