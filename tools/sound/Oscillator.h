#pragma once

#include <cstdint>

namespace lanehold::sound {

enum class Wave { Sine, Triangle, Saw, Pulse };

// A phase accumulator whose frequency may change on every sample (sweeps, vibrato, doppler).
// The saw and pulse shapes are band-limited with PolyBLEP so high notes do not alias into hiss.
class Oscillator {
 public:
  explicit Oscillator(double startPhase = 0.0) : phase_(startPhase) {}

  float Sine(double frequency);
  float Triangle(double frequency);
  float Saw(double frequency);
  // duty is the share of the period spent high: 0.5 is square, 0.125 the thin chiptune pulse.
  float Pulse(double frequency, double duty);
  // Any of the above; duty matters for the pulse only.
  float Play(Wave wave, double frequency, double duty = 0.5);

 private:
  // Returns the phase before the step and the step size, then advances.
  double Advance(double frequency, double& step);

  double phase_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(double midiNote);

// White noise from a small xorshift generator: the same seed gives the same sound every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  float Next();  // uniform in [-1, 1]
  float Uniform(float low, float high);

 private:
  std::uint32_t state_;
};

}  // namespace lanehold::sound
