/*
 * Synthesises the short battle effects, each as a buffer of samples returned to the caller. Most
 * start from one layer and mix others in at a time in seconds and with a gain; the rest compute
 * every sample from the time in a single lambda. Oscillators, noise and filters carry their state
 * from sample to sample, so they are created outside the lambda, captured by reference and not
 * shared between sounds.
 */
#include <cmath>
#include <numbers>

#include "sound/EffectKit.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"
#include "sound/Sounds.h"

namespace lanehold::sound {
namespace {

// A short knock of band-passed noise: mechanism clicks, ticks, wood.
Samples Knock(std::uint32_t seed, double hz, double decaySeconds, double resonance = 3.0) {
  Noise noise(seed);
  StateVariableFilter band(hz, resonance);
  // The length follows the decay, six times over, to let the knock die away: 0.015 s gives 0.09 s.
  return Generate(decaySeconds * 6.0, [&](double t) {
    return band.BandPass(noise.Next()) * Hit(t, 0.0005, decaySeconds);
  });
}

// The fall of a cartoon body: a low thud.
Samples Thud(double hz, double decaySeconds) {
  // Starts an octave high and drops to hz: Thud(75.0, 0.05) falls from 150 to 75 Hz within 0.2 s.
  return Blip(Wave::Sine, hz * 2.0, hz, decaySeconds * 4.0, decaySeconds);
}

}  // namespace

Samples GetGold() {
  Samples out = Bell(NoteFrequency(83), 0.08, 2.76, 1.0);
  Add(out, 0.06, Bell(NoteFrequency(88), 0.2, 2.76, 1.0), 1.2f);
  Add(out, 0.13, Bell(NoteFrequency(95), 0.05, 3.1, 0.8), 0.3f);
  Add(out, 0.18, Bell(NoteFrequency(91), 0.05, 3.1, 0.8), 0.25f);
  // Bells still ring at this point; the cut at 0.45 s would click without the fade over the last
  // 0.15 s.
  FitLength(out, 0.45, 0.15);
  return out;
}

Samples UnitSet1() {
  Samples out = Thud(75.0, 0.05);
  Add(out, 0.0, Knock(121, 1200.0, 0.015), 0.8f);
  Add(out, 0.02, Blip(Wave::Sine, 400.0, 800.0, 0.08, 0.03), 0.3f);
  return out;
}

Samples UnitSet2() {
  // Two boots landing one after the other, and a short "ready" chirp.
  Samples out = Thud(68.0, 0.045);
  // The knock starts with its thud, so the two are heard as one boot; the pair at 0.07 s is the
  // second, pitched higher.
  Add(out, 0.0, Knock(124, 950.0, 0.012), 0.7f);
  Add(out, 0.07, Thud(82.0, 0.035), 0.7f);
  Add(out, 0.07, Knock(125, 1400.0, 0.01), 0.5f);
  Add(out, 0.1, Blip(Wave::Triangle, 700.0, 1050.0, 0.06, 0.025), 0.25f);
  return out;
}

Samples UnitUpgrading() {
  // The hold to upgrade: a charge that climbs for a second under a fast warble and a shimmer;
  // it loops while the bar fills, and the bar fills in about a second.
  constexpr double kSeconds = 1.0;
  Oscillator charge;
  Oscillator warble;
  Oscillator shimmer;
  return Generate(kSeconds, [&](double t) {
    const double hz = Glide(t, kSeconds, 220.0, 880.0);
    // Swings the level between 0.4 and 1.0. At 14 Hz a whole number of swings fits into the one
    // second, so the warble meets itself where the sound loops.
    const float wobble = 0.7f + 0.3f * warble.Sine(14.0);
    const float body = charge.Triangle(hz) * wobble;
    // Just off three times the pitch, and growing from nothing to a quarter as the charge climbs.
    const float sparkle = 0.25f * shimmer.Sine(hz * 3.01) * static_cast<float>(t / kSeconds);
    // The short fade-in keeps each restart of the loop from clicking.
    return (body + sparkle) * static_cast<float>(Ramp(t, 0.0, 0.04, 0.0, 1.0));
  });
}

Samples UnitReload() {
  // Magazine out, a slide, magazine in with a firmer clack.
  Samples out = Knock(131, 3000.0, 0.01);
  Add(out, 0.0, Blip(Wave::Triangle, 1800.0, 1600.0, 0.04, 0.01), 0.3f);
  Add(out, 0.08, Whoosh(132, 0.18, 1500.0, 2500.0, 0.5, 2.0), 0.25f);
  // The slide ends at 0.26 s, so a short silence sets off the clack; its knock and low blip share
  // one start time.
  Add(out, 0.32, Knock(133, 1800.0, 0.015), 1.2f);
  Add(out, 0.32, Blip(Wave::Triangle, 320.0, 280.0, 0.06, 0.02), 0.5f);
  return out;
}

Samples UnitNeedReload() {
  VoiceShape beep;
  beep.wave = Wave::Pulse;
  beep.envelope = {0.004, 0.02, 0.8f, 0.02};
  beep.cutoff = 3500.0;
  const Instrument alert = SynthVoice(beep);
  Samples out = Note(alert, 88, 0.07);
  // The first beep is held 0.07 s and released in 0.02 s, so a gap remains before the second,
  // lower one.
  Add(out, 0.12, Note(alert, 83, 0.1));
  return out;
}

Samples UnitDead() {
  Samples out = Voice({.seconds = 0.35,
                       .pitchFrom = 230,
                       .pitchTo = 120,
                       .from = kVowelOh,
                       .to = kVowelOo,
                       .breath = 0.1f,
                       .attack = 0.02,
                       .seed = 141});
  Oscillator whistle;
  Add(out, 0.1,
      Generate(0.4,
               [&](double t) {
                 // Bends the pitch up and down by 0.3 of a semitone, eight times a second: near
                 // 900 Hz that is about 16 Hz either way.
                 const double wobble =
                     std::pow(2.0, 0.3 * std::sin(2.0 * std::numbers::pi * 8.0 * t) / 12.0);
                 return whistle.Sine(Glide(t, 0.4, 900.0, 220.0) * wobble) * Hit(t, 0.02, 0.2);
               }),
      0.25f);
  // Lands just before the falling whistle ends at 0.5 s, so the fall runs into the thud.
  Add(out, 0.48, Thud(60.0, 0.06), 0.9f);
  return out;
}

Samples Freeze() {
  // Ice forming: a scatter of glassy partials that beat against each other, over frosty hiss.
  Noise dice(151);
  Samples out = Whoosh(152, 1.0, 6000.0, 3000.0, 0.15, 0.7);
  // Done before the bells are mixed in, so only the hiss gets quieter.
  for (auto& sample : out) sample *= 0.3f;
  for (int i = 0; i < 14; ++i) {
    const double at = dice.Uniform(0.0f, 0.35f);
    const double hz = dice.Uniform(1800.0f, 5500.0f);
    Add(out, at, Bell(hz, 0.25, 1.0, 0.3), 0.12f);
    // The twin is 0.4 percent sharper: at 2500 Hz the two lie 10 Hz apart and beat ten times a
    // second.
    Add(out, at, Bell(hz * 1.004, 0.25, 1.0, 0.3), 0.12f);
  }
  Add(out, 0.0, Blip(Wave::Sine, 2600.0, 1300.0, 0.6, 0.25), 0.15f);
  FitLength(out, 1.0, 0.3);
  return out;
}

Samples Explosion() {
  Noise noise(161);
  StateVariableFilter blast;
  Oscillator boom;
  Samples out = Generate(1.2, [&](double t) {
    // The filter is retuned for every sample, so the roar darkens from 3500 to 150 Hz in the first
    // 0.8 s.
    blast.Set(Glide(t, 0.8, 3500.0, 150.0), 0.7);
    const float roar = blast.LowPass(noise.Next()) * Hit(t, 0.003, 0.28);
    const float low = boom.Sine(Glide(t, 0.5, 95.0, 32.0)) * Hit(t, 0.004, 0.35);
    // Doubling the sum drives it into the clipper, which rounds off the peaks and thickens the
    // blast.
    return SoftClip(2.0f * (roar + 1.2f * low));
  });
  Noise dice(162);
  for (int i = 0; i < 18; ++i) {
    // One draw per statement: the order of draws inside a single call is up to the compiler.
    const double spread = dice.Uniform(0.0f, 0.6f);
    // Multiplying two draws favours small delays: halfway draws, 0.3 and 0.5, give 0.2 s, and the
    // latest possible is 0.65 s.
    const double at = 0.05 + spread * dice.Uniform(0.0f, 1.0f);  // bunched towards the blast
    const double hz = dice.Uniform(800.0f, 3000.0f);
    const float gain = dice.Uniform(0.1f, 0.35f);
    // A different seed for each piece, so the knocks do not share one noise.
    Add(out, at, Knock(163 + static_cast<std::uint32_t>(i), hz, 0.004, 1.0), gain);
  }
  return out;
}

Samples Airplane() {
  // A propeller plane passing overhead: the engine's pitch drops as it passes (doppler), it swells
  // and fades, and the air rushes at the closest point.
  constexpr double kSeconds = 2.0;
  constexpr double kPass = 0.95;
  Oscillator engine;
  Oscillator second;
  Oscillator propeller;
  Noise noise(171);
  StateVariableFilter tone;
  StateVariableFilter wind;
  return Generate(kSeconds, [&](double t) {
    // Time from the closest point in units of 0.35 s: negative on the approach, zero at 0.95 s, 3
    // at the end.
    const double fromPass = (t - kPass) / 0.35;
    // tanh runs from nearly -1 to nearly 1, so the engine slides from about 103 Hz down to 81 Hz,
    // fastest at the pass.
    const double doppler = 1.0 - 0.12 * std::tanh(fromPass);
    // 1 at the pass and one half 0.35 s to either side; it drives loudness and both filters.
    const float nearness = static_cast<float>(1.0 / (1.0 + fromPass * fromPass));
    const double hz = 92.0 * doppler;
    const float buzz = engine.Saw(hz) + 0.5f * second.Pulse(hz * 2.01, 0.3);
    const float chop = 0.75f + 0.25f * propeller.Sine(38.0 * doppler);
    tone.Set(500.0 + 2200.0 * nearness, 1.0);
    wind.Set(900.0 + 1500.0 * nearness, 0.8);
    // Nearness is applied here and again in the level, so the wind fades faster than the engine:
    // at one half it is down to a quarter.
    const float air = wind.BandPass(noise.Next()) * nearness * 0.35f;
    const float level = nearness * static_cast<float>(Ramp(t, 0.0, 0.3, 0.3, 1.0));
    return (1.5f * tone.LowPass(buzz) * chop + air) * level;
  });
}

Samples ZombieDead1() {
  return Voice({.seconds = 0.8,
                .pitchFrom = 150,
                .pitchTo = 80,
                .from = kVowelOo,
                .to = kVowelUh,
                .growl = 0.4f,
                .breath = 0.15f,
                .attack = 0.06,
                .seed = 181});
}

Samples ZombieDead2() {
  Samples out = Voice({.seconds = 0.6,
                       .pitchFrom = 190,
                       .pitchTo = 105,
                       .from = kVowelEh,
                       .to = kVowelAh,
                       .growl = 0.9f,
                       .breath = 0.3f,
                       .attack = 0.03,
                       .seed = 191});
  // Comes in while the voice is still dying, so the body drops before the groan is over.
  Add(out, 0.45, Thud(70.0, 0.05), 0.6f);
  return out;
}

Samples ZombieDead3() {
  Samples out = Voice({.seconds = 0.28,
                       .pitchFrom = 175,
                       .pitchTo = 160,
                       .from = kVowelOh,
                       .to = kVowelOh,
                       .growl = 0.2f,
                       .breath = 0.1f,
                       .attack = 0.03,
                       .seed = 201});
  // A second, lower groan after a gap of 0.02 s, which makes the death sound like two syllables.
  Add(out, 0.3,
      Voice({.seconds = 0.5,
             .pitchFrom = 135,
             .pitchTo = 70,
             .from = kVowelUh,
             .to = kVowelOo,
             .growl = 0.6f,
             .breath = 0.2f,
             .attack = 0.03,
             .seed = 202}));
  return out;
}

Samples RockThrow() {
  Samples out = Voice({.seconds = 0.16,
                       .pitchFrom = 130,
                       .pitchTo = 105,
                       .from = kVowelUh,
                       .to = kVowelAh,
                       .growl = 0.3f,
                       .breath = 0.3f,
                       .attack = 0.02,
                       .seed = 211});
  // Overlaps the last 0.06 s of the grunt, so effort and throw join into one movement.
  Add(out, 0.1, Whoosh(212, 0.4, 300.0, 1300.0, 0.45, 1.5), 1.2f);
  return out;
}

Samples CountdownBomb() {
  // Ticks that hurry towards the blast, over a hissing fuse.
  Samples out = Whoosh(221, 0.8, 5000.0, 6000.0, 0.5, 0.5);
  for (auto& sample : out) sample *= 0.12f;
  // The gaps shrink from 0.24 to 0.07 s. The loop below counts to six by hand and has to follow
  // this list's length.
  const double ticks[] = {0.0, 0.24, 0.43, 0.57, 0.67, 0.74};
  for (int i = 0; i < 6; ++i) {
    Add(out, ticks[i], Knock(222 + static_cast<std::uint32_t>(i), 2500.0, 0.006), 0.8f);
    // Each tick is 80 Hz higher than the one before, from 1800 up to 2200 Hz at the last.
    Add(out, ticks[i], Blip(Wave::Pulse, 1800.0 + 80.0 * i, 1700.0 + 80.0 * i, 0.04, 0.01), 0.2f);
  }
  return out;
}

}  // namespace lanehold::sound
