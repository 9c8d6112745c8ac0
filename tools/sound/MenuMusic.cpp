/*
 * Spells a 16-bar loop as text and hands it to RenderLoop as six parts. The melody is written out,
 * while pad and bass are generated from one chord list, so changing a chord moves both together.
 * The parts must fill the same 64 beats on their own grids, or RenderLoop throws: 128 steps at 2
 * per beat for the tuned parts, 256 at 4 per beat for the drums.
 */
#include "sound/MusicKit.h"
#include "sound/Pattern.h"
#include "sound/Sounds.h"

// The menu theme: a calm, bouncy A minor tune on a wooden mallet, with a soft pad, a round
// bass and half-time drums. 16 bars at 128 beats per minute, 30 seconds.
namespace lanehold::sound {
namespace {

// One string per bar, 8 tokens each: 16 bars give the 128 steps, so an edit must keep the token
// count of its bar.
constexpr std::string_view kMelody[] = {
    "E5 . C5 . A4 B4 C5 .", "D5 . C5 . A4 - - .",  "E5 . G5 . E5 D5 C5 .", "D5 - - . B4 - - .",
    "E5 . C5 . A4 B4 C5 .", "D5 . C5 . A4 - F5 .", "E5 - D5 - C5 - B4 -",  "G#4 - - - B4 - . .",
    "F5 . E5 . D5 . A4 .",  "C5 . B4 . A4 - E4 .", "F4 . A4 . C5 . F5 .",  "E5 - - . G5 - E5 .",
    "F5 . E5 . D5 . F5 .",  "E5 - C5 - A4 - C5 .", "B4 . C5 . D5 . E5 .",  "D5 - - - B4 - G#4 .",
};

constexpr Harmony kAm{"A3+C4+E4", "A2", "E3", "A3", ""};
constexpr Harmony kF{"F3+A3+C4", "F2", "C3", "F3", ""};
constexpr Harmony kC{"G3+C4+E4", "C2", "G2", "C3", ""};
constexpr Harmony kG{"G3+B3+D4", "G2", "D3", "G3", ""};
constexpr Harmony kE{"G#3+B3+E4", "E2", "B2", "E3", ""};
constexpr Harmony kDm{"A3+D4+F4", "D2", "A2", "D3", ""};
// One chord per bar, in step with kMelody: the eighth bar, for example, sets its G#4 over kE.
constexpr Harmony kChords[] = {kAm, kF,  kC, kG, kAm, kF,  kE, kE,
                               kDm, kAm, kF, kC, kDm, kAm, kE, kE};

Instrument Mallet() {
  return FmBell(1.0, 1.4, 0.3);
}

Instrument SoftPad() {
  VoiceShape shape;
  shape.wave = Wave::Saw;
  shape.detuneCents = 12.0;
  shape.envelope = {0.35, 0.4, 0.8f, 0.6};
  shape.cutoff = 1100.0;
  return SynthVoice(shape);
}

Instrument RoundBass() {
  VoiceShape shape;
  shape.wave = Wave::Triangle;
  shape.envelope = {0.005, 0.15, 0.6f, 0.08};
  shape.subOctave = 0.3f;
  return SynthVoice(shape);
}

}  // namespace

Samples MenuMusic() {
  // Seven plain bars of 16 steps and a varied eighth make 128 steps, half the loop; the drum parts
  // below double each text to reach 256.
  const std::string kick = Repeat("X.......X.......", 7) + "X.......X...x...";
  const std::string rim = Repeat("........x.......", 7) + "........x...o.xo";
  const std::string shaker = Repeat("..x...x...x...x.", 8);
  Song song{"bg_menu", 128.0, 64, {}};
  song.parts.push_back(
      WithEcho(MelodyPart("melody", Mallet(), Join(kMelody), 2, 0.9f), 0.75, 0.3f, 0.3f));
  song.parts.push_back(MelodyPart("pad", SoftPad(), PadLine(kChords, 8), 2, 0.18f));
  song.parts.push_back(
      MelodyPart("bass", RoundBass(), BassLine(kChords, "R . V . O . V ."), 2, 0.5f));
  song.parts.push_back(DrumPart("kick", Kick(110.0, 0.1), kick + kick, 0.55f));
  song.parts.push_back(DrumPart("rim", Snare(401, 0.05), rim + rim, 0.18f));
  song.parts.push_back(DrumPart("shaker", HiHat(402, 0.03), shaker + shaker, 0.12f));
  return RenderLoop(song);
}

}  // namespace lanehold::sound
