#pragma once

#include <vector>

#include "art/Figure.h"
#include "art/Shapes.h"
#include "art/UnitBody.h"

// What the units carry: materials, the flash and smoke of a shot, and the armour that every
// upgraded unit wears (a steel chest plate and shoulder plate with gold trim).
namespace lanehold::art {

inline constexpr Colour kGunMetal{0x4a, 0x4e, 0x5a};
inline constexpr Colour kSteelPlate{0xb4, 0xbc, 0xc8};
inline constexpr Colour kGold{0xf2, 0xc2, 0x30};
inline constexpr Colour kWoodStock{0x9a, 0x5e, 0x30};
inline constexpr Colour kBrass{0xd8, 0xa0, 0x40};
inline constexpr Colour kFlashCore{0xff, 0xf6, 0xc0};

// Outlined, with the strong highlight of polished metal.
Style Metal(Colour colour, Vec2 from, Vec2 to);
std::vector<Element> Rivet(Vec2 at, Colour colour = kSteelPlate);
// A four-pointed glint, for gold and glowing things.
std::vector<Element> Glint(Vec2 at, double size);

// The flash at a muzzle pointing along +x.
std::vector<Element> MuzzleFlash(Vec2 at, double size);
// A crackling electric line from a to b: a zigzag whose kinks are set by `seed`, a glow under
// a bright core.
std::vector<Element> Zap(Vec2 a, Vec2 b, int kinks, double amplitude, int seed, double width = 2);

// A rocket along +x, its nose at `nose`, 24 long; golden fins and nose when upgraded.
std::vector<Element> Rocket(Vec2 nose, bool golden);
// A tongue of flame along +x from `base`, with a hot core (blue-white when `blue`).
std::vector<Element> FlameTongue(Vec2 base, double length, double height, bool blue);

// A round puff of grey smoke.
std::vector<Element> Puff(Vec2 at, double radius, double opacity);

// A weapon let go as its unit falls (weapon coordinates, grip at the origin): it drops ahead of
// the unit and comes to rest on the ground with its grip at `restAt` (frame coordinates).
std::vector<Element> Dropped(std::vector<Element> weapon, int frame, Vec2 restAt);

// The upgraded unit's armour: a chest plate over the jacket and a plate on the near shoulder,
// steel with gold trim.
void AddArmour(Figure& figure, const Outfit& outfit);

}  // namespace lanehold::art
