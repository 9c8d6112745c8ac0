/*
 * A plain colour value, usable in constant expressions, with channel-by-channel blending.
 */
#pragma once

namespace lanehold {

// Straight (non-premultiplied) colour with channels from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;

  // t is not clamped: going from 0 to 0.5, t = 3 gives 1.5, so callers keep t within 0 to 1 to
  // stay in range.
  static constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace lanehold
