// The numbered frame sequences: the thrown rock, the jammer's waves and the explosion.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Effects.h"
#include "art/Props.h"
#include "art/Shapes.h"

namespace lanehold::art {

Document FlyingRock(int frame) {
  Document rock(48, 48);
  // It flies to the left: a little dust trails behind it on the right.
  const double puff = 0.5 + 0.1 * (frame % 3);
  rock.Add(Circle({40, 27}, 4, Filled(Hex("#c8b8a8"), puff)));
  rock.Add(Circle({45, 22}, 2.5, Filled(Hex("#c8b8a8"), puff * 0.7)));
  rock.Add(Transformed(Rock(15, -60.0 * frame), Affine::Translate(22, 24)));
  return rock;
}

namespace {

// A ring with a jagged rim, like a crackling signal.
PathData JaggedRing(Vec2 centre, double radius, double teeth, double phase) {
  std::vector<Vec2> points;
  const int count = static_cast<int>(teeth) * 2;
  for (int i = 0; i < count; ++i) {
    const double angle = (360.0 * i / count + phase) * std::numbers::pi / 180.0;
    const double r = radius + (i % 2 == 0 ? 2.5 : -2.5);
    points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return Polyline(points, true);
}

}  // namespace

Document JammingWave(int frame) {
  Document wave(120, 120);
  const Vec2 c{60, 60};
  constexpr int kRings = 3;
  const Colour signal = Hex("#d070ff");
  wave.Add(Circle(c, 16, Filled(Glow(c, 16, signal, 0.7))));
  for (int ring = 0; ring < kRings; ++ring) {
    // Each ring is a third of a cycle behind the one before; frame 10 would equal frame 0.
    const double age = std::fmod(frame / static_cast<double>(kWaveFrames) + ring / 3.0, 1.0);
    const double radius = 10 + age * 46;
    const double fade = 1.0 - age;
    const PathData rim = JaggedRing(c, radius, 10 + ring * 2, frame * 9.0 + ring * 20);
    wave.Add(Path(rim, Stroked(kInk, 7, fade * 0.6)));
    wave.Add(Path(rim, Stroked(signal, 4, fade)));
  }
  wave.Add(Circle(c, 5, Outlined(Hex("#f0c8ff"), 2)));
  return wave;
}

namespace {

const Vec2 kBlast{110, 118};

struct PuffSpot {
  Vec2 at;
  double size;
};

// The cloud after the fire: puffs that drift up and apart as they thin out.
std::vector<Element> Smoke(double spread, double size, double opacity, Colour colour) {
  static constexpr PuffSpot kPuffs[] = {{{-38, 8}, 0.85},  {{0, -22}, 1.0}, {{36, 6}, 0.9},
                                        {{-18, 30}, 0.75}, {{22, 30}, 0.8}, {{-8, -2}, 1.05}};
  PathData puffs;
  for (const PuffSpot& puff : kPuffs) {
    const Vec2 at = kBlast + Vec2{puff.at.x * spread, puff.at.y * spread - (spread - 1) * 30};
    const double r = 30 * puff.size * size;
    puffs.Append(Puffy(at, r, r * 0.9, 7, puff.at.x));
  }
  const double reach = 80 * spread;
  return MergedOutline(
      puffs, Shading(colour, kBlast - Vec2{reach, reach}, kBlast + Vec2{reach, reach}, 0.3, 0.3),
      opacity);
}

// A ball of fire: red rim, orange body, a yellow-white heart.
std::vector<Element> Fireball(double radius, double bumps) {
  const std::vector<Vec2> outer =
      Blob(kBlast, radius, radius * 0.92, {1.0, 1.0 - bumps, 1.0, 1.0 - bumps * 0.6}, 14, 7);
  const std::vector<Vec2> inner =
      Blob(kBlast + Vec2{-4, -4}, radius * 0.66, radius * 0.6, {1.0, 1.0 - bumps, 1.0}, 12, 20);
  return {Path(SmoothClosed(outer),
               Outlined(RadialGradient{
                   kBlast,
                   radius,
                   {{0, Hex("#ffd040"), 1}, {0.7, Hex("#ff8a2a"), 1}, {1, Hex("#e0401e"), 1}}})),
          Path(SmoothClosed(inner),
               Filled(RadialGradient{kBlast + Vec2{-4, -4},
                                     radius * 0.66,
                                     {{0, Hex("#fffbe0"), 1}, {1, Hex("#ffd84a"), 1}}}))};
}

std::vector<Element> Flash(double outer, double inner, double turn) {
  return {Circle(kBlast, outer * 1.2, Filled(Glow(kBlast, outer * 1.2, Hex("#fff4b0"), 0.9))),
          Path(Star(kBlast, 10, outer, inner, turn), Outlined(Hex("#fff0a0"), 3)),
          Path(Star(kBlast, 10, outer * 0.6, inner * 0.6, turn + 18), Filled(Hex("#ffffff")))};
}

// Bits thrown out by the blast, further each frame.
std::vector<Element> Debris(double distance, double opacity) {
  std::vector<Element> bits;
  for (int i = 0; i < 7; ++i) {
    const double angle = (i * 51.0 + 10) * std::numbers::pi / 180.0;
    const Vec2 at = kBlast + Vec2{std::cos(angle) * distance, std::sin(angle) * distance * 0.8};
    Element bit = Polygon({{-4, -3}, {4, -4}, {3, 4}, {-3, 3}}, Outlined(Hex("#5a4a4a"), 2));
    bit.transform = Affine::Translate(at) * Affine::Rotate(i * 40.0 + distance * 3);
    bit.style.opacity = opacity;
    bits.push_back(bit);
  }
  return bits;
}

}  // namespace

std::vector<Element> ExplosionShapes(int frame) {
  std::vector<Element> blast;
  const Colour smoke = Hex("#8a7a92");
  switch (frame) {
    case 0:
      Append(blast, Flash(34, 14, 0));
      break;
    case 1:
      Append(blast, Flash(80, 30, 9));
      Append(blast, Fireball(38, 0.1));
      break;
    case 2:
      Append(blast, Flash(96, 46, 4));
      Append(blast, Fireball(62, 0.12));
      Append(blast, Debris(70, 1));
      break;
    default: {
      // From frame 3 the fire cools into smoke that rises, spreads and thins out.
      const int step = frame - 3;  // 0 .. 8
      // Late puffs shrink and drift apart, so they fade as separate wisps.
      const double spread = 1.0 + step * 0.12;
      const double size = step <= 3 ? 1.0 + step * 0.03 : 1.09 - (step - 3) * 0.08;
      const double opacity = std::clamp(1.0 - std::max(0, step - 3) * 0.17, 0.1, 1.0);
      Append(blast, Smoke(spread, size, opacity, smoke));
      if (step < 4) Append(blast, Fireball(74 - step * 16.0, 0.15));
      if (step < 3) Append(blast, Debris(86 + step * 10.0, 1.0 - step * 0.3));
      break;
    }
  }
  return blast;
}

Document Explosion(int frame) {
  Document blast(220, 220);
  blast.Add(ExplosionShapes(frame));
  return blast;
}

}  // namespace lanehold::art
