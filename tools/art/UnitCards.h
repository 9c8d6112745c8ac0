#pragma once

#include <vector>

#include "art/Svg.h"
#include "art/UnitRig.h"

// The unit cards: the battle row's card (its frame, price plate, cooldown overlay and blocked
// cover, with the unit's portrait icon inside) and the menu's unit cards and portraits.
namespace lanehold::art {

// The battle card: the icon's window sits at (5, 5) in the frame, the price plate across the
// frame's foot from y = 104.
inline constexpr double kCardSlotWidth = 110;
inline constexpr double kCardSlotHeight = 136;
inline constexpr double kUnitIconSize = 100;

Document UnitIcon(const UnitKind& kind, bool upgraded);  // 100 x 100: head and weapon
Document UnitCard(const UnitKind& kind);                 // 200 x 260: the unit on its card
Document LockedUnitIcon();                               // 100 x 100
// 100 x 100: a unit's dark silhouette behind a padlock, the upgrade panel's locked unit.
Document LockedUnitPortrait();

// A dark plate edged in gold with a coin at its left end; the price is a label drawn over it.
std::vector<Element> PricePlate(double width, double height);

Document CardSlotFrame();   // 110 x 136
Document CardPricePlate();  // 100 x 30: the coin on the left, room for the price on the right
Document CardCountdown();   // 100 x 100: a dark rounded square the game fills radially
Document CardBlocked();     // 110 x 136: jammed, static stripes and a broken signal

}  // namespace lanehold::art
