#pragma once

#include <cstdint>
#include <random>

namespace lanehold {

// The game's one random generator; a fixed seed makes a headless run repeat exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void Reseed(std::uint64_t seed) { engine_.seed(seed); }
  // An integer from minInclusive to maxExclusive - 1 (minInclusive when the range is empty).
  int Range(int minInclusive, int maxExclusive);
  // A float from min to max, both included.
  float Range(float min, float max);
  // A float from 0 to 1.
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace lanehold
