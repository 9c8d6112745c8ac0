/*
 * Splits a number of seconds by division and remainder; hours are not split off, so 3600 gives
 * "60:00".
 */
#include "ui/widgets/CountdownText.h"

#include <algorithm>

namespace lanehold {

namespace {

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string CountdownText(int seconds) {
  // Clamping comes first because -5 % 60 is -5 in C++.
  const int shown = std::max(seconds, 0);
  return TwoDigits(shown / 60) + ":" + TwoDigits(shown % 60);
}

}  // namespace lanehold
