#pragma once

#include <cstddef>
#include <vector>

namespace lanehold::sound {

// A gentle 6 dB/octave low-pass; cheap enough to retune every sample.
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(double cutoff = 1000.0) { SetCutoff(cutoff); }
  void SetCutoff(double cutoff);
  float Process(float input);

 private:
  float coefficient_ = 0.0f;
  float state_ = 0.0f;
};

// The complement of the low-pass: removes rumble and DC.
class OnePoleHighPass {
 public:
  explicit OnePoleHighPass(double cutoff = 20.0) : lowPass_(cutoff) {}
  void SetCutoff(double cutoff) { lowPass_.SetCutoff(cutoff); }
  float Process(float input) { return input - lowPass_.Process(input); }

 private:
  OnePoleLowPass lowPass_;
};

// A resonant 12 dB/octave state-variable filter (trapezoidal form, stable under fast sweeps).
// One call gives all three responses.
class StateVariableFilter {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };

  StateVariableFilter(double cutoff = 1000.0, double resonance = 0.7) { Set(cutoff, resonance); }
  // resonance is the filter's Q: 0.5 is soft, 0.7 flat, above 2 it rings.
  void Set(double cutoff, double resonance);
  Output Process(float input);

  float LowPass(float input) { return Process(input).low; }
  float BandPass(float input) { return Process(input).band; }
  float HighPass(float input) { return Process(input).high; }

 private:
  float a1_ = 0.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float damping_ = 0.0f;
  float state1_ = 0.0f;
  float state2_ = 0.0f;
};

// A feedback delay with a darkened repeat: room and slap-back for guns, space for the music.
class Echo {
 public:
  Echo(double delaySeconds, float feedback, float mix, double damping = 3000.0);
  float Process(float input);

 private:
  std::vector<float> line_;
  std::size_t position_ = 0;
  float feedback_;
  float mix_;
  OnePoleLowPass damping_;
};

// Smooth saturation: adds grit to loud sounds without the harsh corners of hard clipping.
float SoftClip(float input);

}  // namespace lanehold::sound
