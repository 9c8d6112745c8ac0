#include "platform/sdl/RasterSize.h"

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
  const int wanted = static_cast<int>(std::ceil(needed));
  int length = kStep;
  while (length < wanted) {
    length = length < kFineUpTo ? length + kStep : RoundUpToStep(length * 5 / 4);
  }
  const bool naturalFits = wanted <= natural && natural <= length;
  return naturalFits ? natural : length;
}

}  // namespace lanehold
