#pragma once

#include "art/Kinds.h"
#include "art/Svg.h"

// The zombie library's portrait cards, 200 x 260.
namespace lanehold::art {

inline constexpr double kCardWidth = 200;
inline constexpr double kCardHeight = 260;

// The kind standing in its idle pose on its own colour, in a wooden frame.
Document Card(const Kind& kind);
// The same card before the kind is met: a dark silhouette under a padlock.
Document LockedCard(const Kind& kind);
// The card of a kind that never opens: a question mark under a padlock.
Document MysteryCard();

}  // namespace lanehold::art
