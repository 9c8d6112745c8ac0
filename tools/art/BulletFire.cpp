// The shots that are not solid: the pitchfork's swoosh, the flamer's bursts and the tesla's
// sparks, with their hits.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Bullets.h"
#include "art/Shapes.h"
#include "art/UnitGear.h"

namespace lanehold::art {

namespace {

// Turns a frame into a table index, holding the last entry instead of looping: with a count of 4,
// frame 7 gives 3 and -1 gives 0. The count must be at least 1 and match the length of the
// caller's tables.
std::size_t Step(int frame, std::size_t count) {
  return static_cast<std::size_t>(std::clamp(frame, 0, static_cast<int>(count) - 1));
}

// A crescent round `centre`, from angle `from` to `to` (degrees, 0 ahead, 90 down), `width`
// thick in its middle and pointed at both ends.
PathData Crescent(Vec2 centre, double radius, double width, double from, double to) {
  constexpr int kSamples = 18;
  std::vector<Vec2> outer;
  std::vector<Vec2> inner;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples;
    const double a = (from + (to - from) * t) * std::numbers::pi / 180;
    const Vec2 dir{std::cos(a), std::sin(a)};
    outer.push_back(centre + dir * radius);
    // The sine is 0 at both ends and 1 halfway, which makes the points. With radius 44 and width
    // 18 the inner edge dips to 26 in the middle.
    inner.push_back(centre + dir * (radius - width * std::sin(t * std::numbers::pi)));
  }
  std::vector<Vec2> points = outer;
  // The inner edge is added backwards so that the outline goes out along one arc and returns along
  // the other without crossing itself.
  points.insert(points.end(), inner.rbegin(), inner.rend());
  return Polyline(points, true);
}

// The swoosh sweeping down: half drawn, full, then thinning away.
std::vector<Element> Sweep(Vec2 centre, double radius, double width, int frame, Colour edge) {
  // One entry per frame, read together through Step. The first frame stops at 10 degrees, so it
  // shows 80 of the 140 degrees; later frames keep the full arc while thickness and opacity fall.
  static constexpr double kEnd[] = {10, 70, 70, 70, 70};
  static constexpr double kThick[] = {0.9, 1.0, 0.85, 0.6, 0.35};
  static constexpr double kAlpha[] = {0.9, 1.0, 0.9, 0.6, 0.3};
  const std::size_t s = Step(frame, 5);
  const PathData crescent = Crescent(centre, radius, width * kThick[s], -70, kEnd[s]);
  // Painted in order: a coloured glow held within the crescent, the white blade with its ink line,
  // then a coloured streak. The streak starts 20 degrees later and ends 15 earlier, which keeps it
  // clear of the tips.
  return {
      Path(crescent, Filled(Glow(centre + Vec2{radius * 0.8, 0}, radius, edge, 0.6 * kAlpha[s]))),
      Path(crescent,
           {.fill = Hex("#ffffff"), .stroke = kInk, .strokeWidth = 2, .opacity = kAlpha[s]}),
      Path(Crescent(centre, radius - width * 0.55, width * 0.25 * kThick[s], -50, kEnd[s] - 15),
           Filled(edge, kAlpha[s]))};
}

// Two crossed streaks and a glint where a blade struck.
Document Slash(double size, int frame, Colour colour) {
  Document slash(size, size);
  static constexpr double kGrow[] = {0.5, 1.0, 1.0, 0.9};
  static constexpr double kAlpha[] = {1.0, 1.0, 0.65, 0.3};
  const std::size_t s = Step(frame, 4);
  const Vec2 c{size / 2, size / 2};
  // For size 48 the half-width is 10.8 in the first frame and 21.6 in the second.
  const double r = size * 0.45 * kGrow[s];
  // Both streaks share one path, so the ink pass lies wholly beneath the white one. Stroking them
  // one by one would put the second streak's ink across the first.
  PathData cross;
  cross.MoveTo(c + Vec2{-r, -r * 0.7}).LineTo(c + Vec2{r, r * 0.7});
  cross.MoveTo(c + Vec2{-r * 0.7, r}).LineTo(c + Vec2{r * 0.7, -r});
  slash.Add(Circle(c, r, Filled(Glow(c, r, colour, 0.7 * kAlpha[s]))));
  slash.Add(Path(cross, Stroked(kInk, size / 8, 0.5 * kAlpha[s])));
  slash.Add(Path(cross, Stroked(Hex("#ffffff"), size / 14, kAlpha[s])));
  if (s <= 1) slash.Add(Path(Star(c, 4, r * 0.5, r * 0.15, 45), Filled(Hex("#ffffff"))));
  return slash;
}

// The fire is palest at `from` and red at `to`, so the caller picks the hot side: Fireball starts
// at the front top corner, Scorch at the top.
LinearGradient FireFill(Vec2 from, Vec2 to) {
  return {from, to, {{0, Hex("#fff0a0"), 1}, {0.45, Hex("#ffa030"), 1}, {1, Hex("#e8401e"), 1}}};
}

// A rolling burst of flame flying right: puffs of fire, the biggest in front.
std::vector<Element> Fireball(double width, double height, int frame, bool blue) {
  std::vector<Element> parts;
  const double mid = height / 2;
  // The value is -1 on even frames and 1 on odd ones. Neighbouring puffs move opposite ways by 1.5
  // px, so the burst seems to churn.
  const double wobble = (frame % 2) * 2.0 - 1;
  PathData puffs;
  for (int i = 0; i < 4; ++i) {
    const double t = i / 3.0;
    // Puffs grow towards the front. In a 90 by 48 burst the first is at x = 18 with radius about
    // 7.7 and the last at 67.5 with about 17.3. They are gathered in one path so that
    // MergedOutline handles them together.
    const double r = height * (0.16 + 0.2 * t);
    const Vec2 at{width * (0.2 + 0.55 * t), mid + wobble * (i % 2 == 0 ? 1.5 : -1.5)};
    puffs.Append(Puffy(at, r, r * 0.9, 6, frame * 25.0 + i * 40));
  }
  Append(parts, MergedOutline(puffs, FireFill({width, 0}, {0, height})));
  // `blue` changes the heart of the flame alone; the puffs keep the same fire colours.
  parts.push_back(Ellipse({width * 0.66, mid}, height * 0.2, height * 0.14,
                          Filled(blue ? Hex("#d0f4ff") : Hex("#fff6c8"))));
  if (blue)
    parts.push_back(
        Ellipse({width * 0.66, mid}, height * 0.1, height * 0.07, Filled(Hex("#5ac8ff"))));
  return parts;
}

// Fire where the flame hit, turning to smoke.
Document Scorch(double size, int frame, bool blue) {
  Document scorch(size, size);
  static constexpr double kGrow[] = {0.6, 0.9, 1.0, 1.0};
  const std::size_t s = Step(frame, 4);
  const Vec2 c{size / 2, size * 0.55};
  const double r = size * 0.32 * kGrow[s];
  // Smoke and fire overlap in step 2, where the smoke goes underneath and the fire shrinks to 0.6
  // of its size. Step 3 is smoke alone.
  if (s >= 2) scorch.Add(Puff(c + Vec2{0, -size * 0.12}, r * 1.05, s == 2 ? 0.8 : 0.45));
  if (s <= 2) {
    const double fire = s == 2 ? 0.6 : 1.0;
    scorch.Add(MergedOutline(Puffy(c, r * fire, r * fire * 0.85, 7, frame * 30.0),
                             FireFill(c - Vec2{0, r}, c + Vec2{0, r})));
    scorch.Add(Circle(c, r * 0.45 * fire, Filled(blue ? Hex("#d0f4ff") : Hex("#fff6c8"))));
  }
  return scorch;
}

// A ball of lightning with arcs leaping off it.
Document Lightning(double size, double core, int arcs, int frame) {
  Document ball(size, size);
  const Vec2 c{size / 2, size / 2};
  ball.Add(Circle(c, size / 2 - 1, Filled(Glow(c, size / 2 - 1, Hex("#5ae8ff"), 0.75))));
  for (int i = 0; i < arcs; ++i) {
    // Arcs are spread evenly and turn 37 degrees per frame. With no arcs the loop is skipped, so
    // the division by `arcs` is not reached.
    const double a = (i * 360.0 / arcs + frame * 37) * std::numbers::pi / 180;
    // Neighbouring arcs differ by 3 px and swap on the next frame. For size 44 they reach 19 or 16
    // px, inside the canvas.
    const double reach = size / 2 - 3 - ((i + frame) % 2) * 3.0;
    ball.Add(Zap(c, c + Vec2{std::cos(a), std::sin(a)} * reach, 2, 2.5, frame * 7 + i, 1.4));
  }
  // The core goes on after the arcs to hide where they meet in the centre.
  ball.Add(Circle(
      c, core,
      Outlined(
          RadialGradient{
              c, core, {{0, Hex("#ffffff"), 1}, {0.6, Hex("#c8f8ff"), 1}, {1, Hex("#3ab8f0"), 1}}},
          kDetailLine)));
  return ball;
}

// The zap where it struck: a flash, arcs thrown out, a fading ring.
Document Discharge(double size, int frame) {
  Document zap(size, size);
  static constexpr double kReach[] = {0.45, 0.8, 1.0, 1.0};
  static constexpr double kAlpha[] = {1.0, 1.0, 0.7, 0.35};
  const std::size_t s = Step(frame, 4);
  const Vec2 c{size / 2, size / 2};
  // The 2 px margin leaves room at the canvas edge. For size 64 the radius goes 13.5, 24, 30, 30.
  const double r = (size / 2 - 2) * kReach[s];
  zap.Add(Circle(c, r, Filled(Glow(c, r, Hex("#5ae8ff"), 0.8 * kAlpha[s]))));
  // The white flash belongs to step 0, the arcs to steps 0 to 2 and the ring to steps 1 to 3, so
  // the last step is a faint glow and ring.
  if (s <= 2) {
    for (int i = 0; i < 6; ++i) {
      const double a = (i * 60.0 + s * 17) * std::numbers::pi / 180;
      zap.Add(Zap(c + Vec2{std::cos(a), std::sin(a)} * (r * 0.2),
                  c + Vec2{std::cos(a), std::sin(a)} * r, 2, size / 24, i + 5 * frame,
                  s == 2 ? 1.0 : 1.5));
    }
  }
  if (s >= 1) zap.Add(Circle(c, r * 0.85, Stroked(Hex("#c8f8ff"), 2.5, kAlpha[s])));
  if (s == 0) zap.Add(Circle(c, r * 0.5, Filled(Hex("#ffffff"))));
  return zap;
}

}  // namespace

Document Swoosh(int frame) {
  Document swoosh(90, 100);
  swoosh.Add(Sweep({30, 50}, 44, 18, frame, Hex("#a8e0ff")));
  return swoosh;
}

Document SlashHit(int frame) {
  return Slash(48, frame, Hex("#a8e0ff"));
}

// Blades are added from the rearmost to the foremost, so the front one lies on top. Their leading
// edges are at x = 54, 67 and 80.
Document GoldenSwoosh(int frame) {
  Document swoosh(100, 110);
  // Three blades, one for each prong of the trident.
  for (int i = 2; i >= 0; --i)
    swoosh.Add(Sweep({30 - i * 7.0, 55}, 50 - i * 6.0, 14, frame, kGold));
  return swoosh;
}

Document GoldenSlashHit(int frame) {
  return Slash(56, frame, kGold);
}

Document FlameBurst(int frame) {
  Document burst(90, 48);
  // Fireball places its puffs as fractions of the size it is given, so these numbers have to match
  // the canvas above.
  burst.Add(Fireball(90, 48, frame, false));
  return burst;
}

Document FlameHit(int frame) {
  return Scorch(56, frame, false);
}

Document BlueFlameBurst(int frame) {
  Document burst(110, 56);
  burst.Add(Fireball(110, 56, frame, true));
  return burst;
}

Document BlueFlameHit(int frame) {
  return Scorch(64, frame, true);
}

Document SparkBall(int frame) {
  return Lightning(44, 8, 4, frame);
}

Document ZapHit(int frame) {
  return Discharge(64, frame);
}

Document StormBall(int frame) {
  Document ball = Lightning(60, 11, 6, frame);
  // The ring is centred at half of the 60 px canvas and is added last, so it crosses in front of
  // the core.
  ball.Add(Ellipse({30, 30}, 22, 8, Stroked(Hex("#e0ffff"), 1.6, 0.7)));
  return ball;
}

Document StormHit(int frame) {
  return Discharge(84, frame);
}

}  // namespace lanehold::art
