/*
 * Builds 200 x 260 picture cards as layers of vector shapes, painted in the order they are added,
 * so a later part covers an earlier one. An open card stacks frame, window and portrait; a locked
 * one passes the same portrait through Silhouette and puts a padlock on top, so both show the
 * figure in the same place. The mystery card has no kind to draw and puts a question mark in the
 * portrait's place.
 */
#include "art/Cards.h"

#include <algorithm>

#include "art/Shapes.h"

namespace lanehold::art {

namespace {

const Colour kWood = Hex("#a86a38");
const Colour kLockedBackdrop = Hex("#3a3050");
const Colour kShadowInk = Hex("#1e1626");

}  // namespace

std::vector<Element> WoodFrame() {
  return {Rect(2, 2, kCardWidth - 4, kCardHeight - 4, 20,
               Outlined(VerticalShade(kWood, 0, kCardHeight))),
          Rect(7, 7, kCardWidth - 14, kCardHeight - 14, 15, Stroked(Hex("#e0a868"), 2, 0.8))};
}

std::vector<Element> Backdrop(Colour colour) {
  const Vec2 light{100, 110};
  std::vector<Element> parts{
      Rect(14, 14, 172, 232, 10,
           Outlined(RadialGradient{
               light,
               150,
               {{0, Shade(colour, 0.35), 1}, {0.55, colour, 1}, {1, Shade(colour, -0.45), 1}}})),
  };
  for (int i = 0; i < 5; ++i) {
    const double x = 30 + i * 36;
    // The remainders vary the spots without random numbers: y alternates between 40 and 62, and
    // the radii run 9, 12, 15, 9, 12.
    parts.push_back(
        Circle({x, 40 + (i % 2) * 22.0}, 9 + (i % 3) * 3, Filled(Shade(colour, 0.5), 0.18)));
  }
  parts.push_back(
      Path(SmoothOpen({{16, 214}, {100, 204}, {184, 214}}), Stroked(Shade(colour, -0.35), 3, 0.6)));
  parts.push_back(Rect(16, 214, 168, 30, 8, Filled(Shade(colour, -0.3), 0.55)));
  return parts;
}

namespace {

// The standing pose fitted into the window, feet on the floor.
std::vector<Element> Portrait(const Kind& kind) {
  // The idle list must hold at least one pose, since front() on an empty vector is undefined.
  const Pose& pose = kind.poses.idle.front();
  std::vector<Element> figure =
      Render(kind.figure, pose, {Animation::Idle, 0, pose.prop}, kind.hipX, kind.ground);
  // Larger kinds are shrunk to fit: a figure scale of 2 gives 0.65. The max stops a scale below 1
  // from raising the factor past 1.3.
  const double scale = 1.3 / std::max(1.0, kind.figure.scale);
  // Hips and ground go to the origin first, so that the resize below leaves the feet on the spot
  // they are then moved to.
  figure = Transformed(std::move(figure), Affine::Translate(-kind.hipX, -kind.ground));
  std::vector<Element> parts{Ellipse({104, 222}, 44, 8, Filled(kInk, 0.3))};
  Append(parts, Transformed(Resized(std::move(figure), scale), Affine::Translate(108, 222)));
  return parts;
}

}  // namespace

std::vector<Element> Padlock(Vec2 centre, double size) {
  const Colour gold = Hex("#f2c230");
  PathData shackle;
  shackle.MoveTo({-13, 2}).LineTo({-13, -12}).ArcTo(13, 13, false, true, {13, -12}).LineTo({13, 2});
  PathData keyhole;
  keyhole.MoveTo({-2.5, 14}).LineTo({-4, 24}).LineTo({4, 24}).LineTo({2.5, 14}).Close();
  // The shackle is stroked twice, 12 wide in ink and 5 wide in metal, which leaves a 3.5 outline
  // on both sides. The body comes after it and covers the ends of its legs.
  const std::vector<Element> lock{
      Path(shackle, Stroked(kInk, 12)),
      Path(shackle, Stroked(Shading(Hex("#c0c8d4"), {-13, -25}, {13, 0}), 5)),
      Rect(-22, 0, 44, 34, 7, Outlined(Shading(gold, {-22, 0}, {22, 34}, 0.35, 0.35))),
      Rect(-17, 4, 34, 4, 2, Filled(Shade(gold, 0.6), 0.7)),
      Circle({0, 13}, 5, Filled(kInk)),
      Path(keyhole, Filled(kInk)),
  };
  return Transformed(Resized(lock, size), Affine::Translate(centre));
}

std::vector<Element> Silhouette(std::vector<Element> elements, Colour colour) {
  const auto translucent = [](const Paint& paint) {
    const auto clear = [](const std::vector<GradientStop>& stops) {
      return std::any_of(stops.begin(), stops.end(),
                         [](const GradientStop& stop) { return stop.opacity < 1; });
    };
    if (const auto* linear = std::get_if<LinearGradient>(&paint)) return clear(linear->stops);
    if (const auto* radial = std::get_if<RadialGradient>(&paint)) return clear(radial->stops);
    return false;
  };
  // Translucent parts must go before the recolouring below: flat colour replaces the gradients,
  // and a glow left in would turn into a solid blob.
  std::erase_if(elements, [&](const Element& e) {
    return e.style.opacity < 1 || translucent(e.style.fill) || translucent(e.style.stroke);
  });
  for (Element& element : elements) {
    // An absent fill or stroke stays absent; painting it would fill open lines and thicken the
    // outline.
    if (!std::holds_alternative<NoPaint>(element.style.fill)) element.style.fill = colour;
    if (!std::holds_alternative<NoPaint>(element.style.stroke)) element.style.stroke = colour;
  }
  return elements;
}

Document Card(const Kind& kind) {
  Document card(kCardWidth, kCardHeight);
  card.Add(WoodFrame());
  card.Add(Backdrop(kind.backdrop));
  card.Add(Portrait(kind));
  return card;
}

Document LockedCard(const Kind& kind) {
  Document card(kCardWidth, kCardHeight);
  card.Add(WoodFrame());
  card.Add(Backdrop(kLockedBackdrop));
  card.Add(Silhouette(Portrait(kind), kShadowInk));
  card.Add(Padlock({100, 130}, 1.3));
  return card;
}

Document MysteryCard() {
  Document card(kCardWidth, kCardHeight);
  card.Add(WoodFrame());
  card.Add(Backdrop(kLockedBackdrop));
  PathData hook;
  hook.MoveTo({74, 92}).CurveTo({74, 58}, {128, 56}, {128, 90});
  hook.CurveTo({128, 112}, {100, 112}, {100, 138}).LineTo({100, 150});
  // Ink 30 wide under a stroke 20 wide leaves a rim of 5 round the hook.
  card.Add(Path(hook, Stroked(kInk, 30)));
  card.Add(Path(hook, Stroked(VerticalShade(Hex("#c8b8e8"), 60, 150), 20)));
  card.Add(Circle({100, 178}, 14, Outlined(Hex("#b8a8d8"))));
  card.Add(Padlock({150, 206}, 0.8));
  return card;
}

}  // namespace lanehold::art
