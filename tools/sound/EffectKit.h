#pragma once

#include <cstdint>
#include <initializer_list>

#include "sound/Buffer.h"
#include "sound/Instruments.h"

namespace lanehold::sound {

// Mixes part into out so that it starts atSeconds in.
void Add(Samples& out, double atSeconds, const Samples& part, float gain = 1.0f);

// One note of an instrument, rendered on its own.
Samples Note(const Instrument& instrument, double midiNote, double heldSeconds,
             float velocity = 1.0f);

// Several notes of an instrument struck together.
Samples Chord(const Instrument& instrument, std::initializer_list<double> midiNotes,
              double heldSeconds, float velocity = 1.0f);

// Noise through a resonant band-pass whose centre glides from fromHz to toHz; loudness rises to
// its top at peakShare of the length and falls away. Swooshes, wind, throws, curtains.
Samples Whoosh(std::uint32_t seed, double seconds, double fromHz, double toHz, double peakShare,
               double resonance = 1.2);

// A short tone whose pitch glides exponentially; the building block of clicks, beeps and zaps.
Samples Blip(Wave wave, double fromHz, double toHz, double seconds, double decaySeconds);

// A struck bell or chime.
Samples Bell(double hz, double decaySeconds, double ratio = 3.5, double index = 1.5);

// Formant frequencies of a vowel; the same three peaks make a buzz sound like "oo" or "ah".
struct Vowel {
  double f1;
  double f2;
  double f3;
};
inline constexpr Vowel kVowelOo{300, 870, 2240};
inline constexpr Vowel kVowelOh{500, 800, 2400};
inline constexpr Vowel kVowelAh{730, 1090, 2440};
inline constexpr Vowel kVowelUh{640, 1190, 2390};
inline constexpr Vowel kVowelEh{530, 1840, 2480};
inline constexpr Vowel kVowelEe{300, 2250, 3000};

// A voice-like sound: a buzzing source shaped by vowel formants that move from `from` to `to`.
// growl adds a slow rough flutter, breath adds hiss, both for cartoon monsters.
struct VoiceLine {
  double seconds = 0.6;
  double pitchFrom = 140.0;
  double pitchTo = 90.0;
  Vowel from = kVowelOo;
  Vowel to = kVowelAh;
  float growl = 0.0f;
  float breath = 0.1f;
  double attack = 0.04;
  std::uint32_t seed = 1;
};
Samples Voice(const VoiceLine& line);

// A gunshot: a band-passed noise crack, a pitched body, a low thump and a room tail.
struct ShotShape {
  std::uint32_t seed = 1;
  double crackHz = 2500.0;
  double crackDecay = 0.03;
  double bodyHz = 220.0;
  double bodyDecay = 0.05;
  float bodyLevel = 0.6f;
  double thumpHz = 110.0;
  float thumpLevel = 0.6f;
  double roomSeconds = 0.07;  // echo spacing; 0 = dry
  float roomLevel = 0.25f;
  float drive = 1.5f;  // saturation before the room
  double seconds = 0.35;
};
Samples Gunshot(const ShotShape& shape);

// The upgraded weapon: lower, heavier, more driven, bigger room.
ShotShape Beefier(ShotShape shape);

}  // namespace lanehold::sound
