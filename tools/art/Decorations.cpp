/*
 * Draws two still clouds and two flapping birds. Both clouds come from one routine fed with
 * different lists of puffs, both birds from another fed with colours and a size. The bird is built
 * around the origin and then moved to the middle of its canvas, while the cloud's puffs are given
 * in canvas coordinates. A bird's frame number changes nothing but the angle of its wings.
 */
#include "art/Decorations.h"

#include <array>

#include "art/Shapes.h"

namespace lanehold::art {

namespace {

struct Puff {
  Vec2 centre;
  double rx;
  double ry;
};

// A cloud as one outline around overlapping puffs, white on top, lilac underneath.
Document Cloud(double width, double height, const std::vector<Puff>& puffs) {
  Document cloud(width, height);
  PathData shape;
  for (const Puff& puff : puffs) shape.Append(Puffy(puff.centre, puff.rx, puff.ry, 8));
  // The gradient spans y 10 to 110 on a cloud 120 high, so the lilac starts to gather below y 70.
  cloud.Add(MergedOutline(
      shape,
      LinearGradient{{0, 10},
                     {0, height - 10},
                     {{0, Hex("#ffffff"), 1}, {0.6, Hex("#f4f0fa"), 1}, {1, Hex("#c8c0e0"), 1}}}));
  cloud.Add(Ellipse({width * 0.36, height * 0.38}, width * 0.12, height * 0.08,
                    Filled(Hex("#ffffff"), 0.8)));
  return cloud;
}

// Wing angles through one flap: up, level, down, level.
constexpr std::array<double, 4> kFlap{25, 85, 140, 85};

struct BirdLook {
  Colour body;
  Colour belly;
  Colour beak;
  double size;
};

// A bird flying left: the far wing behind the body, the near wing in front, beating.
std::vector<Element> FlyingBird(const BirdLook& look, int frame) {
  const double s = look.size;
  // Points are scaled by the bird's size but the outline width is not, so small and large birds
  // keep the same line weight.
  const auto p = [s](double x, double y) { return Vec2{x * s, y * s}; };
  // The wing's joint lies at its origin, which makes the rotations below swing it about the
  // shoulder.
  const std::vector<Vec2> wing{p(0, 0), p(-4, -6), p(-1, -13), p(5, -16), p(8, -9), p(7, -2)};
  // The remainder wraps the frame, so frame 4 repeats frame 0 and the index stays inside the
  // table.
  const double angle = kFlap[static_cast<std::size_t>(frame) % kFlap.size()];
  const Vec2 shoulder = p(2, -1);
  Element far = Path(SmoothClosed(wing), Outlined(Shade(look.body, -0.25), kDetailLine));
  // The far wing sits a little behind the shoulder and is turned 15 degrees less than the near
  // one, so the two do not hide each other.
  far.transform = Affine::Translate(shoulder + p(3, -2)) * Affine::Rotate(angle - 15);
  Element near =
      Path(SmoothClosed(wing), Outlined(Shading(look.body, p(-5, -20), p(10, 0)), kDetailLine));
  near.transform = Affine::Translate(shoulder) * Affine::Rotate(angle);
  const std::vector<Vec2> body{p(-13, -3), p(-6, -7), p(6, -5), p(14, -4), p(21, -6),
                               p(19, 0),   p(12, 4),  p(0, 6),  p(-9, 4)};
  // The order is the paint order: far wing, body and face, then the near wing over them.
  return {far,
          Path(SmoothClosed(body), Outlined(Shading(look.body, p(-12, -8), p(14, 6)), kDetailLine)),
          Ellipse(p(-3, 2), 6 * s, 3 * s, Filled(look.belly)),
          Polygon({p(-12.5, -4), p(-19, -1.5), p(-12, 0)}, Outlined(look.beak, 1.5)),
          Circle(p(-8, -3.5), 1.5 * s, Filled(kInk)),
          Circle(p(-8.4, -3.9), 0.5 * s, Filled(Hex("#ffffff"))),
          near};
}

}  // namespace

Document CloudWide() {
  return Cloud(260, 120,
               {{{74, 66}, 40, 26},
                {{124, 52}, 44, 32},
                {{180, 64}, 38, 26},
                {{216, 78}, 26, 18},
                {{44, 82}, 24, 16},
                {{130, 82}, 64, 16}});
}

Document CloudTall() {
  return Cloud(260, 120,
               {{{96, 60}, 38, 32},
                {{150, 50}, 40, 34},
                {{196, 74}, 32, 22},
                {{60, 80}, 28, 18},
                {{130, 84}, 64, 14}});
}

Document Bird(int frame) {
  Document bird(48, 32);
  bird.Add(Transformed(FlyingBird({Hex("#5a8ad0"), Hex("#f6e0b0"), Hex("#f2b030"), 0.85}, frame),
                       Affine::Translate(24, 16)));
  return bird;
}

Document Crow(int frame) {
  Document crow(56, 40);
  crow.Add(Transformed(FlyingBird({Hex("#4a3e5a"), Hex("#5a5068"), Hex("#8a8490"), 1.05}, frame),
                       Affine::Translate(28, 20)));
  return crow;
}

}  // namespace lanehold::art
