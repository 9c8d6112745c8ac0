/*
 * Builds a unit's body by hanging drawing functions on the bones of a Figure, each on a layer.
 * AddPart takes lambdas that hold their colours and sizes by value and return shapes in the bone's
 * own coordinates when handed a Moment. Limb and torso lengths are read from figure.build while
 * the parts are being added, so they must be set before these calls. Data also flows back: the
 * torso step writes the body radius, the head step the head scale, and worn items and hats append
 * their outer points to build.worn.
 */
#include "art/UnitBody.h"

#include "art/UnitRig.h"
#include "art/ZombieParts.h"

namespace lanehold::art {

namespace {

// A limb segment from its joint down along +y, shaded across its width.
std::vector<Element> Segment(double length, double w0, double w1, Colour colour) {
  // The gradient spans the wider end, so a tapering limb stays within it along its whole length.
  // Widths 10 and 8 give half = 5 and shading from x = -5 to x = 5.
  const double half = std::max(w0, w1) / 2;
  return {
      Path(Capsule(length, w0, w1), Outlined(Shading(colour, {-half, 0}, {half, 0}, 0.25, 0.3)))};
}

// A fist hanging from the wrist, the thumb on the +x side (up when the arm points ahead).
std::vector<Element> Fist(Colour colour, double size) {
  // Scales the outline's points about the wrist, but not the line widths: at size 1.12 the point
  // (5, 0) becomes (5.6, 0), while the crease between the fingers is still stroked 1.5 wide.
  const auto p = [size](double x, double y) { return Vec2{x * size, y * size}; };
  const std::vector<Vec2> fist{p(-4.2, 0.5), p(-5, 5),  p(-3.2, 9),  p(1, 9.6),
                               p(4.6, 7.4),  p(5.2, 3), p(3.8, -0.2)};
  return {Path(SmoothClosed(fist), Outlined(Shading(colour, p(5, 0), p(-5, 9)))),
          Path(SmoothOpen({p(4.2, 2.2), p(6.2, 4.6), p(4.4, 6.6)}), Stroked(kInk, kDetailLine)),
          Path(SmoothOpen({p(-3.6, 5.8), p(-0.5, 6.6)}), Stroked(Shade(colour, -0.4), 1.5))};
}

// Both arms share one geometry; `near` picks the bones, the layer and whether the colours go
// through Far. The lengths are copied into locals because the lambdas run later and must not
// depend on this call's references.
void AddArm(Figure& figure, const Outfit& outfit, Cuffs cuffs, bool near) {
  const Build& build = figure.build;
  // The local may share its name with the namespace: a name in front of :: is looked up among
  // namespaces and types, so the variable does not hide it.
  const int layer = near ? layer::kFrontArm : layer::kBackArm;
  const Colour hands = near ? outfit.hands : Far(outfit.hands);
  const Colour skin = near ? outfit.skin : Far(outfit.skin);
  const Colour cloth = near ? outfit.jacket : Far(outfit.jacket);
  // Base width of the arm. With limb = 1 the sleeve narrows from 9.975 to 9.025 over the upper
  // arm, and a long cuff goes on from 9.025 to 8.075, so the two widths meet at the elbow.
  const double w = 9.5 * outfit.limb;
  const double upper = build.upperArm;
  const double lower = build.forearm;
  AddPart(figure, near ? Bone::FrontHand : Bone::BackHand, layer,
          [hands, size = outfit.limb * 1.12](const Moment&) { return Fist(hands, size); });
  // Long cuffs return a single cloth segment. Rolled ones draw a thinner bare forearm and lay a
  // band of cloth 3 long over its top, wider than the arm so that it reads as a fold. The extra 1
  // in length carries the segment just past the wrist.
  AddPart(figure, near ? Bone::FrontForearm : Bone::BackForearm, layer, [=](const Moment&) {
    if (cuffs == Cuffs::Long) return Segment(lower + 1, w * 0.95, w * 0.85, cloth);
    std::vector<Element> parts = Segment(lower + 1, w * 0.85, w * 0.75, skin);
    Append(parts, Segment(3, w * 1.05, w * 1.05, Shade(cloth, 0.08)));
    return parts;
  });
  AddPart(figure, near ? Bone::FrontUpperArm : Bone::BackUpperArm, layer,
          [=](const Moment&) { return Segment(upper + 1, w * 1.05, w * 0.95, cloth); });
}

// A chunky boot: the ankle at the origin, the sole on y = ankle, the toe forward (+x).
std::vector<Element> Boot(Colour colour, double ankle) {
  // Starts 6 above the ankle, so the boot's top overlaps the end of the shin, which is drawn at
  // exactly its bone's length. The sole strip runs from ankle - 2 to ankle + 0.6 and so shows
  // slightly below the upper.
  PathData upper;
  upper.MoveTo({-4.5, -6}).LineTo({-5.5, ankle}).LineTo({9.5, ankle});
  upper.QuadTo({11.5, ankle}, {11, ankle - 2.5}).QuadTo({10, -1.5}, {3.5, -2.5});
  upper.LineTo({4, -6}).Close();
  return {Path(upper, Outlined(VerticalShade(colour, -6, ankle))),
          Rect(-6, ankle - 2, 18, 2.6, 1.2, Filled(Shade(colour, -0.5))),
          Path(Polyline({{-4, -3.5}, {3.5, -3.5}}, false), Stroked(Shade(colour, 0.35), 1.5))};
}

// The leg follows the arm's scheme of `near` choosing bones, layer and colours. The thigh is 1
// longer than its bone and ends at w * 0.95, the width at which the shin begins, which hides the
// step at the knee.
void AddLeg(Figure& figure, const Outfit& outfit, bool near) {
  const Build& build = figure.build;
  const int layer = near ? layer::kFrontLeg : layer::kBackLeg;
  const Colour cloth = near ? outfit.trousers : Far(outfit.trousers);
  const Colour boots = near ? outfit.boots : Far(outfit.boots);
  const double w = 11 * outfit.limb;
  const double thigh = build.thigh;
  const double shin = build.shin;
  const double ankle = build.ankle;
  AddPart(figure, near ? Bone::FrontShin : Bone::BackShin, layer,
          [=](const Moment&) { return Segment(shin, w * 0.95, w * 0.85, cloth); });
  AddPart(figure, near ? Bone::FrontFoot : Bone::BackFoot, layer,
          [=](const Moment&) { return Boot(boots, ankle); });
  AddPart(figure, near ? Bone::FrontThigh : Bone::BackThigh, layer,
          [=](const Moment&) { return Segment(thigh + 1, w, w * 0.95, cloth); });
}

}  // namespace

void AddUnitArms(Figure& figure, const Outfit& outfit, Cuffs cuffs) {
  AddArm(figure, outfit, cuffs, false);
  AddArm(figure, outfit, cuffs, true);
}

void AddUnitLegs(Figure& figure, const Outfit& outfit) {
  AddLeg(figure, outfit, false);
  AddLeg(figure, outfit, true);
  const double g = outfit.girth;
  const Colour cloth = outfit.trousers;
  // The seat of the trousers, over the tops of both thighs.
  AddPart(figure, Bone::Hips, layer::kBody, [g, cloth](const Moment&) {
    // Girth widens the seat but leaves its height alone: at g = 1.2 the top edge runs from -13.2
    // to 13.2, still at y = -6.
    const std::vector<Vec2> seat{{-11 * g, -6}, {11 * g, -6}, {11 * g, 3},
                                 {7 * g, 7},    {-7 * g, 7},  {-11 * g, 3}};
    return std::vector<Element>{
        Path(SmoothClosed(seat), Outlined(Shading(cloth, {-11 * g, -6}, {11 * g, 7})))};
  });
}

// Besides adding the jacket, this sets build.bodyRadius to 12 * girth, the jacket's half width at
// the belt. Change the outline's 12 and the radius together, or the skeleton's idea of the body no
// longer matches the drawing.
void AddUnitTorso(Figure& figure, const Outfit& outfit) {
  figure.build.bodyRadius = 12 * outfit.girth;
  const double t = figure.build.torso;
  const double g = outfit.girth;
  const Colour jacket = outfit.jacket;
  const Colour belt = outfit.belt;
  AddPart(figure, Bone::Torso, layer::kBody, [=](const Moment&) {
    // The hips are at y = 0 and the shoulders near y = -t, so a longer torso stretches the middle
    // and keeps collar and hem in shape. The front (+x) bulges to 12.5 * g against 12 * g at the
    // back, which suits the three-quarter view.
    const std::vector<Vec2> outline{{1, -t - 5},   {10 * g, -t - 2.5}, {12.5 * g, -t + 6},
                                    {12 * g, -6},  {10.5 * g, 1},      {-10.5 * g, 1},
                                    {-12 * g, -6}, {-12 * g, -t + 6},  {-9 * g, -t - 3}};
    const Colour fold = Shade(jacket, -0.38);
    return std::vector<Element>{
        Path(SmoothClosed(outline),
             Outlined(Shading(jacket, {-12 * g, -t}, {12 * g, 0}, 0.22, 0.3))),
        // The collar and the front's seam.
        Path(Polyline({{2, -t - 4}, {6 * g, -t + 2}, {10 * g, -t - 2}}, false),
             Stroked(fold, kDetailLine)),
        Path(Polyline({{6 * g, -t + 2}, {7 * g, -5}}, false), Stroked(fold, 1.6)),
        Rect(-11.5 * g, -5.5, 23 * g, 5, 1.5, Outlined(belt, kDetailLine)),
        Rect(5 * g, -6.5, 5.5, 7, 1.5, Outlined(Hex("#e8c050"), 2)),
    };
  });
}

namespace {

// The face depends on the moment, so it is rebuilt for each drawing. The eye on the far side of
// the face, at x = 14.3, is smaller than the one at x = 7 in both the living and the dead version.
std::vector<Element> Eyes(const Outfit& outfit, const Moment& moment) {
  const Colour white = Hex("#fffaf0");
  if (moment.animation == Animation::Dead) {
    // Knocked out: screwed-up eyes as it is hit, crosses once it lies.
    std::vector<Element> eyes;
    // The first entry names std::pair so that the list's element type can be deduced; the second
    // follows it with plain braces. The centres equal those of the open eyes below, so the marks
    // replace them in place.
    for (const auto& [at, r] : {std::pair{Vec2{7, -17}, 2.8}, {Vec2{14.3, -17}, 2.2}}) {
      // Frames 0 and 1 give a sagging curve: for r = 2.8 it runs from (4.2, -18) through (7,
      // -15.5) to (9.8, -18). From frame 2 on, two diagonals joined in one path make the cross.
      const PathData mark =
          moment.frame < 2 ? SmoothOpen({at + Vec2{-r, -1}, at + Vec2{0, 1.5}, at + Vec2{r, -1}})
                           : Polyline({at + Vec2{-r, -r}, at + Vec2{r, r}}, false)
                                 .Append(Polyline({at + Vec2{-r, r}, at + Vec2{r, -r}}, false));
      eyes.push_back(Path(mark, Stroked(kInk, 2.4)));
    }
    return eyes;
  }
  // Dark oval eyes with a glint, looking ahead; brows drawn down towards the nose: a steady,
  // brave look.
  return {Ellipse({7, -17}, 2.4, 3.4, Filled(outfit.eyes)),
          Circle({7.7, -18.2}, 0.9, Filled(white)),
          Ellipse({14.3, -17}, 1.8, 3, Filled(outfit.eyes)),
          Circle({14.8, -18.1}, 0.7, Filled(white)),
          Path(Polyline({{3.2, -23.2}, {9.6, -21.6}}, false), Stroked(outfit.hair, 2.6)),
          Path(Polyline({{12.4, -21.8}, {16.4, -22.8}}, false), Stroked(outfit.hair, 2.4))};
}

// Every frame of the Dead animation gets the same open oval, unlike the eyes, which change at
// frame 2.
std::vector<Element> Mouth(const Moment& moment) {
  if (moment.animation == Animation::Dead) {
    return {Ellipse({12.5, -6.5}, 2, 1.6, Outlined(Hex("#7a2a2a"), 1.8))};
  }
  PathData smile;
  // A quadratic curve only bends towards its control point, so the smile bottoms out near y =
  // -6.6, not at -5.
  smile.MoveTo({9, -8}).QuadTo({12.5, -5}, {16, -8.4});
  return {Path(smile, Stroked(kInk, 2))};
}

// A shaved head yields an empty list, which adds nothing when appended, so the caller needs no
// special case.
std::vector<Element> Hair(const Outfit& outfit, Hairdo hair) {
  const Style style = Outlined(VerticalShade(outfit.hair, -34, -10), kDetailLine);
  switch (hair) {
    case Hairdo::Short:
      return {Path(SmoothClosed({{-14.5, -12},
                                 {-15, -24},
                                 {-8, -32.5},
                                 {3, -34.5},
                                 {12, -31},
                                 {16.5, -24},
                                 {10, -26},
                                 {1, -25.5},
                                 {-5, -22},
                                 {-9, -14}}),
                   style)};
    case Hairdo::Wild: {
      // Tufts sticking out all round the crown.
      const std::vector<Vec2> tufts{{-15, -10}, {-20, -17}, {-15.5, -21}, {-19, -29}, {-10, -30},
                                    {-9, -39},  {-2, -33},  {4, -41},     {8, -33},   {16, -37},
                                    {15, -28},  {20, -25},  {10, -25},    {0, -25},   {-8, -18}};
      // Straight edges keep the tips sharp, where SmoothClosed would round them. The points
      // alternate between tips and dips, then return along the brow at y = -25 to close the shape.
      return {Path(Polyline(tufts, true), style)};
    }
    case Hairdo::Shaved:
      break;
  }
  return {};
}

// Whiskers take the hair's colour, so there is no separate setting for them in the outfit. None
// gives an empty list, as a shaved head does.
std::vector<Element> Whisker(const Outfit& outfit, Whiskers whiskers) {
  const Style style = Outlined(VerticalShade(outfit.hair, -14, 2), kDetailLine);
  switch (whiskers) {
    case Whiskers::Moustache:
      return {Path(SmoothClosed({{9, -10.5},
                                 {13.5, -12},
                                 {18, -10.5},
                                 {19, -8},
                                 {15.5, -9},
                                 {13, -8.2},
                                 {10.5, -8.8}}),
                   style)};
    case Whiskers::Beard:
      return {Path(SmoothClosed({{-7, -12},
                                 {-4, -4},
                                 {2, 2},
                                 {9, 4},
                                 {15.5, 0},
                                 {18, -6},
                                 {14, -9},
                                 {12, -6.5},
                                 {9, -8.5},
                                 {4, -9},
                                 {0, -12}}),
                   style)};
    case Whiskers::None:
      break;
  }
  return {};
}

std::vector<Element> HeadShape(const Outfit& outfit, Hairdo hair, Whiskers whiskers,
                               const Moment& moment) {
  const Colour skin = outfit.skin;
  const std::vector<Vec2> skull{{-1, -33}, {10, -30.5}, {16, -23}, {17.5, -15},  {15.5, -6},
                                {9, -0.5}, {0, 0.5},    {-9, -4},  {-14.5, -13}, {-13.5, -25}};
  std::vector<Element> head{
      Path(SmoothClosed(skull), Outlined(Shading(skin, {-12, -32}, {16, -2}, 0.25, 0.28))),
      Circle({3.5, -9.5}, 3.2, Filled(Hex("#f07a6a"), 0.35)),
      Ellipse({-5, -15}, 3.4, 4.6, Outlined(Shade(skin, -0.06), kDetailLine)),
      Path(SmoothOpen({{-4.4, -18}, {-6.2, -15}, {-4.6, -12}}), Stroked(Shade(skin, -0.4), 1.5)),
  };
  // The order is the stacking order. The mouth must follow the whiskers, because the beard's
  // outline reaches across the lips and would cover them, and the nose comes last so that it
  // overlaps the moustache.
  Append(head, Hair(outfit, hair));
  Append(head, Eyes(outfit, moment));
  Append(head, Whisker(outfit, whiskers));
  Append(head, Mouth(moment));
  head.push_back(Ellipse({18, -12.5}, 2.8, 3, Outlined(Shade(skin, 0.05), kDetailLine)));
  return head;
}

}  // namespace

// Stores in the build the same factor that scales the drawing below, so skeleton and picture agree
// on the size of the head.
void AddUnitHead(Figure& figure, const Outfit& outfit, Hairdo hair, Whiskers whiskers) {
  figure.build.headScale = outfit.head;
  const Colour neck = Far(outfit.skin);
  // The neck moves with the head but sits one layer under the jacket, so its lower end is tucked
  // into the collar. It runs from y = -6 to y = 3 and is not resized with the head.
  AddPart(figure, Bone::Head, layer::kBody - 1, [neck](const Moment&) {
    return Transformed(Segment(9, 8, 8, neck), Affine::Translate(0, -6));
  });
  AddPart(figure, Bone::Head, layer::kHead, [outfit, hair, whiskers](const Moment& moment) {
    return Resized(HeadShape(outfit, hair, whiskers, moment), outfit.head);
  });
}

// Records points only; the item itself must be added as a part separately. The points are taken at
// full size, so anything drawn scaled must be scaled before it is passed in.
void AddWorn(Figure& figure, Bone bone, const std::vector<Vec2>& outline) {
  // The skeleton faces the other way from the drawing.
  for (const Vec2 p : outline) figure.build.worn.push_back({bone, {-p.x, p.y}});
}

// The brim gets the same scale as the drawing: with head = 0.95 a point at (20, -30) is stored as
// (-19, -28.5). The hat's drawing receives the moment, so it may change with the animation.
void AddHat(Figure& figure, const Outfit& outfit, const std::vector<Vec2>& brim, PartDrawing hat) {
  for (const Vec2 p : brim)
    figure.build.worn.push_back({Bone::Head, Vec2{-p.x, p.y} * outfit.head});
  AddPart(figure, Bone::Head, layer::kOnHead,
          [scale = outfit.head, hat = std::move(hat)](const Moment& moment) {
            return Resized(hat(moment), scale);
          });
}

void AddUnitBody(Figure& figure, const Outfit& outfit, Cuffs cuffs, Hairdo hair,
                 Whiskers whiskers) {
  AddUnitArms(figure, outfit, cuffs);
  AddUnitLegs(figure, outfit);
  AddUnitTorso(figure, outfit);
  AddUnitHead(figure, outfit, hair, whiskers);
}

}  // namespace lanehold::art
