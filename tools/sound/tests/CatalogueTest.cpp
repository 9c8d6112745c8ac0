/*
 * Renders the whole catalogue once into a static list, then checks paths, loudness, lengths and
 * loop seams by reading that list. The fixture tests leave the list unchanged, so they do not
 * depend on each other's order. The determinism test renders two entries afresh and compares them
 * with the stored copies. The trimming test at the end uses small hand-made buffers and needs no
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "sound/Catalogue.h"

namespace lanehold::sound {
namespace {

// Every sound is rendered once for the whole suite; that takes a couple of seconds.
class EverySound : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const SoundEntry& entry : Catalogue())
      rendered_.push_back({entry.path, entry.kind, Render(entry)});
  }

  struct Rendered {
    std::string path;
    SoundKind kind;
    Samples samples;
  };
  // Static because gtest builds a new fixture object for each test, while the rendered sounds must
  // outlive them all; inline lets the definition stand inside the class.
  static inline std::vector<Rendered> rendered_;
};

double Seconds(const Samples& samples) {
  return static_cast<double>(samples.size()) / kSampleRate;
}

// The biggest jump between neighbouring samples inside the sound, to judge the loop seam by.
float LargestStep(const Samples& samples) {
  float largest = 0.0f;
  // Starting at 1 keeps samples[i - 1] in range; a buffer of zero or one sample gives 0.
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST_F(EverySound, PathsAreUniqueAndWhereTheGameLooks) {
  std::set<std::string> paths;
  for (const Rendered& sound : rendered_) {
    // insert reports false in second when the path is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(paths.insert(sound.path).second) << "twice: " << sound.path;
    const bool music = sound.path.starts_with("Audios/Musics/bg_");
    EXPECT_TRUE(music || sound.path.starts_with("Audios/Sounds/snd_") ||
                sound.path.starts_with("Audios/Sounds/UnitShoots/snd_unitShoot_"))
        << sound.path;
    // Folder and kind must agree both ways: music outside its folder fails, and so does an effect
    // inside it.
    EXPECT_EQ(music, sound.kind == SoundKind::Music) << sound.path;
  }
  // The set holds distinct paths, so a missing entry and a duplicated one both lower this count of
  // 49.
  EXPECT_EQ(paths.size(), 29u + 16u + 4u);
  EXPECT_TRUE(paths.contains("Audios/Sounds/UnitShoots/snd_unitShoot_01"));
  EXPECT_TRUE(paths.contains("Audios/Sounds/UnitShoots/snd_unitShoot_08_upgraded"));
}

// Root of the mean square. The sum is kept in double so that adding many small squares loses
// little precision; the buffer must hold at least one sample, since its size is the divisor.
float Rms(const Samples& samples) {
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST_F(EverySound, PeaksSitAtMinusOneDecibelUnlessTheAverageIsCapped) {
  // Decibels become amplitude through 10^(dB/20): -1 dB is about 0.891, and the -11 dB cap below
  // is about 0.282.
  const float peakTarget = std::pow(10.0f, -1.0f / 20.0f);
  const float rmsCap = std::pow(10.0f, -11.0f / 20.0f);
  for (const Rendered& sound : rendered_) {
    const float peak = Peak(sound.samples);
    const float rms = Rms(sound.samples);
    EXPECT_LE(peak, peakTarget + 1e-4f) << sound.path;
    // A sound either reaches the peak target or, unless it is music, stops short of it because its
    // average already sits at the cap.
    EXPECT_TRUE(std::abs(peak - peakTarget) < 1e-4f ||
                (sound.kind != SoundKind::Music && std::abs(rms - rmsCap) < 1e-3f))
        << sound.path << " peak " << peak << " rms " << rms;
    if (sound.kind != SoundKind::Music) {
      EXPECT_LE(rms, rmsCap + 1e-3f) << sound.path;
    }
    // ASSERT ends the test at the first bad sample instead of printing a failure for thousands of
    // them.
    for (const float sample : sound.samples) ASSERT_TRUE(std::isfinite(sample)) << sound.path;
  }
}

TEST_F(EverySound, EffectsAreShortAndStartAndEndSilent) {
  for (const Rendered& sound : rendered_) {
    if (sound.kind != SoundKind::Effect) continue;
    const double limit = sound.path.ends_with("snd_click") ? 0.1 : 2.5;
    EXPECT_GT(Seconds(sound.samples), 0.03) << sound.path;
    EXPECT_LT(Seconds(sound.samples), limit) << sound.path;
    EXPECT_LT(std::abs(sound.samples.front()), 0.01f) << sound.path;
    EXPECT_LT(std::abs(sound.samples.back()), 0.01f) << sound.path;
  }
}

TEST_F(EverySound, MusicLoopsLastHalfAMinuteAndJoinWithoutAClick) {
  for (const Rendered& sound : rendered_) {
    if (sound.kind != SoundKind::Music) continue;
    EXPECT_GE(Seconds(sound.samples), 24.0) << sound.path;
    EXPECT_LE(Seconds(sound.samples), 32.0) << sound.path;
    // When the loop repeats, the last sample is followed by the first, so this difference is the
    // jump heard at the seam. It may be at most half the largest jump the music makes anyway.
    const float seam = std::abs(sound.samples.front() - sound.samples.back());
    EXPECT_LE(seam, LargestStep(sound.samples) * 0.5f) << sound.path;
  }
}

// The jammer's hum repeats while it jams: the loop keeps its exact second and its end flows
// into its start.
TEST_F(EverySound, EffectLoopsKeepTheirLengthAndJoinWithoutAClick) {
  int loops = 0;
  for (const Rendered& sound : rendered_) {
    if (sound.kind != SoundKind::Loop) continue;
    ++loops;
    EXPECT_EQ(sound.samples.size(), static_cast<std::size_t>(kSampleRate)) << sound.path;
    const float seam = std::abs(sound.samples.front() - sound.samples.back());
    EXPECT_LE(seam, LargestStep(sound.samples) * 0.5f) << sound.path;
  }
  // Without this count the test would pass with nothing checked if no entry had the Loop kind.
  EXPECT_EQ(loops, 1);
}

TEST_F(EverySound, UpgradedWeaponsDifferFromTheirBase) {
  for (const Rendered& upgraded : rendered_) {
    if (!upgraded.path.ends_with("_upgraded")) continue;
    // Cutting the suffix gives the base path: snd_unitShoot_08_upgraded is compared with
    // snd_unitShoot_08.
    const std::string base =
        upgraded.path.substr(0, upgraded.path.size() - std::string("_upgraded").size());
    const auto found = std::find_if(rendered_.begin(), rendered_.end(),
                                    [&](const Rendered& r) { return r.path == base; });
    // ASSERT and not EXPECT, because the next line dereferences the iterator.
    ASSERT_NE(found, rendered_.end()) << base;
    EXPECT_NE(found->samples, upgraded.samples) << base;
  }
}

TEST_F(EverySound, RenderingIsDeterministic) {
  for (const SoundEntry& entry : Catalogue()) {
    // One effect and one piece of music are enough here, and rendering the whole catalogue a
    // second time would double the suite's work.
    if (entry.path != "Audios/Sounds/snd_explosion" && entry.path != "Audios/Musics/bg_menu")
      continue;
    const auto first = std::find_if(rendered_.begin(), rendered_.end(),
                                    [&](const Rendered& r) { return r.path == entry.path; });
    // The comparison is exact on purpose: a repeated render must give the same floats, not merely
    // close ones.
    EXPECT_EQ(Render(entry), first->samples) << entry.path;
  }
}

TEST(TrimSilentTail, CutsOnlyTheQuietEnd) {
  // -40 dB is an amplitude of 0.01, so 0.001 and the final 0 are cut while 0.5 stays. The zero
  // between the two loud samples must survive, because only the tail is trimmed.
  Samples samples{0.0f, 1.0f, 0.0f, 0.5f, 0.001f, 0.0f};
  TrimSilentTail(samples, -40.0f);
  EXPECT_EQ(samples, (Samples{0.0f, 1.0f, 0.0f, 0.5f}));
  // With no sample above the threshold the whole buffer is tail, so nothing is left.
  Samples silence(4, 0.0f);
  TrimSilentTail(silence, -40.0f);
  EXPECT_TRUE(silence.empty());
}

}  // namespace
}  // namespace lanehold::sound
