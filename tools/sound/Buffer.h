#pragma once

#include <cstddef>
#include <vector>

namespace lanehold::sound {

// Every sound of the game is mono at this rate: small files, and plenty for phone speakers.
inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double SecondsAt(std::size_t index);

// Fills a buffer of the given length by calling sampleAt(t) once per sample, in order, so the
// callable may keep oscillator and filter state between calls.
template <class SampleAt>
Samples Generate(double seconds, SampleAt&& sampleAt) {
  Samples out(SampleCount(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sampleAt(SecondsAt(i));
  return out;
}

// Adds source × gain into target starting at offset, growing target when source runs past it.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain = 1.0f);

// Adds source into a loop of fixed length; whatever runs past the end wraps to the start, which
// is what a listener hears when the loop repeats.
void MixWrapped(Samples& loop, const Samples& source, std::size_t offset, float gain = 1.0f);

// Linear fade in and out; keeps effects from starting or ending with a click.
void ApplyFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

// Cuts to the given length, fading out over the last fadeSeconds so ringing tails end softly.
void FitLength(Samples& samples, double seconds, double fadeSeconds);

float Peak(const Samples& samples);

// Scales so the loudest sample sits at peakDb below full scale. Silence stays silent.
void NormalisePeak(Samples& samples, float peakDb = -1.0f);

// Runs a stateful per-sample processor over a loop as if it had been playing forever: a first
// pass warms the state (delay lines, filters), the second pass writes. The loop's end then
// flows into its start without a seam.
template <class Processor>
void ProcessCyclic(Samples& loop, Processor&& process) {
  for (const float sample : loop) process(sample);
  for (float& sample : loop) sample = process(sample);
}

}  // namespace lanehold::sound
