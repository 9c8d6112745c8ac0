/*
 * Generates waveforms and noise one sample per call. Each shape method asks Advance for the
 * current phase, a position in the cycle from 0 to 1, and computes its value from that; Saw and
 * Pulse also use the step size to round off their jumps. The phase and the noise state carry over
 * between calls, so the order and number of calls shape the result.
 */
#include "sound/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/Buffer.h"

namespace lanehold::sound {
namespace {

// Smooths the jump of a naive saw or pulse at phase t (in [0,1)) with step size dt.
double PolyBlep(double t, double dt) {
  // The correction is -1 just after the wrap and nears +1 just before it, fading to 0 one step
  // away. A step of 0 enters neither branch, so nothing divides by zero.
  if (t < dt) {
    const double x = t / dt;
    return x + x - x * x - 1.0;
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

double Oscillator::Advance(double frequency, double& step) {
  // A negative frequency runs the phase backwards, which FM needs at deep modulation.
  const double signedStep = std::clamp(frequency / kSampleRate, -0.5, 0.5);
  step = std::abs(signedStep);
  const double current = phase_;
  phase_ += signedStep;
  // Wraps in both directions: 1.2 becomes 0.2 and -0.2 becomes 0.8.
  phase_ -= std::floor(phase_);
  return current;
}

float Oscillator::Sine(double frequency) {
  double step = 0.0;
  const double phase = Advance(frequency, step);
  return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
}

float Oscillator::Triangle(double frequency) {
  double step = 0.0;
  const double phase = Advance(frequency, step);
  return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
}

float Oscillator::Saw(double frequency) {
  double step = 0.0;
  const double phase = Advance(frequency, step);
  // Subtracting the correction pulls both sides of the jump to 0: -1 + 1 at phase 0, and 1 - 1
  // just before the wrap.
  return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
}

float Oscillator::Pulse(double frequency, double duty) {
  double step = 0.0;
  const double phase = Advance(frequency, step);
  double value = phase < duty ? 1.0 : -1.0;
  value += PolyBlep(phase, step);
  // Shifts the phase so the falling edge sits at 0, where PolyBlep expects a jump: phase 0.1 with
  // duty 0.25 gives -0.15, wrapped to 0.85.
  double falling = phase - duty;
  falling -= std::floor(falling);
  value -= PolyBlep(falling, step);
  // Centre the wave so thin pulses carry no DC offset.
  return static_cast<float>(value - (2.0 * duty - 1.0));
}

float Oscillator::Play(Wave wave, double frequency, double duty) {
  switch (wave) {
    case Wave::Sine:
      return Sine(frequency);
    case Wave::Triangle:
      return Triangle(frequency);
    case Wave::Saw:
      return Saw(frequency);
    case Wave::Pulse:
      return Pulse(frequency, duty);
  }
  return 0.0f;
}

double NoteFrequency(double midiNote) {
  // Twelve notes double the frequency, so 81 gives 880 Hz; fractions are allowed and serve for
  // bends and vibrato.
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

float Noise::Next() {
  // Zero would map to itself forever, which is why the constructor replaces a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Uniform(float low, float high) {
  return low + (Next() + 1.0f) * 0.5f * (high - low);
}

}  // namespace lanehold::sound
