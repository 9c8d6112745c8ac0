/*
 * A pair of floats with component-wise arithmetic, usable in constant expressions except for
 * Length.
 */
#pragma once

#include <cmath>

namespace lanehold {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // The divisor is not checked, so the caller must rule out zero.
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vec2&) const = default;

  // hypot avoids the overflow that squaring large components could cause.
  float Length() const { return std::hypot(x, y); }
  // t is not clamped: from (0, 0) to (10, 4), 0.25 gives (2.5, 1) and 1.5 overshoots to (15, 6).
  static constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
};

}  // namespace lanehold
