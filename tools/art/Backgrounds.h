#pragma once

#include <cstdint>
#include <vector>

#include "art/Svg.h"

// The three battle backdrops, 1280 x 720, and the pieces they share. The lanes run across
// y 250..690 on the left 85 %; the ground there stays calm so fighters read well on it, and
// the player's barricade stands at the far left edge.
namespace lanehold::art {

inline constexpr double kBackdropWidth = 1280;
inline constexpr double kBackdropHeight = 720;
inline constexpr double kGroundTop = 226;  // where the ground meets the scenery
inline constexpr double kBarricadeWidth = 64;

Document FarmBackdrop();       // bg_stage_1: a farm field by day
Document TownBackdrop();       // bg_stage_2: a town street at dusk
Document GraveyardBackdrop();  // bg_stage_3: a graveyard before a ruined city at night

// Pieces of the farm, for the pictures that show it again; each stands on `base`.
std::vector<Element> Barn(Vec2 base);  // a red barn and its silo, 100 px wide
std::vector<Element> Tree(Vec2 base, double size);
std::vector<Element> WindPump(Vec2 base);
// The pointed stakes down the left edge, the player's barricade.
std::vector<Element> StakeFence();

// A fixed-seed sequence of numbers, the same on every machine. Draw them into named values or
// braced lists, never as two arguments of one call: the order of those is up to the compiler.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}
  // A number in [low, high).
  double Between(double low, double high);

 private:
  std::uint32_t state_;
};

std::vector<Element> SkyBand(Colour top, Colour horizon);
// A rolling ridge from the left edge to the right, its top near `height`, filled down to `base`.
std::vector<Element> Ridge(Scatter& scatter, double height, double bumpiness, double base,
                           Colour colour);
// The ground from kGroundTop down, with faint wide bands and a darker edge at the horizon.
std::vector<Element> GroundBand(Colour near, Colour far, Colour band);
// Small specks of texture (tufts, stones, cracks) over the ground, low in contrast.
std::vector<Element> GrassTufts(Scatter& scatter, int count, Colour colour);
std::vector<Element> Pebbles(Scatter& scatter, int count, Colour colour);
// Wide flat smudges of another ground (dirt in grass, puddles on a road).
std::vector<Element> Patches(Scatter& scatter, int count, Colour colour);
// Soft static clouds low in the sky, behind everything else.
std::vector<Element> HazeClouds(Scatter& scatter, int count, Colour colour, double opacity);
// The soft darkening towards the corners.
std::vector<Element> Vignette(Colour colour, double strength);

}  // namespace lanehold::art
