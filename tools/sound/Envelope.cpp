/*
 * Computes the curves over time that shape loudness, pitch and filter cutoff. They are pure
 * functions of their arguments, so they can be evaluated at any time and in any order.
 */
#include "sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace lanehold::sound {
namespace {

float HeldLevel(const Adsr& envelope, double t) {
  if (t < envelope.attack) return static_cast<float>(t / envelope.attack);
  const double intoDecay = t - envelope.attack;
  if (intoDecay < envelope.decay) {
    const double share = intoDecay / envelope.decay;
    return static_cast<float>(1.0 + (envelope.sustain - 1.0) * share);
  }
  return envelope.sustain;
}

}  // namespace

float Adsr::At(double t, double heldSeconds) const {
  if (t < 0.0) return 0.0f;
  if (t < heldSeconds) return HeldLevel(*this, t);
  const double intoRelease = t - heldSeconds;
  if (intoRelease >= release) return 0.0f;
  // Releases from the level reached when the note ended, not from sustain: a 0.05 s note with a
  // 0.1 s attack fades from 0.5, without a jump.
  return HeldLevel(*this, heldSeconds) * static_cast<float>(1.0 - intoRelease / release);
}

float Decay(double t, double tau) {
  return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}

float Hit(double t, double attack, double tau) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return Decay(t - attack, tau);
}

double Ramp(double t, double t0, double t1, double from, double to) {
  // An empty or reversed span becomes a step at t0, which also avoids dividing by zero.
  if (t1 <= t0) return t < t0 ? from : to;
  const double share = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
  return from + (to - from) * share;
}

double Glide(double t, double duration, double from, double to) {
  const double share = duration <= 0.0 ? 1.0 : std::clamp(t / duration, 0.0, 1.0);
  // Equal times give equal ratios: 200 to 50 Hz passes 100 halfway. Both ends must be above zero.
  return from * std::pow(to / from, share);
}

}  // namespace lanehold::sound
