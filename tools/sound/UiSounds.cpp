/*
 * Builds the menu and dialog sounds by layering short synthesised pieces. Each function makes or
 * starts an empty buffer and adds layers to it, mostly with a start time in seconds and a gain.
 * Where FitLength is used it comes last, so that it acts on the complete mix. Random scatter comes
 * from fixed seeds, which keeps the results repeatable.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/EffectKit.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"
#include "sound/Sounds.h"

namespace lanehold::sound {
namespace {

// A sad trombone note: a buzzy saw whose muted "wah" opens and closes over the note.
Samples Trombone(double midiNote, double seconds, bool sagAtEnd) {
  Oscillator buzz;
  Oscillator vibrato;
  StateVariableFilter mute;
  return Generate(seconds, [&](double t) {
    // Most movement follows the share of the note played, so it stretches with the length; seconds
    // must therefore be above 0.
    const double share = t / seconds;
    // Vibrato deepens with the share, up to 0.35 semitones, while its rate goes from 3 to 6 Hz.
    double semitones =
        sagAtEnd ? 0.35 * vibrato.Sine(Ramp(share, 0.0, 1.0, 3.0, 6.0)) * share : 0.0;
    // The pitch drops by up to 1.5 semitones over the last 30 percent of the note.
    if (sagAtEnd) semitones -= Ramp(share, 0.7, 1.0, 0.0, 1.5);
    const double frequency = NoteFrequency(midiNote + semitones);
    // The filter opens from 350 to 1650 Hz at about 38 percent of the note and is closed again at
    // 77 percent. Without the min the sine would go negative after that and push the cutoff below
    // zero.
    mute.Set(350.0 + 1300.0 * std::sin(std::numbers::pi * std::min(1.0, share * 1.3)), 2.5);
    // The rise takes a fixed 0.03 seconds, but the fade covers the last quarter of the note,
    // whatever its length.
    const float level =
        static_cast<float>(Ramp(t, 0.0, 0.03, 0.0, 1.0) * Ramp(share, 0.75, 1.0, 1.0, 0.0));
    return mute.LowPass(buzz.Saw(frequency)) * level;
  });
}

// Sparkles: a scatter of tiny high bells, the same scatter every build.
Samples Sparkles(std::uint32_t seed, double seconds, int count, double lowHz, double highHz) {
  // Each bell takes three draws in a fixed order: start, pitch, gain. Reordering them changes the
  // scatter, while raising count keeps the earlier bells as they were.
  Noise dice(seed);
  Samples out(SampleCount(seconds), 0.0f);
  for (int i = 0; i < count; ++i) {
    // One draw per statement: the order of draws inside a single call is up to the compiler.
    const double at = dice.Uniform(0.0f, static_cast<float>(seconds * 0.7));
    const double hz = dice.Uniform(static_cast<float>(lowHz), static_cast<float>(highHz));
    const float gain = dice.Uniform(0.1f, 0.3f);
    Add(out, at, Bell(hz, 0.06, 1.0, 0.2), gain);
  }
  // Starts lie in the first 70 percent, and this cut holds the result to the requested length even
  // if a late bell rings on.
  out.resize(SampleCount(seconds));
  return out;
}

}  // namespace

Samples Click() {
  Samples out = Blip(Wave::Sine, 1400.0, 500.0, 0.06, 0.012);
  Add(out, 0.0, Blip(Wave::Triangle, 3000.0, 2400.0, 0.02, 0.004), 0.3f);
  return out;
}

Samples ShowHideDialog() {
  Samples out = Whoosh(21, 0.25, 500.0, 3000.0, 0.4);
  Add(out, 0.02, Blip(Wave::Sine, 350.0, 700.0, 0.18, 0.06), 0.5f);
  return out;
}

Samples Transition() {
  // Two heavy doors rolling shut: a low slide, a rumble under it, a thud as they meet.
  Samples out = Whoosh(31, 0.6, 250.0, 900.0, 0.55, 0.8);
  Add(out, 0.0, Whoosh(32, 0.6, 2000.0, 4000.0, 0.6, 0.6), 0.2f);
  Add(out, 0.0, Whoosh(33, 0.6, 70.0, 110.0, 0.7, 0.5), 1.2f);
  // The thud starts at 0.47 so that its 0.13 seconds end with the slides, at 0.6.
  Add(out, 0.47, Blip(Wave::Sine, 120.0, 50.0, 0.13, 0.05), 0.9f);
  return out;
}

Samples Buy() {
  // Register drawer click, then a two-note "ka-ching".
  Samples out = Whoosh(41, 0.04, 3000.0, 2500.0, 0.1, 2.0);
  Add(out, 0.03, Bell(NoteFrequency(83), 0.18, 3.5, 1.0), 0.6f);
  // The second bell is five semitones above the first and louder, and the sparkles start with it.
  Add(out, 0.11, Bell(NoteFrequency(88), 0.3, 3.5, 1.0), 0.8f);
  Add(out, 0.11, Sparkles(42, 0.5, 5, 3000.0, 5000.0), 0.6f);
  FitLength(out, 0.6, 0.2);
  return out;
}

Samples GetReward() {
  Samples out;
  const double notes[] = {84, 88, 91, 96};
  // Bells start at 0, 0.07, 0.14 and 0.21 seconds; the chord below enters with the last one, an
  // octave under the first three. The loop bound must match the array.
  for (int i = 0; i < 4; ++i)
    Add(out, i * 0.07, Bell(NoteFrequency(notes[i]), 0.3, 2.0, 1.0), 0.5f);
  VoiceShape warm;
  warm.wave = Wave::Triangle;
  warm.envelope = {0.02, 0.2, 0.5f, 0.3};
  Add(out, 0.21, Chord(SynthVoice(warm), {72, 76, 79}, 0.3), 0.35f);
  Add(out, 0.25, Sparkles(51, 0.6, 10, 3000.0, 6000.0), 0.7f);
  FitLength(out, 0.9, 0.3);
  return out;
}

Samples UnlockUnit() {
  // A lock springs (two clacks), something rises, a bright chord lands.
  Samples out = Whoosh(61, 0.03, 2000.0, 1800.0, 0.1, 3.0);
  Add(out, 0.07, Whoosh(62, 0.04, 1500.0, 1400.0, 0.1, 3.0), 1.2f);
  Add(out, 0.1, Whoosh(63, 0.3, 400.0, 3000.0, 0.85), 0.5f);
  VoiceShape brass = BrassShape();
  brass.envelope.release = 0.3;
  // Chord and high bell land together at 0.38, just before the rise that started at 0.1 has run
  // its 0.3 seconds; move them as a group.
  Add(out, 0.38, Chord(SynthVoice(brass), {72, 76, 79, 84}, 0.25), 0.3f);
  Add(out, 0.38, Bell(NoteFrequency(96), 0.25, 2.0, 1.2), 0.4f);
  Add(out, 0.4, Sparkles(64, 0.6, 8, 3500.0, 6500.0), 0.7f);
  FitLength(out, 1.0, 0.3);
  return out;
}

Samples SpecialDialog() {
  // A harp-like run up the pentatonic scale, then a glow of sparkles.
  Samples out;
  const double run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
  // The tenth bell starts at 9 * 0.035 = 0.315 seconds, so the sparkles at 0.3 overlap the end of
  // the run.
  for (int i = 0; i < 10; ++i)
    Add(out, i * 0.035, Bell(NoteFrequency(run[i]), 0.25, 1.0, 1.5), 0.35f);
  Add(out, 0.3, Sparkles(71, 0.5, 10, 4000.0, 7000.0), 0.6f);
  FitLength(out, 0.8, 0.25);
  return out;
}

Samples Victory() {
  const Instrument brass = SynthVoice(BrassShape());
  Samples out;
  const struct {
    double at;
    double midiNote;
    double held;
  } fanfare[] = {{0.0, 67, 0.1},   {0.14, 72, 0.1}, {0.28, 76, 0.1},
                 {0.42, 79, 0.22}, {0.7, 76, 0.08}, {0.82, 79, 0.8}};
  // Rows hold start, note and held time. The last row starts at 0.82, where the chord, second kick
  // and crash are also placed, so a change of its time must be repeated there.
  for (const auto& note : fanfare) Add(out, note.at, Note(brass, note.midiNote, note.held), 0.5f);
  Add(out, 0.82, Chord(brass, {64, 67, 72}, 0.8, 0.8f), 0.35f);
  Add(out, 0.42, Note(Kick(120.0, 0.12), 0, 0.0), 0.6f);
  Add(out, 0.82, Note(Kick(120.0, 0.2), 0, 0.0), 0.8f);
  Add(out, 0.82, Note(Crash(72), 0, 0.0), 0.1f);
  FitLength(out, 2.0, 0.4);
  return out;
}

Samples Defeat() {
  // "Wah, wah, wah, waaah": four notes sliding down a semitone each.
  Samples out;
  const double notes[] = {67, 66, 65};
  // Notes of 0.38 seconds every 0.42 leave gaps of 0.04; the long note follows on the same grid at
  // 3 * 0.42 = 1.26 and is the only one that sags.
  for (int i = 0; i < 3; ++i) Add(out, i * 0.42, Trombone(notes[i], 0.38, false));
  Add(out, 1.26, Trombone(64, 1.0, true));
  return out;
}

Samples ShowStar() {
  Samples out = Blip(Wave::Sine, 300.0, 150.0, 0.1, 0.04);
  Add(out, 0.0, Bell(NoteFrequency(96), 0.25, 2.0, 1.2), 1.0f);
  // A quieter bell seven semitones above the first, a fifth, brightens it.
  Add(out, 0.0, Bell(NoteFrequency(103), 0.15, 2.0, 1.0), 0.4f);
  Add(out, 0.05, Sparkles(81, 0.45, 6, 4000.0, 7000.0), 0.8f);
  FitLength(out, 0.6, 0.2);
  return out;
}

Samples Ready() {
  // A swelling chord bending up to pitch over a snare roll: the breath before the start.
  VoiceShape swell = BrassShape();
  swell.envelope = {0.55, 0.1, 1.0f, 0.06};
  swell.cutoffSweep = 0.0;
  swell.cutoff = 1800.0;
  Samples out = Chord(SynthVoice(swell), {55, 62, 67}, 0.68);
  const Instrument snare = Snare(91, 0.05);
  // The roll grows from velocity 0.2 to 0.95 over 16 hits, the last at 0.675 seconds, just before
  // the chord's held time of 0.68 is over.
  for (int i = 0; i < 16; ++i) Add(out, i * 0.045, Note(snare, 0, 0.0, 0.2f + 0.05f * i), 0.2f);
  Add(out, 0.1,
      Voice({.seconds = 0.6,
             .pitchFrom = 180,
             .pitchTo = 250,
             .from = kVowelEh,
             .to = kVowelEe,
             .breath = 0.05f,
             .attack = 0.08,
             .seed = 92}),
      0.15f);
  FitLength(out, 0.78, 0.05);
  return out;
}

Samples Go() {
  VoiceShape stab = BrassShape();
  stab.envelope = {0.008, 0.3, 0.0f, 0.05};
  stab.cutoffSweep = 4000.0;
  // Chord, kick, crash and voice all start at 0, so they are heard as a single hit.
  Samples out = Chord(SynthVoice(stab), {72, 76, 79, 84}, 0.4);
  Add(out, 0.0, Note(Kick(150.0, 0.15), 0, 0.0), 1.2f);
  Add(out, 0.0, Note(Crash(101), 0, 0.0), 0.15f);
  Add(out, 0.0,
      Voice({.seconds = 0.4,
             .pitchFrom = 260,
             .pitchTo = 200,
             .from = kVowelOh,
             .to = kVowelOh,
             .breath = 0.05f,
             .attack = 0.01,
             .seed = 102}),
      0.2f);
  FitLength(out, 0.7, 0.25);
  return out;
}

Samples ShowLevelTitle() {
  Samples out = Whoosh(111, 0.3, 300.0, 2500.0, 0.9);
  // The three impact layers share the start 0.27, shortly before the 0.3 seconds of the whoosh are
  // over; shift them together.
  Add(out, 0.27, Blip(Wave::Sine, 110.0, 45.0, 0.4, 0.12), 0.9f);
  Add(out, 0.27, Note(Crash(112), 0, 0.0), 0.2f);
  Add(out, 0.27, Chord(FmBell(1.0, 1.2, 0.25), {72, 79}, 0.0), 0.35f);
  FitLength(out, 0.9, 0.3);
  return out;
}

}  // namespace lanehold::sound
