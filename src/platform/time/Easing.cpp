/*
 * Computes eased progress with polynomials that run from 0 at t = 0 to 1 at t = 1.
 */
#include "platform/time/Easing.h"

#include <cmath>

namespace lanehold {

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::QuadInOut:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::QuintOut: {
      const float u = t - 1;
      return u * u * u * u * u + 1;
    }
    // Passes 1 before settling back: t = 0.5 already gives about 1.09.
    case Ease::BackOut: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1;
      return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    }
  }
  return t;
}

}  // namespace lanehold
