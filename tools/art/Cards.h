#pragma once

#include <vector>

#include "art/Kinds.h"
#include "art/Svg.h"

// The zombie library's portrait cards, 200 x 260.
namespace lanehold::art {

inline constexpr double kCardWidth = 200;
inline constexpr double kCardHeight = 260;

// The card's parts, shared with the player's unit cards: the wooden frame, the picture window
// on a colour (a soft spotlight and a floor), a padlock, and a shape's flat silhouette (its
// glows and shading left out).
std::vector<Element> WoodFrame();
std::vector<Element> Backdrop(Colour colour);
std::vector<Element> Padlock(Vec2 centre, double size);
std::vector<Element> Silhouette(std::vector<Element> elements, Colour colour);

// The kind standing in its idle pose on its own colour, in a wooden frame.
Document Card(const Kind& kind);
// The same card before the kind is met: a dark silhouette under a padlock.
Document LockedCard(const Kind& kind);
// The card of a kind that never opens: a question mark under a padlock.
Document MysteryCard();

}  // namespace lanehold::art
