/*
 * Writes the theme as text patterns and hands them to the renderer as one song. The chord table
 * holds one harmony a bar, and the arpeggio and the bass are both derived from it, so changing a
 * chord moves them together; melody and drums are written out by hand. Every line has to fill the
 * same 16 bars.
 */
#include "sound/MusicKit.h"
#include "sound/Pattern.h"
#include "sound/Sounds.h"

// The first battle theme: E minor at 150 beats per minute, a pulse lead over a pumping saw bass,
// racing arpeggios and four-on-the-floor drums. 16 bars, 25.6 seconds.
namespace lanehold::sound {
namespace {

// One string a bar, eight steps each, played at two steps a beat.
constexpr std::string_view kMelody[] = {
    "E5 - B4 - E5 F#5 G5 -", "F#5 - E5 - B4 - - -",   "C5 - E5 - G5 - E5 -",
    "F#5 - A5 - F#5 - D5 -", "E5 - B4 - E5 F#5 G5 -", "A5 - G5 - F#5 - E5 -",
    "E5 - G5 - C6 - B5 A5",  "B5 - - - D#5 - F#5 -",  "A5 - - G5 F#5 - E5 -",
    "C5 - E5 - A5 - G5 -",   "G5 - - F#5 E5 - B4 -",  "E5 - G5 - B5 - - -",
    "C6 - B5 - G5 - E5 -",   "D6 - C6 - A5 - F#5 -",  "D#5 - F#5 - B5 - A5 -",
    "F#5 - D#5 - B4 - - -",
};

// The values are the chord as notes joined by plus signs, then a low root, the fifth and the
// octave above it, and last four rising notes for the arpeggio.
constexpr Harmony kEm{"E4+G4+B4", "E2", "B2", "E3", "E4 G4 B4 E5"};
constexpr Harmony kC{"E4+G4+C5", "C2", "G2", "C3", "C4 E4 G4 C5"};
constexpr Harmony kD{"D4+F#4+A4", "D2", "A2", "D3", "D4 F#4 A4 D5"};
constexpr Harmony kB{"D#4+F#4+B4", "B1", "F#2", "B2", "B3 D#4 F#4 B4"};
constexpr Harmony kAm{"E4+A4+C5", "A1", "E2", "A2", "A3 C4 E4 A4"};
// One entry a bar. The closing B major bars pull back to the E minor that opens the loop.
constexpr Harmony kChords[] = {kEm, kEm, kC,  kD,  kEm, kEm, kC, kB,
                               kAm, kAm, kEm, kEm, kC,  kD,  kB, kB};

Instrument PulseLead() {
  VoiceShape shape;
  shape.wave = Wave::Pulse;
  shape.duty = 0.25;
  shape.envelope = {0.005, 0.12, 0.7f, 0.05};
  shape.vibratoSemitones = 0.25;
  shape.vibratoDelay = 0.15;
  shape.cutoff = 4500.0;
  return SynthVoice(shape);
}

// With no sustain a note fades about 0.072 s after it starts, inside its 0.1 s step, so the racing
// notes stay apart.
Instrument ChipArpeggio() {
  VoiceShape shape;
  shape.wave = Wave::Pulse;
  shape.duty = 0.125;
  shape.envelope = {0.002, 0.07, 0.0f, 0.03};
  shape.cutoff = 3500.0;
  return SynthVoice(shape);
}

Instrument PumpingBass() {
  VoiceShape shape;
  shape.wave = Wave::Saw;
  shape.envelope = {0.003, 0.12, 0.5f, 0.04};
  shape.subOctave = 0.5f;
  shape.cutoff = 350.0;
  shape.cutoffSweep = 1600.0;
  shape.sweepSeconds = 0.05;
  shape.resonance = 1.2;
  return SynthVoice(shape);
}

}  // namespace

Samples BattleMusic1() {
  const std::string kick = Repeat("X...x...X...x...", 16);
  // Seven plain bars and a fill; the string is doubled when the part is made, so the fill falls in
  // bars 8 and 16.
  const std::string snare = Repeat("....X.......X...", 7) + "....X.....x.XxXX";
  const std::string hat = Repeat("x.o.x.o.x.o.x.oo", 16);
  const std::string crash = Bars({"X...............", Repeat("................", 7),
                                  "X...............", Repeat("................", 7)});
  // 16 bars of 4 beats make 64, and 64 * 60 / 150 gives 25.6 seconds.
  Song song{"bg_gameplay_1", 150.0, 64, {}};
  song.parts.push_back(
      WithEcho(MelodyPart("lead", PulseLead(), Join(kMelody), 2, 0.45f), 0.75, 0.25f, 0.2f));
  // The 16 letters at four a beat cover one bar, so each chord gets the pattern once.
  song.parts.push_back(MelodyPart("arpeggio", ChipArpeggio(),
                                  ArpeggioLine(kChords, "a b c b d c b c a b c b d c b c"), 4,
                                  0.16f));
  song.parts.push_back(
      MelodyPart("bass", PumpingBass(), BassLine(kChords, "R R O R R R O R"), 2, 0.55f));
  song.parts.push_back(DrumPart("kick", Kick(150.0, 0.11), kick, 0.8f));
  song.parts.push_back(DrumPart("snare", Snare(411, 0.09), snare + snare, 0.35f));
  song.parts.push_back(DrumPart("hat", HiHat(412, 0.025), hat, 0.15f));
  song.parts.push_back(DrumPart("crash", Crash(413), crash, 0.18f));
  return RenderLoop(song);
}

}  // namespace lanehold::sound
