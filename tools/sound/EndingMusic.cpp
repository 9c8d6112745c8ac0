/*
 * Writes one looping song as text patterns, bundles them with instruments into parts and hands the
 * whole to RenderLoop. The chord table feeds the pad, the chimes and the bass, so changing one
 * chord changes all three. Melody, drums and timpani are written out separately and have to be
 * kept in step with the chords and the song length by hand.
 */
#include "sound/MusicKit.h"
#include "sound/Pattern.h"
#include "sound/Sounds.h"

// The ending: a warm, proud D major anthem at 96 beats per minute. Brass melody, a broad pad,
// chiming broken chords, steady drums and a timpani roll that carries the end into the start.
// 12 bars, 30 seconds.
namespace lanehold::sound {
namespace {

constexpr std::string_view kMelody[] = {
    "F#4 - A4 - D5 - - -",  "E5 - - - C#5 - A4 -",  "D5 - - - B4 - F#4 -", "G4 - B4 - D5 - G5 -",
    "F#5 - - - E5 - D5 -",  "E5 - - - A4 - C#5 -",  "D5 - B4 - G4 - B4 -", "C#5 - - - - - . .",
    "D5 - F#5 - B5 - A5 -", "G5 - F#5 - E5 - D5 -", "E5 - G5 - B5 - - A5", "A5 - - - G5 - E5 C#5",
};

constexpr Harmony kD{"D3+F#3+A3+D4", "D2", "A2", "D3", "D4 F#4 A4 D5"};
constexpr Harmony kA{"C#3+E3+A3+C#4", "A1", "E2", "A2", "C#4 E4 A4 C#5"};
constexpr Harmony kBm{"D3+F#3+B3+D4", "B1", "F#2", "B2", "B3 D4 F#4 B4"};
constexpr Harmony kG{"D3+G3+B3+D4", "G1", "D2", "G2", "B3 D4 G4 B4"};
constexpr Harmony kEm{"E3+G3+B3+E4", "E2", "B2", "E3", "B3 E4 G4 B4"};
// One chord per bar, in step with the twelve strings of kMelody. The closing A chord is the
// dominant of D, so it pulls back to the opening chord when the loop repeats.
constexpr Harmony kChords[] = {kD, kA, kBm, kG, kD, kA, kG, kA, kBm, kG, kEm, kA};

Instrument WarmBrass() {
  VoiceShape shape = BrassShape();
  // Twice the attack time of the plain brass. The filter now falls from 2700 Hz towards 900 rather
  // than from 3300 towards 700, which softens the onset; detune and resonance stay as BrassShape
  // set them.
  shape.envelope = {0.05, 0.3, 0.8f, 0.25};
  shape.cutoff = 900.0;
  shape.cutoffSweep = 1800.0;
  shape.sweepSeconds = 0.3;
  shape.vibratoSemitones = 0.2;
  return SynthVoice(shape);
}

Instrument BroadPad() {
  VoiceShape shape;
  shape.wave = Wave::Saw;
  shape.detuneCents = 14.0;
  shape.envelope = {0.4, 0.5, 0.85f, 0.8};
  shape.cutoff = 1400.0;
  return SynthVoice(shape);
}

Instrument DeepBass() {
  VoiceShape shape;
  shape.wave = Wave::Triangle;
  shape.envelope = {0.01, 0.3, 0.7f, 0.2};
  shape.subOctave = 0.4f;
  return SynthVoice(shape);
}

}  // namespace

Samples EndingMusic() {
  const std::string kick = Repeat("X.......X.......", 11) + "X.......X.......";
  // The last bar leaves out the second snare hit, which would fall inside the timpani roll.
  const std::string snare = Repeat("....X.......X...", 11) + "....X...........";
  const std::string hat = Repeat("..x...x...x...x.", 12);
  // Crashes open bars 1, 5 and 9; each Repeat fills the three bars between.
  const std::string crash =
      Bars({"X...............", Repeat("................", 3), "X...............",
            Repeat("................", 3), "X...............", Repeat("................", 3)});
  const std::string timpani = Repeat(".", 11 * 16) + "| . . . . . . . . A2 A2 A2 A2 A2 A2 A2 A2";
  // 48 beats are 12 bars of 4, and 48 × 60 / 96 gives 30 seconds. Adding a bar means changing this
  // number along with the patterns.
  Song song{"bg_ending", 96.0, 48, {}};
  song.parts.push_back(
      WithEcho(MelodyPart("brass", WarmBrass(), Join(kMelody), 2, 0.4f), 1.5, 0.3f, 0.25f));
  song.parts.push_back(MelodyPart("pad", BroadPad(), PadLine(kChords, 8), 2, 0.12f));
  song.parts.push_back(WithEcho(MelodyPart("chimes", FmBell(2.0, 1.0, 0.25),
                                           ArpeggioLine(kChords, "a b c d c b c b"), 2, 0.22f),
                                0.75, 0.3f, 0.3f));
  song.parts.push_back(
      MelodyPart("bass", DeepBass(), BassLine(kChords, "R - - - V - O -"), 2, 0.5f));
  song.parts.push_back(WithEcho(DrumPart("kick", Kick(100.0, 0.16), kick, 0.7f), 0.5, 0.2f, 0.15f));
  song.parts.push_back(
      WithEcho(DrumPart("snare", Snare(431, 0.12), snare, 0.2f), 0.5, 0.25f, 0.25f));
  song.parts.push_back(DrumPart("hat", HiHat(432, 0.03), hat, 0.1f));
  song.parts.push_back(DrumPart("crash", Crash(433), crash, 0.15f));
  song.parts.push_back(MelodyPart("timpani", Tom(), timpani, 4, 0.5f));
  return RenderLoop(song);
}

}  // namespace lanehold::sound
