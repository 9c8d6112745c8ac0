#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lanehold {

// The sum of two ints held at the ends of int instead of wrapping round: balances and counters
// near the top stay there when more is credited.
constexpr int SaturatingAdd(int value, int change) {
  const std::int64_t sum = std::int64_t{value} + change;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace lanehold
