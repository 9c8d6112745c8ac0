/*
 * Implements the filters, the echo and the saturation applied to sounds one sample at a time.
 * Filters and echo carry state between Process calls, so each signal needs its own object and its
 * samples in order. Retuning replaces only coefficients, which lets a cutoff sweep without
 * resetting the sound.
 */
#include "sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/Buffer.h"

namespace lanehold::sound {
namespace {

// Cutoffs near the Nyquist frequency make both filters unstable or meaningless.
double ClampCutoff(double cutoff) {
  // The ceiling is 9922.5 Hz at 22050 samples a second; higher requests are lowered to it
  // silently.
  return std::clamp(cutoff, 10.0, kSampleRate * 0.45);
}

}  // namespace

void OnePoleLowPass::SetCutoff(double cutoff) {
  const double omega = 2.0 * std::numbers::pi * ClampCutoff(cutoff) / kSampleRate;
  coefficient_ = static_cast<float>(1.0 - std::exp(-omega));
}

float OnePoleLowPass::Process(float input) {
  state_ += coefficient_ * (input - state_);
  return state_;
}

void StateVariableFilter::Set(double cutoff, double resonance) {
  const double g = std::tan(std::numbers::pi * ClampCutoff(cutoff) / kSampleRate);
  const double k = 1.0 / std::max(resonance, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  a1_ = static_cast<float>(a1);
  a2_ = static_cast<float>(g * a1);
  a3_ = static_cast<float>(g * g * a1);
  damping_ = static_cast<float>(k);
}

// Advances the state on each call, so asking LowPass and BandPass about the same sample would run
// the filter twice; use the returned Output for several responses.
StateVariableFilter::Output StateVariableFilter::Process(float input) {
  const float v3 = input - state2_;
  const float v1 = a1_ * state1_ + a2_ * v3;
  const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0f * v1 - state1_;
  state2_ = 2.0f * v2 - state2_;
  return {v2, v1, input - damping_ * v1 - v2};
}

Echo::Echo(double delaySeconds, float feedback, float mix, double damping)
    : line_(std::max<std::size_t>(1, SampleCount(delaySeconds)), 0.0f),
      feedback_(feedback),
      mix_(mix),
      damping_(damping) {}

float Echo::Process(float input) {
  const float delayed = line_[position_];
  // The slot is read before it is overwritten, so the delay is the full line length. Only the
  // fed-back part is damped: the first repeat is bright and later ones grow darker.
  line_[position_] = input + damping_.Process(delayed) * feedback_;
  if (++position_ == line_.size()) position_ = 0;
  return input + delayed * mix_;
}

float SoftClip(float input) {
  return std::tanh(input);
}

}  // namespace lanehold::sound
