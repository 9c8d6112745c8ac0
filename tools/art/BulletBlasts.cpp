// The heavy shots: the cannon's balls and the rockets, and the blasts where they land.
#include <array>

#include "art/Bullets.h"
#include "art/Effects.h"
#include "art/Shapes.h"
#include "art/UnitGear.h"

namespace lanehold::art {

namespace {

// A few frames of the explosion, fitted to a square canvas of `size`.
Document Blast(double size, int frame, const std::array<int, 7>& frames) {
  Document blast(size, size);
  // The remainder keeps the index inside the table, so frames past the seventh start over: frame 8
  // shows entry 1.
  const int source = frames[static_cast<std::size_t>(frame) % frames.size()];
  const double scale = size / 220;
  // Point (110, 118) of the explosion is moved to the origin first, so that resizing leaves it in
  // place, and then to its spot on the canvas. For size 120 the scale is about 0.545 and the spot
  // is (60, 64.8).
  blast.Add(Transformed(
      Resized(Transformed(ExplosionShapes(source), Affine::Translate(-110, -118)), scale),
      Affine::Translate(size / 2, size * 0.54)));
  return blast;
}

// Entries are frame numbers for ExplosionShapes. The short table skips ahead sooner and holds
// frame 10 for two steps; the long one reaches it at the last step.
constexpr std::array<int, 7> kShortBlast{0, 1, 2, 4, 7, 10, 10};
constexpr std::array<int, 7> kLongBlast{0, 1, 2, 3, 5, 7, 10};

std::vector<Element> IronBall(Vec2 at, double r, int frame) {
  std::vector<Element> ball{
      Circle(at, r,
             Outlined(RadialGradient{
                 at - Vec2{r * 0.4, r * 0.4},
                 r * 1.5,
                 {{0, Hex("#9aa0ac"), 1}, {0.5, Hex("#3e4250"), 1}, {1, Hex("#1e2028"), 1}}}))};
  // A seam that turns as the ball spins.
  const Affine turn = Affine::Translate(at) * Affine::Rotate(frame * 90.0);
  // The seam's points are given relative to the ball's centre and turned a quarter per frame, a
  // full spin in four. The highlight below is not turned, so the light stays at the upper left.
  PathData seam;
  seam.MoveTo(turn.Apply({-r * 0.6, -r * 0.3}))
      .QuadTo(turn.Apply({0, r * 0.2}), turn.Apply({r * 0.6, -r * 0.3}));
  ball.push_back(Path(seam, Stroked(Hex("#14161c"), 1.6)));
  ball.push_back(Circle(at - Vec2{r * 0.35, r * 0.4}, r * 0.22, Filled(Hex("#e0e4ec"), 0.85)));
  return ball;
}

// A flame trailing behind a shot that flies right, its root at `root`.
std::vector<Element> Trail(Vec2 root, double length, double height, bool blue) {
  // Mirroring happens about the flame's own root, before the move, so the root lands exactly on
  // `root`.
  return Transformed(FlameTongue({0, 0}, length, height, blue),
                     Affine::Translate(root) * Affine::Scale(-1, 1));
}

}  // namespace

Document Cannonball(int frame) {
  Document shot(36, 28);
  for (int i = 0; i < 2; ++i) {
    // Odd frames move both smoke puffs 2 px back and 2 px up. The second puff is smaller and
    // fainter than the first.
    const double x = 12 - i * 7 - (frame % 2) * 2.0;
    shot.Add(
        Circle({x, 14 + (i - frame % 2) * 2.0}, 4.5 - i, Filled(Hex("#d8d0cc"), 0.55 - i * 0.2)));
  }
  shot.Add(IronBall({25, 14}, 9, frame));
  return shot;
}

Document CannonBlast(int frame) {
  return Blast(120, frame, kShortBlast);
}

Document HotShot(int frame) {
  Document shot(52, 36);
  const Vec2 at{38, 18};
  shot.Add(Trail(at + Vec2{-6, 0}, 26 + (frame % 2) * 5.0, 9 + (frame % 3), false));
  shot.Add(Circle(at, 16, Filled(Glow(at, 16, Hex("#ff8a2a"), 0.7))));
  shot.Add(IronBall(at, 10.5, frame));
  // The heat tint is clear in the middle and strongest at the rim, so it must go over the iron
  // ball, whose seam still shows through.
  shot.Add(Circle(
      at, 10.5,
      Filled(RadialGradient{at, 10.5, {{0, Hex("#ffb040"), 0}, {1, Hex("#ff5a1e"), 0.55}}})));
  return shot;
}

Document BigCannonBlast(int frame) {
  return Blast(160, frame, kShortBlast);
}

Document RocketFlight(int frame) {
  Document shot(72, 28);
  shot.Add(Circle({8 + (frame % 3) * 2.0, 14}, 5, Filled(Hex("#d8d0cc"), 0.5)));
  // Length changes in threes and height in twos, so the flicker repeats after six frames.
  shot.Add(Trail({42, 14}, 22 + (frame % 3) * 4.0, 7 + (frame % 2) * 1.5, false));
  shot.Add(Rocket({66, 14}, false));
  return shot;
}

Document RocketBlast(int frame) {
  return Blast(150, frame, kLongBlast);
}

Document MissileFlight(int frame) {
  Document shot(86, 32);
  shot.Add(Circle({8 + (frame % 3) * 2.0, 16}, 6, Filled(Hex("#d8d0cc"), 0.5)));
  shot.Add(Trail({50, 16}, 30 + (frame % 3) * 5.0, 9 + (frame % 2) * 2.0, true));
  // The rocket is drawn at the origin so that enlarging it by 1.3 does not shift it, and is placed
  // afterwards.
  shot.Add(Transformed(Resized(Rocket({0, 0}, true), 1.3), Affine::Translate(80, 16)));
  return shot;
}

Document MissileBlast(int frame) {
  return Blast(190, frame, kLongBlast);
}

}  // namespace lanehold::art
