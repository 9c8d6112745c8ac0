/*
 * Builds each card picture as a Document by adding element lists from back to front, so the order
 * of the Add calls is the stacking order. Pictures that show a unit pass through Standing, which
 * renders one idle pose, and then Framed, which scales it and pins a chosen frame point to a
 * chosen canvas point. The icons and the countdown share one square size, but positions such as
 * (50, 52) are literals and don't follow the size constants.
 */
#include "art/UnitCards.h"

#include "art/Cards.h"
#include "art/Coin.h"
#include "art/Shapes.h"
#include "art/UnitGear.h"

namespace lanehold::art {

namespace {

const Colour kLocked = Hex("#3a3050");
const Colour kCardWood = Hex("#c07a3a");

// The unit standing in its first idle frame, in frame coordinates.
std::vector<Element> Standing(const UnitKind& kind, bool upgraded) {
  // The idle list must not be empty, as front() has no valid result then. Both looks share these
  // poses, and the pose's own prop goes into the moment so that the two agree.
  const Pose& pose = kind.poses.idle.front();
  return RenderUnit(upgraded ? kind.upgrade : kind.normal, pose, {Animation::Idle, 0, pose.prop});
}

// Shapes moved so that `from` lands on `to`, scaled about it, their lines kept as wide.
std::vector<Element> Framed(std::vector<Element> elements, Vec2 from, double scale, Vec2 to) {
  // Moving `from` to the origin first makes it the fixed point of the scaling. With `from` (86,
  // 70), scale 1.05 and `to` (50, 52), the frame point (96, 70) lands at (60.5, 52).
  return Transformed(
      Resized(Transformed(std::move(elements), Affine::Translate(-from.x, -from.y)), scale),
      Affine::Translate(to));
}

// The icon's square: the kind's colour under a soft light.
std::vector<Element> IconBackdrop(Colour colour) {
  std::vector<Element> parts{
      Rect(0, 0, kUnitIconSize, kUnitIconSize, 10,
           Filled(RadialGradient{
               {40, 38},
               80,
               {{0, Shade(colour, 0.4), 1}, {0.55, colour, 1}, {1, Shade(colour, -0.4), 1}}}))};
  // Faint spots at x 14, 38, 62 and 86, alternating between y 18 and 34, with radii 8, 11, 14 and
  // 8.
  for (int i = 0; i < 4; ++i) {
    parts.push_back(Circle({14 + i * 24.0, 18 + (i % 2) * 16.0}, 8 + (i % 3) * 3,
                           Filled(Shade(colour, 0.55), 0.18)));
  }
  return parts;
}

}  // namespace

Document UnitIcon(const UnitKind& kind, bool upgraded) {
  Document icon(kUnitIconSize, kUnitIconSize);
  icon.Add(IconBackdrop(upgraded ? Shade(kind.backdrop, 0.15) : kind.backdrop));
  icon.Add(
      Framed(Standing(kind, upgraded), kind.framing.iconCentre, kind.framing.iconScale, {50, 52}));
  if (upgraded) {
    // A gold star in the corner says "upgraded" even where the icon is small.
    icon.Add(Path(Star({84, 16}, 5, 12, 5, 0),
                  Outlined(Shading(kGold, {72, 4}, {96, 28}, 0.4, 0.3), 3)));
  }
  return icon;
}

Document UnitCard(const UnitKind& kind) {
  Document card(kCardWidth, kCardHeight);
  card.Add(WoodFrame());
  card.Add(Backdrop(kind.backdrop));
  const Framing& framing = kind.framing;
  // The ground shadow goes in before the unit and repeats Framed's mapping for the hips' x: with
  // the default framing, 100 + (62 - 80) * 1.6 = 71.2.
  card.Add(Ellipse({100 + (kUnitHipX - framing.cardCentre) * framing.cardScale, 222}, 42, 8,
                   Filled(kInk, 0.3)));
  card.Add(Framed(Standing(kind, false), {framing.cardCentre, kUnitGround}, framing.cardScale,
                  {100, 222}));
  return card;
}

Document LockedUnitIcon() {
  Document icon(kUnitIconSize, kUnitIconSize);
  icon.Add(IconBackdrop(kLocked));
  icon.Add(Padlock({50, 46}, 1.2));
  return icon;
}

Document LockedUnitPortrait() {
  Document icon(kUnitIconSize, kUnitIconSize);
  icon.Add(IconBackdrop(kLocked));
  const UnitKind twinGunner = TwinGunner();
  // Uses the same framing and target point as UnitIcon, so the silhouette matches that unit's own
  // icon.
  icon.Add(Silhouette(Framed(Standing(twinGunner, false), twinGunner.framing.iconCentre,
                             twinGunner.framing.iconScale, {50, 52}),
                      Hex("#1e1626")));
  icon.Add(Padlock({50, 56}, 0.9));
  return icon;
}

Document CardSlotFrame() {
  Document frame(kCardSlotWidth, kCardSlotHeight);
  frame.Add(Rect(2, 2, kCardSlotWidth - 4, kCardSlotHeight - 4, 12,
                 Outlined(VerticalShade(kCardWood, 0, kCardSlotHeight))));
  frame.Add(Rect(5, 5, kUnitIconSize, kUnitIconSize, 10, Outlined(Shade(kCardWood, -0.55), 2.5)));
  frame.Add(Rect(5, 106, kUnitIconSize, 26, 8, Filled(Shade(kCardWood, -0.35))));
  frame.Add(
      Rect(6, 6, kCardSlotWidth - 12, kCardSlotHeight - 12, 9, Stroked(Hex("#f0b878"), 1.5, 0.6)));
  for (const Vec2 at : {Vec2{8, 8}, Vec2{102, 8}, Vec2{8, 128}, Vec2{102, 128}}) {
    frame.Add(Circle(at, 3, Outlined(kGold, 1.5)));
  }
  return frame;
}

std::vector<Element> PricePlate(double width, double height) {
  // Half the outer plate's height, which makes its ends semicircles. The gold line's r - 2.5 is
  // likewise half of height - 9, so height must stay above 9. At height 30 the radii are 13 and
  // 10.5.
  const double r = (height - 4) / 2;
  std::vector<Element> parts{
      Rect(2, 2, width - 4, height - 4, r,
           Outlined(VerticalShade(Hex("#5a3420"), 2, height - 2), 3)),
      Rect(5, 4.5, width - 10, height - 9, r - 2.5, Stroked(kGold, 1.6, 0.8))};
  Append(parts, Coin({height / 2 + 1, height / 2}, r * 0.85, 0));
  return parts;
}

Document CardPricePlate() {
  Document plate(100, 30);
  plate.Add(PricePlate(100, 30));
  return plate;
}

Document CardCountdown() {
  Document overlay(kUnitIconSize, kUnitIconSize);
  // Same square and corner radius as the icon's backdrop, so no backdrop shows past its corners.
  overlay.Add(Rect(0, 0, kUnitIconSize, kUnitIconSize, 10, Filled(Hex("#140c10"), 0.62)));
  return overlay;
}

namespace {

// Bands of grey static across the card, a different brightness each.
std::vector<Element> Static() {
  static constexpr double kShade[] = {0.5,  0.2, 0.7, 0.35, 0.6,  0.15,
                                      0.45, 0.8, 0.3, 0.55, 0.25, 0.65};
  std::vector<Element> bands;
  double y = 6;
  // Only a band's start is tested against the limit. Heights cycle through 4, 6 and 8 with gaps of
  // 2, so the sixteenth band starts at 126 and ends exactly at 130; other heights could overrun
  // the card.
  for (std::size_t i = 0; y < kCardSlotHeight - 6; ++i) {
    const double h = 4 + static_cast<double>(i % 3) * 2;
    const double shade = kShade[i % std::size(kShade)];
    bands.push_back(Rect(5, y, kCardSlotWidth - 10, h, 0,
                         Filled(Mix(Hex("#2a2430"), Hex("#e8e4f0"), shade), 0.35)));
    // Specks of noise along the band.
    for (int k = 0; k < 4; ++k) {
      // Fixed arithmetic instead of random numbers keeps the picture identical on every run. The
      // remainder holds x within 10 to 95, so even a speck 7 wide ends by 102, inside the band's
      // right edge at 105.
      const double x = 10 + static_cast<double>((i * 37 + k * 23) % 86);
      bands.push_back(Rect(x, y + 1, 3 + (k % 2) * 4.0, h - 2, 0, Filled(Hex("#ffffff"), 0.35)));
    }
    y += h + 2;
  }
  return bands;
}

// Signal waves crossed out in red.
std::vector<Element> NoSignal(Vec2 at) {
  std::vector<Element> parts;
  for (const double r : {10.0, 19.0, 28.0}) {
    PathData arc;
    arc.MoveTo(at + Vec2{-r * 0.7, -r * 0.7})
        .ArcTo(r, r, false, true, at + Vec2{r * 0.7, -r * 0.7});
    parts.push_back(Path(arc, Stroked(kInk, 9)));
    parts.push_back(Path(arc, Stroked(Hex("#e8e4f0"), 4.5)));
  }
  parts.push_back(Circle(at, 4.5, Outlined(Hex("#e8e4f0"), 3)));
  const Vec2 c = at + Vec2{0, -10};
  // Both ink strokes come before both red ones, so the slash's dark edge can't cut across the red
  // ring. The slash ends at (21, 21) from the centre, about 29.7 away, and so meets the ring of
  // radius 30.
  parts.push_back(Circle(c, 30, Stroked(kInk, 12)));
  parts.push_back(Path(Polyline({c + Vec2{-21, -21}, c + Vec2{21, 21}}, false), Stroked(kInk, 12)));
  parts.push_back(Circle(c, 30, Stroked(Hex("#e8402a"), 6)));
  parts.push_back(
      Path(Polyline({c + Vec2{-21, -21}, c + Vec2{21, 21}}, false), Stroked(Hex("#e8402a"), 6)));
  return parts;
}

}  // namespace

Document CardBlocked() {
  Document cover(kCardSlotWidth, kCardSlotHeight);
  cover.Add(Rect(2, 2, kCardSlotWidth - 4, kCardSlotHeight - 4, 12, Filled(Hex("#1a1420"), 0.72)));
  cover.Add(Static());
  cover.Add(NoSignal({55, 72}));
  // Drawn last so that the outline stays unbroken over the tint and the static.
  cover.Add(Rect(2, 2, kCardSlotWidth - 4, kCardSlotHeight - 4, 12, Stroked(kInk, kOutline)));
  return cover;
}

}  // namespace lanehold::art
