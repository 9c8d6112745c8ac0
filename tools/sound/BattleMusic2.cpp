/*
 * Builds a song from a written melody, chord-driven stabs and bass, and step patterns for the
 * drums. One table of 16 harmonies, one a bar, feeds both chord parts and keeps them in step with
 * each other. The drums thin out in the last bar to leave room for the toms, so those patterns
 * have to be changed together.
 */
#include "sound/MusicKit.h"
#include "sound/Pattern.h"
#include "sound/Sounds.h"

// The second battle theme: a syncopated zombie march in G minor at 140 beats per minute, a square
// lead answered by off-beat stabs, a jumping bass and a tom fill into the loop. 16 bars, 27.4 s.
namespace lanehold::sound {
namespace {

constexpr std::string_view kMelody[] = {
    "G4 - Bb4 - D5 - - C5",   "Bb4 - G4 - Eb4 - - -",  "F4 - Bb4 - D5 - F5 -",
    "Eb5 - D5 - C5 - A4 -",   "G4 - Bb4 - D5 - G5 -",  "F5 - Eb5 - D5 - Bb4 -",
    "C5 - Eb5 - G5 - F5 Eb5", "D5 - - - F#4 - A4 -",   "G5 - - F5 Eb5 - D5 -",
    "D5 - - C5 Bb4 - G4 -",   "Eb5 - G5 - Bb5 - G5 -", "A5 - - - F5 - C5 -",
    "Eb5 - D5 - C5 - G4 -",   "Bb4 - C5 - D5 - G5 -",  "F#5 - - - A5 - - -",
    "D5 - C5 - Bb4 - A4 -",
};

// The chords all lie between F3 and Eb4, under the lead's lowest note, F4, so the stabs do not
// cover the melody.
constexpr Harmony kGm{"G3+Bb3+D4", "G1", "D2", "G2", ""};
constexpr Harmony kEb{"G3+Bb3+Eb4", "Eb2", "Bb2", "Eb3", ""};
constexpr Harmony kBb{"F3+Bb3+D4", "Bb1", "F2", "Bb2", ""};
constexpr Harmony kF{"F3+A3+C4", "F1", "C2", "F2", ""};
constexpr Harmony kCm{"G3+C4+Eb4", "C2", "G2", "C3", ""};
constexpr Harmony kD{"F#3+A3+D4", "D2", "A2", "D3", ""};
// The two closing D major bars lead back to G minor at the start of the loop.
constexpr Harmony kChords[] = {kGm, kEb, kBb, kF, kGm, kEb, kCm, kD,
                               kCm, kGm, kEb, kF, kCm, kGm, kD,  kD};

std::string Stabs() {
  std::string text;
  for (const Harmony& chord : kChords) {
    // S stands for the bar's whole chord. At two steps a beat it falls after beats one, two and
    // three, then on beat four.
    text += Fill(". S . S . S S .", {{"S", chord.voicing}}) + "| ";
  }
  return text;
}

Instrument SquareLead() {
  VoiceShape shape;
  shape.wave = Wave::Pulse;
  shape.duty = 0.5;
  shape.envelope = {0.004, 0.15, 0.6f, 0.06};
  shape.vibratoSemitones = 0.35;
  shape.vibratoHz = 6.0;
  shape.vibratoDelay = 0.12;
  shape.cutoff = 3000.0;
  shape.cutoffSweep = 2000.0;
  return SynthVoice(shape);
}

// With no sustain a stab is over in about 0.09 s, well inside a 0.21 s step, so the two
// neighbouring ones are heard separately.
Instrument StabSaw() {
  VoiceShape shape;
  shape.wave = Wave::Saw;
  shape.detuneCents = 10.0;
  shape.envelope = {0.003, 0.09, 0.0f, 0.04};
  shape.cutoff = 900.0;
  shape.cutoffSweep = 2500.0;
  shape.sweepSeconds = 0.05;
  return SynthVoice(shape);
}

Instrument JumpingBass() {
  VoiceShape shape;
  shape.wave = Wave::Pulse;
  shape.duty = 0.3;
  shape.envelope = {0.003, 0.1, 0.55f, 0.04};
  shape.subOctave = 0.6f;
  shape.cutoff = 600.0;
  shape.cutoffSweep = 900.0;
  shape.sweepSeconds = 0.06;
  return SynthVoice(shape);
}

}  // namespace

Samples BattleMusic2() {
  // Kick, snare and closed hat play 15 full bars, then fall silent for the second half of bar 16.
  const std::string kick = Repeat("X..x..X...X..x..", 15) + "X..x..X.........";
  const std::string snare = Repeat("....X.......X..o", 15) + "....X...........";
  const std::string hat = Repeat("x.x.x.x.x.x.x.x.", 15) + "x.x.x.x.........";
  const std::string openHat = Repeat("......x.......x.", 16);
  // 15 * 16 silent steps, then a last bar whose toms enter on beat three, just where the other
  // drums stop.
  const std::string toms = Repeat(".", 15 * 16) + "| . . . . . . . . G3 . E3 . C3 . A2 A2";
  // 64 beats at 140 a minute last 64 * 60 / 140, about 27.4 seconds.
  Song song{"bg_gameplay_2", 140.0, 64, {}};
  song.parts.push_back(
      WithEcho(MelodyPart("lead", SquareLead(), Join(kMelody), 2, 0.35f), 0.5, 0.2f, 0.18f));
  song.parts.push_back(MelodyPart("stabs", StabSaw(), Stabs(), 2, 0.12f));
  // 16 steps at four a beat, so the pattern fills one bar for each chord.
  song.parts.push_back(MelodyPart("bass", JumpingBass(),
                                  BassLine(kChords, "R . R . O . R R . R . O . V R ."), 4, 0.5f));
  song.parts.push_back(DrumPart("kick", Kick(140.0, 0.12), kick, 0.8f));
  song.parts.push_back(DrumPart("snare", Snare(421, 0.1), snare, 0.38f));
  song.parts.push_back(DrumPart("hat", HiHat(422, 0.02), hat, 0.14f));
  song.parts.push_back(DrumPart("open hat", HiHat(423, 0.09), openHat, 0.08f));
  song.parts.push_back(MelodyPart("toms", Tom(), toms, 4, 0.55f));
  return RenderLoop(song);
}

}  // namespace lanehold::sound
