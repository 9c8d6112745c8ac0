#pragma once

#include <string_view>

#include "platform/base/Vec2.h"

namespace lanehold {

class Random;
class SpriteRenderer;

// The gold a dead zombie leaves: one entry of its row's comma-separated CoinDrop list, drawn
// uniformly, is the number of gold drops. An empty list, or an entry that is no whole number,
// leaves none.
int RollGoldDrops(std::string_view coinDrop, Random& random);

// Puts `count` copies of the template "GoldDrop" under the battlefield's root, each at the world
// position, behind the dying zombie's picture when given; nothing without a battle or a template.
void DropGold(int count, Vec2 position, const SpriteRenderer* zombie = nullptr);

}  // namespace lanehold
