/*
 * Builds a figure's body by hanging drawing functions on its bones, with the front of the body
 * towards -x. The functions run later, when the figure is rendered, so they hold copies of the
 * look and of the measurements they need. Limb lengths and the torso are read from the figure's
 * build at the moment a part is added, so those have to be set beforehand. The torso and the head
 * also write to that build, the resting radius and the head's scale, to keep it in step with what
 * they draw.
 */
#include "art/ZombieParts.h"

#include <cmath>

namespace lanehold::art {

// The far arm, the far leg and the neck all take their tone from here, which sets them apart from
// the near side by the same step.
Colour Far(Colour colour) {
  return Shade(colour, -0.22);
}

namespace {

// A limb segment from its joint down along +y, shaded across its width.
std::vector<Element> LimbShape(double length, double widthStart, double widthEnd, Colour colour) {
  // Half of the wider end, so that the shading spans the whole limb whichever way it tapers.
  const double half = std::max(widthStart, widthEnd) / 2;
  return {Path(Capsule(length, widthStart, widthEnd),
               Outlined(Shading(colour, {-half, 0}, {half, 0}, 0.25, 0.3)))};
}

// A ragged edge from a to b with teeth pointing to the right of the direction a -> b.
std::vector<Vec2> Ragged(Vec2 a, Vec2 b, int teeth, double depth) {
  // The ends must differ, since the length is a divisor below. With y down, (-y, x) lies to the
  // right of the direction of travel; a negative depth puts the teeth on the left.
  const Vec2 along = b - a;
  const double length = std::hypot(along.x, along.y);
  const Vec2 right{-along.y / length * depth, along.x / length * depth};
  std::vector<Vec2> points;
  // Even steps lie on the line and odd ones stick out, by the full depth and by 0.6 of it in turn.
  // Two teeth of depth 4 give five points reaching 0, 4, 0, 2.4, 0. The first and last points are
  // a and b themselves, so a caller whose path already stands at a starts from index 1.
  for (int i = 0; i <= teeth * 2; ++i) {
    const double t = static_cast<double>(i) / (teeth * 2);
    // Uneven teeth look torn rather than cut.
    const double reach = i % 2 == 1 ? (i % 4 == 1 ? 1.0 : 0.6) : 0.0;
    points.push_back(a + along * t + right * reach);
  }
  return points;
}

// A claw-fingered hand hanging from the wrist at the origin, the thumb on the front side.
std::vector<Element> Hand(Colour skin, double size) {
  const auto p = [size](double x, double y) { return Vec2{x * size, y * size}; };
  const std::vector<Vec2> mitten{p(-4, -1), p(-5.5, 4), p(-5, 9),     p(-3.5, 12.5),
                                 p(-2, 10), p(0, 13.5), p(1.6, 10.2), p(3.6, 12.2),
                                 p(5, 8),   p(5, 3),    p(3.5, -1)};
  std::vector<Element> hand{
      Path(Capsule(7 * size, 4.5 * size, 3.5 * size), Outlined(Shade(skin, -0.08))),
      Path(SmoothClosed(mitten), Outlined(Shading(skin, p(-5, 0), p(5, 12))))};
  // The first element is the thumb: it is turned about its own joint, then moved to the side of
  // the palm. Being first, it also lies under the mitten, which hides its root.
  hand.front().transform = Affine::Translate(p(-3.5, 3)) * Affine::Rotate(35);
  return hand;
}

// A tube of cloth round a limb, a sleeve or a trouser leg, from the joint down `length`;
// its end is ragged when torn.
std::vector<Element> Cloth(double length, double w0, double w1, Colour cloth, bool torn) {
  // Slightly wider than the limb inside, by half a unit a side at the joint and a whole one at the
  // hem, so the cloth covers the skin and flares a little.
  const double r0 = w0 / 2 + 0.5;
  const double r1 = w1 / 2 + 1;
  PathData path;
  path.MoveTo({-r0, 0}).LineTo({-r1, length});
  // The hem runs from front to back, which puts the right-hand side below it: torn teeth hang up
  // to 4 past `length`. An untorn hem is just its two end points, so the loop below adds a single
  // line.
  const std::vector<Vec2> hem = torn ? Ragged({-r1, length}, {r1, length}, 2, 4)
                                     : std::vector<Vec2>{{-r1, length}, {r1, length}};
  for (std::size_t i = 1; i < hem.size(); ++i) path.LineTo(hem[i]);
  // The half circle bulges above the joint and rounds off the top, so a bent elbow or knee shows
  // no corner of cloth.
  path.LineTo({r0, 0}).ArcTo(r0, r0, false, false, {-r0, 0}).Close();
  return {Path(path, Outlined(Shading(cloth, {-r0, 0}, {r0, 0}, 0.2, 0.3)))};
}

void AddArm(Figure& figure, const Look& look, Sleeves sleeves, bool near) {
  const Build& build = figure.build;
  // Before `::` only namespaces and types are looked up, so the new variable does not hide the
  // namespace of the same name.
  const int layer = near ? layer::kFrontArm : layer::kBackArm;
  const Colour skin = near ? look.skin : Far(look.skin);
  const Colour cloth = near ? look.top : Far(look.top);
  const double w = 11.5 * look.limb;
  const Bone upper = near ? Bone::FrontUpperArm : Bone::BackUpperArm;
  const Bone lower = near ? Bone::FrontForearm : Bone::BackForearm;
  const Bone hand = near ? Bone::FrontHand : Bone::BackHand;
  // Copied out as plain numbers for the drawing functions below; a later change to the figure's
  // build does not reach an arm already added.
  const double forearm = build.forearm;
  const double upperArm = build.upperArm;
  const bool longSleeves = sleeves == Sleeves::Long;
  figure.Add(hand, layer, [skin, size = look.limb](const Moment&) { return Hand(skin, size); });
  figure.Add(lower, layer, [=](const Moment&) {
    // Only long sleeves cover the forearm; the other kinds show skin from the elbow down. The
    // widths at the elbow follow those of the upper arm, 0.95 for long sleeves and 0.9 for skin,
    // so the arm tapers without a step.
    return longSleeves ? Cloth(forearm, w * 0.95, w * 0.85, cloth, false)
                       : LimbShape(forearm + 1, w * 0.9, w * 0.75, skin);
  });
  figure.Add(upper, layer, [=](const Moment&) {
    switch (sleeves) {
      case Sleeves::Torn:
        return Cloth(upperArm, w, w * 0.9, cloth, true);
      case Sleeves::Short:
        return Cloth(upperArm * 0.55, w, w * 0.95, cloth, false);
      case Sleeves::Long:
        // One unit longer than the bone, to run under or over the forearm at the elbow and leave
        // no gap when it bends.
        return Cloth(upperArm + 1, w, w * 0.95, cloth, false);
      case Sleeves::Bare:
        break;
    }
    return LimbShape(upperArm + 1, w, w * 0.9, skin);
  });
}

// Drawn from the ankle joint at the origin with the toe towards -x. `ankle` is the joint's height
// above the ground, so the sole ends exactly at that y: for 4, the sole covers 1.5 to 4.
std::vector<Element> Shoe(Colour colour, double ankle, bool sneaker) {
  PathData upper;
  upper.MoveTo({5, -3.5}).LineTo({6.5, ankle}).LineTo({-10, ankle});
  upper.QuadTo({-14.5, ankle}, {-13.5, ankle - 3.5}).QuadTo({-12, -2.5}, {-5, -3.5}).Close();
  const Colour sole = sneaker ? Hex("#f2efe6") : Shade(colour, -0.45);
  std::vector<Element> shoe{Path(upper, Outlined(VerticalShade(colour, -4, ankle))),
                            Rect(-12.5, ankle - 2.5, 19, 2.5, 1.2, Filled(sole))};
  if (sneaker) {
    shoe.push_back(Path(Polyline({{-6, -1.5}, {-2, ankle - 3}, {2, -1.5}}, false),
                        Stroked(Hex("#f2efe6"), kDetailLine)));
  }
  return shoe;
}

std::vector<Element> BareFoot(Colour skin, double ankle) {
  // The underside is flat at y = `ankle`, as on the shoe, so bare and shod feet stand on the same
  // line.
  const std::vector<Vec2> foot{{4, -3},          {5, ankle - 1}, {2, ankle}, {-9, ankle},
                               {-12, ankle - 2}, {-10, -1},      {-3, -3}};
  return {Path(SmoothClosed(foot), Outlined(VerticalShade(skin, -4, ankle))),
          Path(Polyline({{-9, ankle - 2.5}, {-8, ankle - 0.5}}, false), Stroked(kInk, 1.5))};
}

void AddLeg(Figure& figure, const Look& look, Legwear legwear, Feet feet, bool near) {
  const Build& build = figure.build;
  const int layer = near ? layer::kFrontLeg : layer::kBackLeg;
  const Colour skin = near ? look.skin : Far(look.skin);
  const Colour cloth = near ? look.bottom : Far(look.bottom);
  const Colour shoes = near ? look.shoes : Far(look.shoes);
  const double w = 13 * look.limb;
  const double thigh = build.thigh;
  const double shin = build.shin;
  const double ankle = build.ankle;
  figure.Add(near ? Bone::FrontShin : Bone::BackShin, layer, [=](const Moment&) {
    if (legwear == Legwear::Trousers) return Cloth(shin - 1, w * 0.9, w * 0.85, cloth, false);
    // Skin goes in first because torn trousers cover only part of it. With a shin of 12 the cloth
    // ends at 7.2 and its longest tooth at 11.2, leaving the shin showing between and below the
    // teeth.
    std::vector<Element> parts = LimbShape(shin + 1, w * 0.85, w * 0.68, skin);
    if (legwear == Legwear::Torn) {
      Append(parts, Cloth(shin * 0.6, w * 0.9, w * 0.85, cloth, true));
    }
    return parts;
  });
  figure.Add(near ? Bone::FrontFoot : Bone::BackFoot, layer, [=](const Moment&) {
    return feet == Feet::Bare ? BareFoot(skin, ankle) : Shoe(shoes, ankle, feet == Feet::Sneakers);
  });
  figure.Add(near ? Bone::FrontThigh : Bone::BackThigh, layer, [=](const Moment&) {
    // Shorts are the one kind that shows skin on the thigh, under cloth for the upper 0.6 of it.
    // Torn trousers are whole down to the knee.
    if (legwear == Legwear::Shorts) {
      std::vector<Element> parts = LimbShape(thigh + 1, w * 0.95, w * 0.85, skin);
      Append(parts, Cloth(thigh * 0.6, w * 1.05, w, cloth, false));
      return parts;
    }
    return Cloth(thigh + 1, w, w * 0.9, cloth, false);
  });
}

}  // namespace

void AddArms(Figure& figure, const Look& look, Sleeves sleeves) {
  // The far arm is added before the near one; AddLegs keeps the same order.
  AddArm(figure, look, sleeves, false);
  AddArm(figure, look, sleeves, true);
}

void AddLegs(Figure& figure, const Look& look, Legwear legwear, Feet feet) {
  AddLeg(figure, look, legwear, feet, false);
  AddLeg(figure, look, legwear, feet, true);
  const double g = look.girth;
  const Colour cloth = look.bottom;
  // The seat of the trousers, over the tops of both thighs.
  figure.Add(Bone::Hips, layer::kBody, [g, cloth](const Moment&) {
    // Girth widens the seat but leaves its height alone. Its top at -9 reaches above the shirt's
    // hem at -4, so the two overlap by 5 and a leaning torso does not open a gap at the waist.
    const std::vector<Vec2> seat{{-13 * g, -9}, {13 * g, -9}, {13 * g, 3},
                                 {8 * g, 8},    {-8 * g, 8},  {-13 * g, 3}};
    return std::vector<Element>{
        Path(SmoothClosed(seat), Outlined(Shading(cloth, {-13 * g, -9}, {13 * g, 8}))),
        Path(Polyline({{-2, -2}, {-1, 6}}, false), Stroked(Shade(cloth, -0.4), kDetailLine))};
  });
}

namespace {

// The torso's outline in its own coordinates, the hips at the origin.
std::vector<Vec2> TorsoOutline(const Build& build, double girth) {
  // The shoulders and chest move with the torso's length, while the waist at -12 and the hem at -4
  // stay put. The points keep their order from top to bottom for a torso longer than 21: at 22 the
  // back's point is at -13, just above the waist. ShirtPath picks points by index, so their order
  // matters too.
  const double t = build.torso;
  const double g = girth;
  return {{-2, -t - 6},  {10 * g, -t - 3.5}, {17 * g, -t + 9},  {15.5 * g, -12},  {14 * g, -4},
          {-14 * g, -4}, {-15 * g, -12},     {-16 * g, -t + 8}, {-12 * g, -t - 3}};
}

// The torso's outline down to its hem; the hem is ragged for a torn shirt.
PathData ShirtPath(const Build& build, double girth, bool torn) {
  const std::vector<Vec2> outline = TorsoOutline(build, girth);
  // outline[3], outline[4] run down the back to the hem; outline[5] is the hem's front end.
  PathData path;
  // The path goes up the front, over the shoulders and down the back, which leaves the hem as the
  // last side to draw.
  path.MoveTo(outline[5]);
  SmoothTo(path, outline[5],
           {outline[6], outline[7], outline[8], outline[0], outline[1], outline[2], outline[3],
            outline[4]});
  if (torn) {
    // The hem is walked from back to front, so the right-hand side is upwards; the negative depth
    // turns the teeth down, 4.5 and 2.7 below the hem in turn.
    const std::vector<Vec2> hem = Ragged(outline[4], outline[5], 4, -4.5);
    for (std::size_t i = 1; i < hem.size(); ++i) path.LineTo(hem[i]);
  }
  // Without teeth, closing the path draws the straight hem; with them, the last point is already
  // the start.
  return path.Close();
}

std::vector<Element> TorsoShape(const Build& build, const Look& look, Top top) {
  const double g = look.girth;
  const double t = build.torso;
  // A bare chest is the same shape in skin colour, so its folds and collar line come out as darker
  // skin as well.
  const Colour cloth = top == Top::Bare ? look.skin : look.top;
  const LinearGradient shade = Shading(cloth, {-15 * g, -t}, {15 * g, 0}, 0.22, 0.3);
  std::vector<Element> parts{Path(ShirtPath(build, g, top == Top::TornShirt), Outlined(shade))};
  const Colour fold = Shade(cloth, -0.35);
  switch (top) {
    case Top::TornShirt:
      // Skin showing through a hole in the cloth, painted after the shirt so that it lies on top.
      parts.push_back(Path(SmoothClosed(Blob({-3 * g, -17}, 4.5, 3.5, {1, 0.8, 1.1}, 7)),
                           Outlined(Shade(look.skin, -0.1), kDetailLine)));
      parts.push_back(Path(SmoothOpen({{6 * g, -t + 4}, {9 * g, -18}, {8 * g, -8}}),
                           Stroked(fold, kDetailLine)));
      break;
    case Top::Jersey:
      parts.push_back(Path(Polyline({{-14.5 * g, -t + 6}, {14.8 * g, -14}}, false),
                           Stroked(Hex("#f2efe6"), 5)));
      break;
    case Top::Plain:
      for (const double y : {-t + 6, -20.0, -10.0}) {
        parts.push_back(Circle({-10 * g, y}, 1.4, Filled(fold)));
      }
      break;
    case Top::Bare:
      parts.push_back(Path(SmoothOpen({{-12 * g, -18}, {-6 * g, -14}, {-1 * g, -17}}),
                           Stroked(Shade(look.skin, -0.3), kDetailLine)));
      break;
  }
  // A collar line where the neck goes in.
  parts.push_back(Path(SmoothOpen({{-9 * g, -t - 2}, {-2, -t + 1}, {6 * g, -t - 2}}),
                       Stroked(fold, kDetailLine)));
  return parts;
}

}  // namespace

void AddTorso(Figure& figure, const Look& look, Top top) {
  // A fallen body rests on its back, as wide as the torso is drawn.
  figure.build.bodyRadius = 17 * look.girth;
  // A copy for the drawing function, which may run when this figure has been copied or is gone.
  const Build build = figure.build;
  figure.Add(Bone::Torso, layer::kBody,
             [build, look, top](const Moment&) { return TorsoShape(build, look, top); });
}

namespace {

std::vector<Element> Face(const Look& look) {
  const Colour lid = Shade(look.skin, -0.25);
  PathData eyelid;
  // The arc has the near eye's radius of 5.6, and its ends lie evenly about the eye's centre at x
  // = -5, so the lid follows the upper rim and covers the eye above -21.5.
  eyelid.MoveTo({-10.2, -21.5}).ArcTo(5.6, 5.6, false, true, {0.2, -21.5}).Close();
  PathData mouth;
  mouth.MoveTo({-15.5, -9}).QuadTo({-10, -6}, {-5.5, -7.5});
  mouth.QuadTo({-6, -3}, {-9, -2.5}).QuadTo({-13, -3}, {-15.5, -9}).Close();
  // The order is the paint order: pupils over eyes, the lid over the near eye, and the teeth over
  // the mouth. The far eye is narrower than the near one because the head is turned
  // three-quarters. The teeth borrow the colour of the eyes.
  return {
      Ellipse({-13.5, -19.5}, 3, 4.2, Outlined(look.eyes, kDetailLine)),
      Circle({-14.3, -19}, 1.4, Filled(look.pupils)),
      Circle({-5, -19}, 5.6, Outlined(look.eyes, kDetailLine)),
      Circle({-7, -18}, 1.8, Filled(look.pupils)),
      Path(eyelid, Outlined(lid, kDetailLine)),
      Path(SmoothOpen({{-17.5, -26}, {-13, -27.5}, {-8, -27}, {-1, -29}}), Stroked(kInk, 3)),
      Ellipse({-17, -13}, 3, 3.6, Outlined(Shade(look.skin, -0.05), kDetailLine)),
      Path(mouth, Outlined(look.mouth, kDetailLine)),
      Rect(-13, -8.4, 2.4, 2.6, 0.6, Filled(look.eyes)),
      Rect(-9.4, -7.6, 2.4, 2.4, 0.6, Filled(look.eyes)),
      Path(Polyline({{2, -10}, {5, -6}}, false), Stroked(lid, 1.8)),
  };
}

std::vector<Element> HairShapes(const Look& look, Hair hair) {
  switch (hair) {
    case Hair::Tufts:
      // Each tuft starts a little below the crown at -33.5, so its root sits on the skull instead
      // of floating above it.
      return {Path(SmoothOpen({{-4, -31}, {-6, -35}, {-10, -37}}), Stroked(look.hair, 3)),
              Path(SmoothOpen({{1, -32}, {2, -37}, {0, -41}}), Stroked(look.hair, 3)),
              Path(SmoothOpen({{6, -30}, {10, -33}, {12, -37}}), Stroked(look.hair, 3))};
    case Hair::Combed: {
      const std::vector<Vec2> cap{{-12, -28}, {-4, -34.5}, {8, -32}, {14.5, -22},
                                  {13, -15},  {9, -22},    {2, -28}};
      return {Path(SmoothClosed(cap), Outlined(VerticalShade(look.hair, -34, -15), kDetailLine))};
    }
    case Hair::Bald:
      return {Ellipse({4, -26}, 3, 2, Filled(Shade(look.skin, -0.2))),
              Circle({-1, -30}, 1.5, Filled(Shade(look.skin, -0.2)))};
  }
  // Reached only by a value outside the enum; the head then simply has no hair.
  return {};
}

// The head alone, its neck joint at the origin.
std::vector<Element> HeadShape(const Look& look, Hair hair) {
  const std::vector<Vec2> skull{{1, -33.5}, {10, -29.5}, {14.5, -19}, {11.5, -7.5}, {4, -1},
                                {-8, 0.5},  {-14, -3},   {-16.5, -9}, {-16.5, -20}, {-12, -29}};
  std::vector<Element> head{
      Path(SmoothClosed(skull), Outlined(Shading(look.skin, {-14, -30}, {12, -2}, 0.25, 0.3))),
      // Seen three-quarters from the front, the ear sits on the back of the skull.
      Ellipse({8.5, -16}, 3.4, 4.8, Outlined(Shade(look.skin, -0.08), kDetailLine)),
      Path(SmoothOpen({{8, -19}, {9.8, -16}, {8.4, -13}}), Stroked(Shade(look.skin, -0.4), 1.6)),
  };
  // The face and then the hair go over the skull, so combed hair can cover the edge of the
  // forehead.
  Append(head, Face(look));
  Append(head, HairShapes(look, hair));
  return head;
}

}  // namespace

void AddHead(Figure& figure, const Look& look, Hair hair) {
  // The build gets the same scale that the drawing below uses, so that whatever is worked out from
  // the build agrees with the head on show.
  figure.build.headScale = look.head;
  const Colour neck = Far(look.skin);
  const double w = 10 * look.girth;
  // The neck sits one layer behind the body, so the collar covers its lower end. It runs from -8
  // to 6 across the joint, which keeps head and torso connected when the head nods. Its width
  // follows the girth and not the head's scale.
  figure.Add(Bone::Head, layer::kBody - 1, [neck, w](const Moment&) {
    return Transformed(LimbShape(14, w, w, neck), Affine::Translate(0, -8));
  });
  figure.Add(Bone::Head, layer::kHead,
             [look, hair](const Moment&) { return Resized(HeadShape(look, hair), look.head); });
}

}  // namespace lanehold::art
