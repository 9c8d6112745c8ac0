#include "platform/base/Random.h"

namespace lanehold {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Modulo of a 64-bit draw: the bias is negligible and the result is the same on every library.
  const auto span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Draw in [0, 1] with both ends reachable, then map, so that results are the same everywhere.
  const double unit = static_cast<double>(engine_() >> 11) / static_cast<double>((1ULL << 53) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

}  // namespace lanehold
