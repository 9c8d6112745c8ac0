#include "platform/sdl/RasterSize.h"

#include <algorithm>
#include <cmath>

namespace lanehold {

namespace {

constexpr int kStep = 16;
constexpr int kFineUpTo = 128;

int RoundUpToStep(int length) {
  return (length + kStep - 1) / kStep * kStep;
}

}  // namespace

int RasterLength(float needed, int natural) {
  // Bounded before the conversion: a huge size (or NaN, which fails the test) would not fit
  // an int, and the steps would never reach it.
  const float bounded = needed > 0 ? std::min(needed, static_cast<float>(kLongestRaster)) : 0.0f;
  const int wanted = static_cast<int>(std::ceil(bounded));
  int length = kStep;
  while (length < wanted) {
    length = length < kFineUpTo ? length + kStep : RoundUpToStep(length * 5 / 4);
  }
  const bool naturalFits = wanted <= natural && natural <= length;
  return std::min(naturalFits ? natural : length, kLongestRaster);
}

}  // namespace lanehold
