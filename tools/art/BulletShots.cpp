// The small shots: the pistols' bullets, the rifle's tracer and laser beam, the pellets, and
// the sparks they make when they hit.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Bullets.h"
#include "art/Shapes.h"
#include "art/UnitGear.h"

namespace lanehold::art {

namespace {

// `core` fills the star and the late specks, `glow` colours the halo and the star's edge, and
// `rays` the strokes. The sets below are filled by position, so the field order matters.
struct SparkColours {
  Colour core;
  Colour glow;
  Colour rays;
};

// A hit's spark in four steps: a flash, a star with rays, rays flying apart, fading specks.
Document Burst(double size, int frame, const SparkColours& colours) {
  Document burst(size, size);
  const Vec2 c{size / 2, size / 2};
  const double r = size / 2 - 2;
  const double grow[] = {0.45, 0.85, 1.0, 1.0};
  const double fade[] = {1.0, 1.0, 0.75, 0.4};
  // Frames past 3 keep showing the last step. The clamp also keeps the index inside the four-entry
  // tables above.
  const auto step = static_cast<std::size_t>(std::clamp(frame, 0, 3));
  const double reach = r * grow[step];
  burst.Add(Circle(c, reach, Filled(Glow(c, reach, colours.glow, 0.8 * fade[step]))));
  if (step < 3) {
    PathData rays;
    for (int i = 0; i < 8; ++i) {
      const double a = (i * 45.0 + step * 10) * std::numbers::pi / 180;
      const Vec2 dir{std::cos(a), std::sin(a)};
      // The rays' inner end moves out from 0.1 to 0.5 to 0.7 of the reach, so they seem to fly
      // off. Long and short rays alternate, ending at 0.95 and 0.7, and by step 2 just the four
      // long ones have any length.
      const double inner = step == 0 ? 0.1 : 0.3 + 0.2 * static_cast<double>(step);
      rays.MoveTo(c + dir * (reach * inner)).LineTo(c + dir * (reach * (i % 2 == 0 ? 0.95 : 0.7)));
    }
    // The floor of 1.5 keeps rays visible on small sparks: size 32 would give about 1.45, while
    // size 56 gives about 2.5.
    burst.Add(Path(rays, Stroked(colours.rays, std::max(1.5, size / 22), fade[step])));
  }
  if (step <= 1) {
    burst.Add(
        Path(Star(c, 4, reach * 0.8, reach * 0.22, step * 20.0),
             {.fill = colours.core, .stroke = colours.glow, .strokeWidth = 1.5, .opacity = 1}));
  }
  // Five specks take over from the star, 72 degrees apart, and drift from 0.75 to 0.92 of the
  // reach as they fade.
  if (step >= 2) {
    for (int i = 0; i < 5; ++i) {
      const double a = (i * 72.0 + 30) * std::numbers::pi / 180;
      const Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * (reach * (step == 2 ? 0.75 : 0.92));
      burst.Add(Circle(at, std::max(1.2, size / 28), Filled(colours.core, fade[step])));
    }
  }
  return burst;
}

const SparkColours kBrassSpark{Hex("#fffbe0"), Hex("#ffd040"), Hex("#ffe890")};
const SparkColours kGoldSpark{Hex("#ffffff"), Hex("#ffc020"), Hex("#fff0a0")};
const SparkColours kOrange{Hex("#fff0c8"), Hex("#ff8a2a"), Hex("#ffc060")};
const SparkColours kSilver{Hex("#ffffff"), Hex("#c8d0e0"), Hex("#f0f4ff")};
const SparkColours kEmber{Hex("#fff0b0"), Hex("#ff6a1e"), Hex("#ffb040")};

// A short streak behind a shot flying right: wide at the head, gone at the tail.
Element Streak(Vec2 head, double length, double width, Colour colour, double opacity) {
  // The streak is a triangle with its point at the tail. The gradient runs along the same line, so
  // it fades out just as it narrows to nothing.
  PathData streak;
  streak.MoveTo(head + Vec2{0, -width / 2})
      .LineTo(head + Vec2{-length, 0})
      .LineTo(head + Vec2{0, width / 2});
  streak.Close();
  return Path(streak, Filled(LinearGradient{
                          head + Vec2{-length, 0}, head, {{0, colour, 0}, {1, colour, opacity}}}));
}

}  // namespace

Document HitSpark(int frame) {
  return Burst(32, frame, kSilver);
}

// A shot small enough that an ink outline would swallow it: a hot core in a glow instead.
std::vector<Element> HotSlug(Vec2 head, double rx, double ry, Colour glow, Colour edge) {
  // The glow spreads to 1.9 times the slug's size and goes first, so the bright core covers its
  // middle.
  return {Ellipse(head, rx * 1.9, ry * 1.9, Filled(Glow(head, rx * 1.9, glow, 0.85))),
          Ellipse(head, rx, ry,
                  {.fill = Hex("#fffbe8"), .stroke = edge, .strokeWidth = 1.4, .opacity = 1})};
}

Document PistolBullet(int frame) {
  Document shot(24, 12);
  // The streak shortens by 2 px per frame, from 14, and has a length while the frame is below 7.
  // Its blunt end at x = 14 is hidden under the slug, which starts at about 12.5.
  shot.Add(Streak({14, 6}, 14 - frame * 2.0, 6, Hex("#ffd050"), 0.85));
  shot.Add(HotSlug({17, 6}, 4.5, 2.6, Hex("#ffd040"), Hex("#e89a20")));
  return shot;
}

Document GoldenBullet(int frame) {
  Document shot(34, 16);
  // Streak, slug and glint are all placed from this point, so moving it keeps them together.
  const Vec2 head{25, 8};
  shot.Add(Streak(head, 22 - frame * 3.0, 10, Hex("#ffc020"), 0.9));
  shot.Add(HotSlug(head, 6.5, 3.8, Hex("#ffc020"), kGold));
  shot.Add(Glint(head + Vec2{-2, -4}, 4));
  return shot;
}

Document BrassSpark(int frame) {
  return Burst(40, frame, kBrassSpark);
}

Document GoldenBurst(int frame) {
  Document burst = Burst(56, frame, kGoldSpark);
  // A ring spreads in the two middle frames: radius 19 at opacity 0.6, then 26 at 0.4. The larger
  // one still fits the 56 px canvas, whose centre is (28, 28).
  if (frame == 1 || frame == 2) {
    burst.Add(Circle({28, 28}, 12.0 + frame * 7, Stroked(Hex("#fff0a0"), 2.5, 0.8 - frame * 0.2)));
  }
  return burst;
}

Document Tracer(int frame) {
  Document shot(56, 10);
  // The wide orange streak shortens by 6 px per frame, while the thin pale one over it keeps its
  // length, so the hot part near the head stays steady.
  shot.Add(Streak({50, 5}, 46 - frame * 6.0, 5, Hex("#ffb040"), 0.9));
  shot.Add(Streak({50, 5}, 24, 2.4, Hex("#fff6d0"), 1));
  shot.Add(Ellipse({49, 5}, 5, 2.6, Filled(Glow({49, 5}, 5, Hex("#fff0b0"), 1))));
  return shot;
}

Document OrangeSpark(int frame) {
  return Burst(40, frame, kOrange);
}

Document LaserBeam(int frame) {
  constexpr double kLength = 960;
  constexpr double kMid = 20;
  // Bright and wide as it fires, full for two frames, then thinning away.
  static constexpr double kWidth[] = {1.3, 1.0, 0.9, 0.45};
  // Multiplies the opacity of every layer, and kWidth scales their thickness, so the beam dims and
  // narrows together. Both tables need an entry for each of the four steps.
  static constexpr double kStrength[] = {1.0, 1.0, 0.9, 0.55};
  const auto step = static_cast<std::size_t>(std::clamp(frame, 0, 3));
  const double w = kWidth[step];
  const double a = kStrength[step];
  const Colour cyan = Hex("#5ae8ff");
  Document beam(kLength, 40);
  // Three bars are stacked from soft to bright, reaching 14, 5 and 2.2 px either side of the
  // middle before scaling. At the widest, 1.3, the outer one reaches 18.2 of the 20 px available.
  beam.Add(Rect(0, kMid - 14 * w, kLength, 28 * w, 14 * w,
                Filled(LinearGradient{{0, kMid - 14 * w},
                                      {0, kMid + 14 * w},
                                      {{0, cyan, 0}, {0.5, cyan, 0.45 * a}, {1, cyan, 0}}})));
  beam.Add(Rect(0, kMid - 5 * w, kLength, 10 * w, 5 * w, Filled(Hex("#3ab8f0"), 0.9 * a)));
  beam.Add(Rect(0, kMid - 2.2 * w, kLength, 4.4 * w, 2.2 * w, Filled(Hex("#f0ffff"), a)));
  // Rings travel along the beam; each frame finds them further on.
  for (int i = 0; i < 8; ++i) {
    // Rings are 120 px apart and move 40 per frame, so after three frames a ring stands where the
    // next one was. The remainder brings those passing 940 back to the start: the last ring in
    // frame 3 goes from 1020 to 80.
    const double x = std::fmod(60 + i * 120 + frame * 40.0, kLength - 20);
    beam.Add(Ellipse({x, kMid}, 3, 9 * w, Stroked(Hex("#c8f8ff"), 1.6, 0.7 * a)));
  }
  // The flare at the left end goes on last, covering the blunt start of the bars.
  beam.Add(Circle({6, kMid}, 16 * w, Filled(Glow({6, kMid}, 16 * w, Hex("#e0ffff"), a))));
  return beam;
}

Document Pellet(int frame) {
  Document pellet(16, 10);
  // This streak grows by 1 px per frame, unlike the bullets' streaks, which shrink. The pellet is
  // painted over its blunt end.
  pellet.Add(Streak({10, 5}, 9 + frame, 4, Hex("#e0e4ec"), 0.7));
  pellet.Add(Circle({11, 5}, 3.3,
                    {.fill = Shading(Hex("#d8dee8"), {8, 2}, {14, 8}, 0.5, 0.3),
                     .stroke = Hex("#6a7080"),
                     .strokeWidth = 1.2,
                     .opacity = 1}));
  return pellet;
}

// Uses the same colours as HitSpark on a smaller canvas. At size 28 both minimums in Burst apply:
// rays 1.5 px wide and specks of radius 1.2.
Document PelletSpark(int frame) {
  return Burst(28, frame, kSilver);
}

Document HotPellet(int frame) {
  Document pellet(18, 12);
  pellet.Add(Streak({12, 6}, 12 + frame, 6, Hex("#ff8a2a"), 0.9));
  // The glow lies between streak and pellet and reaches 2.3 px beyond the body, so the heat shows
  // round its edge.
  pellet.Add(Circle({12, 6}, 5.5, Filled(Glow({12, 6}, 5.5, Hex("#ffb040"), 0.9))));
  pellet.Add(Circle({12, 6}, 3.2, Outlined(Hex("#ffd870"), 1.5)));
  return pellet;
}

Document PelletFlare(int frame) {
  return Burst(32, frame, kEmber);
}

}  // namespace lanehold::art
