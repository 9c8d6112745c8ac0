/*
 * Basic arithmetic on sample buffers: converting between seconds and samples, mixing, fading and
 * setting the level. Buffers are changed in place, and times become whole sample counts through
 * one rounding function, so lengths agree.
 */
#include "sound/Buffer.h"

#include <algorithm>
#include <cmath>

namespace lanehold::sound {

std::size_t SampleCount(double seconds) {
  // Keeps a negative time from turning into a huge unsigned count.
  if (seconds <= 0.0) return 0;
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double SecondsAt(std::size_t index) {
  return static_cast<double>(index) / kSampleRate;
}

void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
  // Grows the target with silence first, so a source may run past its end.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void MixWrapped(Samples& loop, const Samples& source, std::size_t offset, float gain) {
  if (loop.empty()) return;
  // In a loop of 100 samples offset 250 starts at 50, and what passes the end continues at the
  // front.
  std::size_t at = offset % loop.size();
  for (const float sample : source) {
    loop[at] += sample * gain;
    if (++at == loop.size()) at = 0;
  }
}

void ApplyFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t fadeIn = std::min(SampleCount(fadeInSeconds), samples.size());
  const std::size_t fadeOut = std::min(SampleCount(fadeOutSeconds), samples.size());
  // Four fade samples get 0, 0.25, 0.5 and 0.75.
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
}

void FitLength(Samples& samples, double seconds, double fadeSeconds) {
  samples.resize(SampleCount(seconds), 0.0f);
  ApplyFades(samples, 0.0, fadeSeconds);
}

float Peak(const Samples& samples) {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void NormalisePeak(Samples& samples, float peakDb) {
  const float peak = Peak(samples);
  // Silence has no peak to divide by.
  if (peak <= 0.0f) return;
  const float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
  for (float& sample : samples) sample *= gain;
}

}  // namespace lanehold::sound
