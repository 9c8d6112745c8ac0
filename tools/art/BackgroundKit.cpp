/*
 * Builds the shared scenery pieces as lists of vector elements, from sky and ridge to ground
 * texture and corner shading, which a caller adds to its document from back to front. The
 * scattered pieces draw positions and sizes from one Scatter passed by reference, so they share
 * its state. The order of calls, the counts and the number of draws per item therefore decide
 * where later pieces land. Sizes follow the canvas and ground constants, so pieces line up without
 * knowing of one another.
 */
#include <cmath>

#include "art/Backgrounds.h"
#include "art/Shapes.h"

namespace lanehold::art {

// The product stays below 2^47, so it fits. A state of 0 would stay 0, hence the constructor's
// swap to 1. Seed 1 gives state 48271, and Between(0, 100) then returns about 0.00225.
double Scatter::Between(double low, double high) {
  // The "minimal standard" generator: exact in 64-bit integers, so every platform agrees.
  state_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * 48271u) % 2147483647u);
  return low + (high - low) * (state_ / 2147483647.0);
}

std::vector<Element> SkyBand(Colour top, Colour horizon) {
  // The fill runs 10 px past the horizon, so no gap shows where the ground's edge is painted over
  // it.
  return {Rect(0, 0, kBackdropWidth, kGroundTop + 10, 0,
               Filled(LinearGradient{{0, 0}, {0, kGroundTop}, {{0, top, 1}, {1, horizon, 1}}}))};
}

std::vector<Element> Ridge(Scatter& scatter, double height, double bumpiness, double base,
                           Colour colour) {
  std::vector<Vec2> crest;
  // The crest has 14 points, from x = -60 to 1370. A jitter of 25 is under half the 110 step, so
  // they stay in order, and both ends fall outside the canvas, hiding the outlined sides.
  for (double x = -60; x <= kBackdropWidth + 120; x += 110) {
    crest.push_back(
        {x + scatter.Between(-25, 25), height + scatter.Between(-bumpiness, bumpiness)});
  }
  PathData ridge = SmoothOpen(crest);
  ridge.LineTo({crest.back().x, base}).LineTo({crest.front().x, base}).Close();
  return {Path(ridge, Outlined(VerticalShade(colour, height - bumpiness, base), 3))};
}

std::vector<Element> GroundBand(Colour near, Colour far, Colour band) {
  std::vector<Element> ground{Rect(
      0, kGroundTop, kBackdropWidth, kBackdropHeight - kGroundTop, 0,
      Filled(LinearGradient{{0, kGroundTop}, {0, kBackdropHeight}, {{0, far, 1}, {1, near, 1}}}))};
  // Wide, faint bands: texture, not lane marks (the number of lanes changes by level).
  for (double y = kGroundTop + 30; y < kBackdropHeight; y += 64) {
    ground.push_back(Rect(0, y, kBackdropWidth, 32, 0, Filled(band, 0.1)));
  }
  ground.push_back(
      Rect(0, kGroundTop, kBackdropWidth, 14, 0,
           Filled(LinearGradient{
               {0, kGroundTop}, {0, kGroundTop + 14}, {{0, kInk, 0.35}, {1, kInk, 0}}})));
  ground.push_back(Path(Polyline({{0, kGroundTop}, {kBackdropWidth, kGroundTop}}, false),
                        Stroked(kInk, 3, 0.6)));
  return ground;
}

std::vector<Element> GrassTufts(Scatter& scatter, int count, Colour colour) {
  std::vector<Element> tufts;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{scatter.Between(kBarricadeWidth + 20, kBackdropWidth - 10),
                  scatter.Between(kGroundTop + 20, kBackdropHeight - 8)};
    // Nearer tufts are drawn larger: the second factor is 0.616 at y = 246 and about 0.99 at y =
    // 712.
    const double s = scatter.Between(0.7, 1.3) * (0.6 + 0.4 * (at.y - kGroundTop) / 500);
    PathData blades;
    blades.MoveTo(at + Vec2{-6 * s, -9 * s}).LineTo(at).LineTo(at + Vec2{0, -13 * s});
    blades.MoveTo(at).LineTo(at + Vec2{7 * s, -8 * s});
    tufts.push_back(Path(blades, Stroked(colour, 2.5 * s, 0.55)));
  }
  return tufts;
}

std::vector<Element> Pebbles(Scatter& scatter, int count, Colour colour) {
  std::vector<Element> pebbles;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{scatter.Between(kBarricadeWidth + 20, kBackdropWidth - 10),
                  scatter.Between(kGroundTop + 16, kBackdropHeight - 6)};
    const double r = scatter.Between(2.5, 5.5) * (0.6 + 0.4 * (at.y - kGroundTop) / 500);
    pebbles.push_back(Ellipse(at, r * 1.4, r, Filled(colour, 0.45)));
    pebbles.push_back(Ellipse(at + Vec2{-r * 0.3, -r * 0.35}, r * 0.6, r * 0.35,
                              Filled(Shade(colour, 0.5), 0.35)));
  }
  return pebbles;
}

std::vector<Element> Patches(Scatter& scatter, int count, Colour colour) {
  std::vector<Element> patches;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{scatter.Between(kBarricadeWidth + 60, kBackdropWidth - 40),
                  scatter.Between(kGroundTop + 40, kBackdropHeight - 30)};
    const double r = scatter.Between(30, 70);
    patches.push_back(
        Path(SmoothClosed(Blob(at, r, r * 0.35, {1, 0.8, 1.1, 0.9, 1}, 9)), Filled(colour, 0.16)));
  }
  return patches;
}

std::vector<Element> HazeClouds(Scatter& scatter, int count, Colour colour, double opacity) {
  std::vector<Element> clouds;
  for (int i = 0; i < count; ++i) {
    const Vec2 at{scatter.Between(40, kBackdropWidth - 40), scatter.Between(40, 140)};
    const double w = scatter.Between(60, 120);
    PathData cloud = Puffy(at, w, w * 0.28, 9, 0);
    clouds.push_back(Path(cloud, Filled(colour, opacity)));
  }
  return clouds;
}

std::vector<Element> Vignette(Colour colour, double strength) {
  // The shade starts 0.6 * 820 = 492 px from the centre. A bottom corner is about 753 px away, so
  // with strength 0.45 it gets roughly 0.36.
  const Vec2 centre{kBackdropWidth / 2, kBackdropHeight * 0.45};
  Element shade =
      Rect(0, 0, kBackdropWidth, kBackdropHeight, 0,
           Filled(RadialGradient{centre, 820, {{0.6, colour, 0}, {1, colour, strength}}}));
  return {shade};
}

}  // namespace lanehold::art
