/*
 * Tests the signal building blocks by measuring what they put out: zero crossings give a
 * frequency, the mean shows a constant offset, RMS gives a filter's gain and the place of a peak
 * shows an echo's delay. Small helpers do the measuring, and the expected values follow from
 * simple arithmetic. The buffer tests at the end use a few samples or a single impulse, so that
 * each result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "sound/Buffer.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace lanehold::sound {
namespace {

float Rms(const Samples& samples) {
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Counts moves from below zero to zero or above. A wave that rises through zero once per cycle
// adds one per cycle, so over one second the count is its frequency in Hz. A sample of exactly
// zero counts as the upper side, so it is not counted twice.
int UpwardZeroCrossings(const Samples& samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
  return crossings;
}

TEST(Oscillator, EveryShapeRunsAtItsFrequencyWithoutDc) {
  for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Pulse}) {
    Oscillator oscillator(0.25);
    // The narrow pulse makes the offset check below meaningful: a plain wave at +1 for an eighth
    // of the cycle and -1 for the rest would average -0.75.
    const Samples second =
        Generate(1.0, [&](double) { return oscillator.Play(wave, 440.0, 0.125); });
    // One crossing of slack, because a cycle may begin or end right at the edge of the buffer.
    EXPECT_NEAR(UpwardZeroCrossings(second), 440, 1) << static_cast<int>(wave);
    const double mean =
        std::accumulate(second.begin(), second.end(), 0.0) / static_cast<double>(second.size());
    EXPECT_NEAR(mean, 0.0, 0.01) << static_cast<int>(wave);
  }
}

TEST(Oscillator, NoteFrequencies) {
  // MIDI note 69 is the 440 Hz reference and 12 notes make an octave: 81 doubles it, and 60 is
  // nine notes below, 440 * 2^(-9/12).
  EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
  EXPECT_NEAR(NoteFrequency(60), 261.626, 0.001);
  EXPECT_NEAR(NoteFrequency(81), 880.0, 1e-9);
}

TEST(Noise, SameSeedSameSoundWithinRange) {
  Noise a(7);
  Noise b(7);
  Noise other(8);
  int differences = 0;
  for (int i = 0; i < 10000; ++i) {
    const float x = a.Next();
    ASSERT_EQ(x, b.Next());
    ASSERT_GE(x, -1.0f);
    ASSERT_LE(x, 1.0f);
    // The other generator is stepped in each round too, so the streams are compared position by
    // position. The check after the loop tolerates up to nine chance matches in 10000.
    differences += x != other.Next();
  }
  EXPECT_GT(differences, 9990);
  Noise zeroSeed(0);
  EXPECT_NE(zeroSeed.Next(), zeroSeed.Next());  // a zero seed must not lock xorshift at zero
}

TEST(Envelope, AdsrShape) {
  // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s, held for 1 s in the table. At 0.2
  // s the decay is halfway from 1 to 0.5, giving 0.75; at 1.2 s half the release has passed,
  // giving 0.25.
  const Adsr envelope{0.1, 0.2, 0.5f, 0.4};
  const struct {
    double t;
    float level;
  } cases[] = {{-0.1, 0.0f}, {0.0, 0.0f}, {0.05, 0.5f}, {0.1, 1.0f}, {0.2, 0.75f},
               {0.3, 0.5f},  {0.9, 0.5f}, {1.2, 0.25f}, {1.4, 0.0f}, {2.0, 0.0f}};
  for (const auto& c : cases) EXPECT_NEAR(envelope.At(c.t, 1.0), c.level, 1e-5) << "t=" << c.t;
  // A note released during its attack falls from where it had got to.
  EXPECT_NEAR(envelope.At(0.25, 0.05), 0.25f, 1e-5);
  // The release comes after the held time, so the length is 1.0 + 0.4 s.
  EXPECT_DOUBLE_EQ(envelope.Length(1.0), 1.4);
}

TEST(Envelope, GlidesAndRampsHoldTheirEnds) {
  EXPECT_DOUBLE_EQ(Glide(0.0, 1.0, 100.0, 400.0), 100.0);
  EXPECT_NEAR(Glide(0.5, 1.0, 100.0, 400.0), 200.0, 1e-9);  // exponential: halfway is the octave
  EXPECT_DOUBLE_EQ(Glide(3.0, 1.0, 100.0, 400.0), 400.0);
  // The ramp runs from 3 to 5 between t = 1 and t = 2; before and after that it holds the nearer
  // end value, and halfway it gives 4.
  EXPECT_DOUBLE_EQ(Ramp(0.5, 1.0, 2.0, 3.0, 5.0), 3.0);
  EXPECT_DOUBLE_EQ(Ramp(1.5, 1.0, 2.0, 3.0, 5.0), 4.0);
  EXPECT_DOUBLE_EQ(Ramp(9.0, 1.0, 2.0, 3.0, 5.0), 5.0);
}

// Level of a steady sine after a filter has settled.
template <class Filter>
float GainAt(double hz, Filter filter) {
  Oscillator oscillator;
  Samples out = Generate(0.5, [&](double) { return filter(oscillator.Sine(hz)); });
  // The first quarter second is dropped, so the filter's start-up does not count towards the
  // level.
  out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(out.size() / 2));
  // A sine's RMS is its peak divided by the square root of 2. Multiplying back gives the output's
  // amplitude, which is the gain, as the input sine has amplitude 1.
  return Rms(out) * std::sqrt(2.0f);
}

TEST(Filter, ResponsesPassAndStopWhereTheyShould) {
  const struct {
    const char* name;
    int kind;  // 0 low, 1 band, 2 high of a 1 kHz state-variable filter
    double hz;
    float low;
    float high;
  } cases[] = {
      {"low passes lows", 0, 100, 0.95f, 1.05f},   {"low stops highs", 0, 8000, 0.0f, 0.05f},
      {"high passes highs", 2, 8000, 0.9f, 1.05f}, {"high stops lows", 2, 100, 0.0f, 0.05f},
      {"band stops lows", 1, 100, 0.0f, 0.15f},    {"band stops highs", 1, 9000, 0.0f, 0.15f}};
  for (const auto& c : cases) {
    // A new filter for each case, so that no state is carried over from the previous frequency.
    StateVariableFilter filter(1000.0, 0.7);
    // GainAt takes its callable by value; capturing the filter by reference means that the copied
    // lambda still works on this one filter.
    const float gain = GainAt(c.hz, [&filter, kind = c.kind](float x) {
      const auto out = filter.Process(x);
      return kind == 0 ? out.low : kind == 1 ? out.band * std::sqrt(2.0f) : out.high;
    });
    EXPECT_GE(gain, c.low) << c.name;
    EXPECT_LE(gain, c.high) << c.name;
  }
  OnePoleLowPass gentle(500.0);
  // A one-pole low pass falls off in proportion to frequency, so ten times above its cutoff about
  // a tenth gets through; 0.15 leaves some slack.
  EXPECT_LT(GainAt(5000.0, [&gentle](float x) { return gentle.Process(x); }), 0.15f);
  OnePoleHighPass dcBlocker(20.0);
  EXPECT_GT(GainAt(1000.0, [&dcBlocker](float x) { return dcBlocker.Process(x); }), 0.98f);
}

TEST(Filter, SweepingToTheEdgesStaysStable) {
  StateVariableFilter filter;
  Noise noise(3);
  float peak = 0.0f;
  for (int i = 0; i < 44100; ++i) {
    // The cutoff jumps between 1 Hz and 1 MHz on each sample, far beyond any useful range, to
    // provoke a blow-up if the filter can be driven to one.
    filter.Set(i % 2 == 0 ? 1.0 : 1e6, 8.0);
    peak = std::max(peak, std::abs(filter.LowPass(noise.Next())));
  }
  EXPECT_TRUE(std::isfinite(peak));
  EXPECT_LT(peak, 50.0f);
}

TEST(Echo, RepeatsAfterItsDelayAndFades) {
  Echo echo(0.1, 0.5f, 1.0f, 10000.0);
  Samples out(SampleCount(0.35), 0.0f);
  out[0] = 1.0f;
  // The buffer is processed in place, so afterwards out[n] is the response n samples after the
  // impulse.
  for (float& sample : out) sample = echo.Process(sample);
  const std::size_t delay = SampleCount(0.1);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[delay - 1], 0.0f);
  // Searching a window of ten samples allows the repeat to be slightly shifted or smeared instead
  // of landing on one exact sample.
  const float first = *std::max_element(out.begin() + static_cast<std::ptrdiff_t>(delay) - 2,
                                        out.begin() + static_cast<std::ptrdiff_t>(delay) + 8);
  const float second = *std::max_element(out.begin() + static_cast<std::ptrdiff_t>(2 * delay) - 2,
                                         out.begin() + static_cast<std::ptrdiff_t>(2 * delay) + 8);
  EXPECT_GT(first, 0.5f);
  EXPECT_GT(second, 0.1f);
  // With a feedback of 0.5 the second repeat should be about half the first; 0.6 leaves room for
  // rounding and filtering.
  EXPECT_LT(second, first * 0.6f);
}

TEST(Buffer, MixingWrapsAndGrows) {
  Samples loop(4, 0.0f);
  // Mixing starts at index 2 with a gain of 2: 1 and 2 land in the last two slots as 2 and 4, and
  // 3 wraps round to index 0 as 6.
  MixWrapped(loop, {1, 2, 3}, 2, 2.0f);
  EXPECT_EQ(loop, (Samples{6, 0, 2, 4}));
  Samples grown{1};
  // Two samples placed at index 2 need a length of 4, so the one-sample buffer grows and the gap
  // at index 1 is filled with silence.
  MixInto(grown, {1, 1}, 2, 0.5f);
  EXPECT_EQ(grown, (Samples{1, 0, 0.5f, 0.5f}));
}

TEST(Buffer, CyclicProcessingCarriesTheEndIntoTheStart) {
  Samples loop(SampleCount(0.5), 0.0f);
  loop[loop.size() - SampleCount(0.05)] = 1.0f;  // an impulse 50 ms before the end
  // Without feedback there is one repeat only, so a peak near the start can only be the wrapped
  // echo: 0.45 s + 0.1 s is 0.55 s, which is 0.05 s in a loop of 0.5 s.
  Echo echo(0.1, 0.0f, 1.0f, 10000.0);
  ProcessCyclic(loop, [&echo](float x) { return echo.Process(x); });
  // Its echo 100 ms later lands 50 ms into the loop, as it will when the loop repeats.
  const auto at = static_cast<std::ptrdiff_t>(SampleCount(0.05));
  EXPECT_GT(*std::max_element(loop.begin() + at - 2, loop.begin() + at + 8), 0.5f);
}

TEST(Buffer, NormaliseFadeFit) {
  Samples samples{0.1f, -0.5f, 0.25f};
  NormalisePeak(samples, -1.0f);
  EXPECT_NEAR(Peak(samples), std::pow(10.0f, -0.05f), 1e-6);
  // One gain must apply to all samples, so their ratios and signs stay as they were.
  EXPECT_NEAR(samples[0] / samples[1], -0.2f, 1e-6);
  // Silence has no peak to scale by; it must stay at zero and not turn into NaN through a
  // division.
  Samples silence(10, 0.0f);
  NormalisePeak(silence);
  EXPECT_EQ(Peak(silence), 0.0f);

  Samples faded(SampleCount(0.1), 1.0f);
  ApplyFades(faded, 0.01, 0.02);
  EXPECT_EQ(faded.front(), 0.0f);
  EXPECT_EQ(faded.back(), 0.0f);
  // The middle, at 50 ms, lies outside both the 10 ms fade in and the 20 ms fade out.
  EXPECT_FLOAT_EQ(faded[faded.size() / 2], 1.0f);
  Samples tiny{1.0f};
  ApplyFades(tiny, 1.0, 1.0);  // fades longer than the sound must not run off its ends
  EXPECT_EQ(tiny.size(), 1u);

  Samples fitted(SampleCount(1.0), 1.0f);
  FitLength(fitted, 0.5, 0.1);
  EXPECT_EQ(fitted.size(), SampleCount(0.5));
  EXPECT_EQ(fitted.back(), 0.0f);
  // The fade takes the last 0.1 s of the fitted 0.5 s, so 0.3 s is still at full level.
  EXPECT_FLOAT_EQ(fitted[SampleCount(0.3)], 1.0f);
}

}  // namespace
}  // namespace lanehold::sound
