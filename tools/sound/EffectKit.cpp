/*
 * Synthesises the building blocks that effects are layered from: notes, chords, noise sweeps,
 * blips, bells, voices and gunshots. Most of them keep their oscillators, filters and seeded noise
 * as locals, captured by reference in the lambda given to Generate. That state therefore runs on
 * from sample to sample within one sound and starts afresh with the next call. Add places a
 * finished part on a longer timeline.
 */
#include "sound/EffectKit.h"

#include <cmath>

#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace lanehold::sound {

void Add(Samples& out, double atSeconds, const Samples& part, float gain) {
  MixInto(out, part, SampleCount(atSeconds), gain);
}

Samples Note(const Instrument& instrument, double midiNote, double heldSeconds, float velocity) {
  return instrument(NoteEvent{heldSeconds, NoteFrequency(midiNote), velocity});
}

Samples Chord(const Instrument& instrument, std::initializer_list<double> midiNotes,
              double heldSeconds, float velocity) {
  // Starts empty and grows to the longest note through MixInto. Levels simply add up, so a chord
  // of three notes can peak at up to three times a single one.
  Samples out;
  for (const double midiNote : midiNotes)
    MixInto(out, Note(instrument, midiNote, heldSeconds, velocity), 0);
  return out;
}

Samples Whoosh(std::uint32_t seed, double seconds, double fromHz, double toHz, double peakShare,
               double resonance) {
  Noise noise(seed);
  StateVariableFilter band;
  const double peakAt = seconds * peakShare;
  return Generate(seconds, [&](double t) {
    band.Set(Glide(t, seconds, fromHz, toHz), resonance);
    // Both slopes are squared below: halfway up the rise the gain is 0.25, not 0.5. With peakShare
    // 0 the rising branch is never taken, so its division by peakAt is not reached.
    const double rise = t < peakAt ? t / peakAt : 1.0;
    const double fall = t < peakAt ? 1.0 : 1.0 - (t - peakAt) / (seconds - peakAt);
    return band.BandPass(noise.Next()) * static_cast<float>(rise * rise * fall * fall) * 2.0f;
  });
}

Samples Blip(Wave wave, double fromHz, double toHz, double seconds, double decaySeconds) {
  Oscillator oscillator;
  return Generate(seconds, [&](double t) {
    const float sample = oscillator.Play(wave, Glide(t, seconds, fromHz, toHz));
    return sample * Hit(t, 0.002, decaySeconds);
  });
}

Samples Bell(double hz, double decaySeconds, double ratio, double index) {
  // The held time of 0 has no effect, because FmBell takes its length from decaySeconds alone.
  return FmBell(ratio, index, decaySeconds)(NoteEvent{0.0, hz, 1.0f});
}

Samples Voice(const VoiceLine& line) {
  Oscillator glottis;
  Oscillator flutter;
  Noise noise(line.seed);
  StateVariableFilter formants[3];
  constexpr float kFormantLevels[3] = {1.0f, 0.6f, 0.25f};
  return Generate(line.seconds, [&](double t) {
    const float wobble = flutter.Sine(27.0);
    // At growl 1 the pitch sways by 8 % either way, 27 times a second.
    const double roughness = 1.0 + line.growl * 0.08 * wobble;
    const double pitch = Glide(t, line.seconds, line.pitchFrom, line.pitchTo) * roughness;
    const float source = glottis.Saw(pitch) + line.breath * noise.Next();
    const double share = t / line.seconds;
    const double peaks[3] = {Ramp(share, 0.1, 0.8, line.from.f1, line.to.f1),
                             Ramp(share, 0.1, 0.8, line.from.f2, line.to.f2),
                             Ramp(share, 0.1, 0.8, line.from.f3, line.to.f3)};
    float sample = 0.0f;
    for (int i = 0; i < 3; ++i) {
      formants[i].Set(peaks[i], 6.0);
      sample += formants[i].BandPass(source) * kFormantLevels[i];
    }
    // Shares the wobble with the pitch: at growl 1 the level drops to half when the pitch is
    // highest and is full when it is lowest.
    const float growlGate = 1.0f - line.growl * 0.5f * (0.5f + 0.5f * wobble);
    // The fade-out covers the last 40 % of the line. An attack of 0 starts at full level, as Ramp
    // then acts as a step.
    const float level = static_cast<float>(Ramp(t, 0.0, line.attack, 0.0, 1.0) *
                                           Ramp(t, line.seconds * 0.6, line.seconds, 1.0, 0.0));
    return sample * growlGate * level;
  });
}

Samples Gunshot(const ShotShape& shape) {
  Noise noise(shape.seed);
  StateVariableFilter crackBand(shape.crackHz, 0.9);
  Oscillator body;
  Oscillator thump;
  // A dry shot still needs a delay line, so it gets a short one with a mix of 0, which makes
  // Process return its input unchanged.
  Echo room(shape.roomSeconds > 0.0 ? shape.roomSeconds : 0.01, 0.35f,
            shape.roomSeconds > 0.0 ? shape.roomLevel : 0.0f, 2500.0);
  return Generate(shape.seconds, [&](double t) {
    const float crack = crackBand.BandPass(noise.Next()) * 2.5f * Hit(t, 0.0005, shape.crackDecay);
    const float tone = body.Triangle(Glide(t, 0.05, shape.bodyHz * 1.5, shape.bodyHz)) *
                       shape.bodyLevel * Hit(t, 0.001, shape.bodyDecay);
    // Falls from twice the thump pitch to 0.6 of it within 80 ms: 220 Hz to 66 Hz for the default
    // 110.
    const float low = thump.Sine(Glide(t, 0.08, shape.thumpHz * 2.0, shape.thumpHz * 0.6)) *
                      shape.thumpLevel * Hit(t, 0.001, 0.07);
    return room.Process(SoftClip((crack + tone + low) * shape.drive));
  });
}

ShotShape Beefier(ShotShape shape) {
  shape.crackHz *= 0.8;
  shape.crackDecay *= 1.4;
  shape.bodyHz *= 0.8;
  shape.bodyDecay *= 1.4;
  shape.bodyLevel *= 1.3f;
  shape.thumpHz *= 0.85;
  // The added 0.2 gives a thump even to a shape that had none, which scaling alone could not do.
  shape.thumpLevel = shape.thumpLevel * 1.4f + 0.2f;
  shape.roomSeconds = shape.roomSeconds > 0.0 ? shape.roomSeconds * 1.3 : 0.09;
  shape.roomLevel += 0.1f;
  shape.drive *= 1.5f;
  shape.seconds *= 1.3;
  return shape;
}

}  // namespace lanehold::sound
