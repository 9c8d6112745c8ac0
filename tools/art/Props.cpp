/*
 * Draws a rock as a shaded, faceted outline with a crease and a highlight, all scaled from one
 * radius.
 */
#include "art/Props.h"

#include "art/Shapes.h"

namespace lanehold::art {

std::vector<Element> Rock(double radius, double rotation) {
  const Colour stone = Hex("#8f8580");
  const std::vector<Vec2> outline =
      Blob({0, 0}, radius, radius * 0.85, {1.0, 0.86, 1.06, 0.9, 1.0, 0.8, 1.04}, 7, rotation);
  const Colour crease = Shade(stone, -0.4);
  // The crease is turned by the angle that is also given to the outline, so the two move together.
  // The highlight and the shading do not use it, which keeps the light fixed.
  const Affine turn = Affine::Rotate(rotation);
  return {Path(Polyline(outline, true),
               Outlined(Shading(stone, {-radius, -radius}, {radius, radius}, 0.3, 0.35))),
          Path(Polyline({turn.Apply({-radius * 0.2, -radius * 0.1}),
                         turn.Apply({radius * 0.3, radius * 0.25}),
                         turn.Apply({radius * 0.2, radius * 0.6})},
                        false),
               Stroked(crease, kDetailLine * 0.7)),
          // The light stays on the upper left however the rock turns.
          Ellipse({-radius * 0.35, -radius * 0.4}, radius * 0.28, radius * 0.18,
                  Filled(Shade(stone, 0.6), 0.8))};
}

}  // namespace lanehold::art
