#pragma once

#include "art/Svg.h"

// What floats over a placed unit: its bars (health, shots towards the upgrade, the hold to
// upgrade), the reload and upgrade cues, the ice over a frozen unit and the upgrade's price.
namespace lanehold::art {

Document UnitHealthBarBack();  // 70 x 10
Document UnitHealthBarFill();  // 70 x 10, inside the back
Document ShootBarBack();       // 70 x 8
Document ShootBarFill();       // 70 x 8
Document UpgradeBarBack();     // 80 x 14
Document UpgradeBarFill();     // 80 x 14
Document ReloadAlert();        // 56 x 64: a bubble with a magazine in a turning arrow
Document UpgradeAlert();       // 56 x 64: a badge with an arrow up and stars
Document UnitFreezeEffect();   // 100 x 116: a see-through block of ice
Document UpgradePricePlate();  // 76 x 26: a coin and room for the price

}  // namespace lanehold::art
