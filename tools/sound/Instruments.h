#pragma once

#include <cstdint>

#include "sound/Envelope.h"
#include "sound/Oscillator.h"
#include "sound/Sequencer.h"

namespace lanehold::sound {

// A subtractive synth voice: one or two oscillators, an optional sub octave, a low-pass with its
// own decaying sweep, vibrato that fades in. Leads, basses, pads and brass are all this voice.
struct VoiceShape {
  Wave wave = Wave::Pulse;
  double duty = 0.5;
  Adsr envelope;
  double detuneCents = 0.0;  // non-zero adds a second, slightly detuned oscillator
  float subOctave = 0.0f;    // level of a sine one octave below
  double vibratoSemitones = 0.0;
  double vibratoHz = 5.5;
  double vibratoDelay = 0.2;
  double cutoff = 0.0;        // 0 = no filter
  double cutoffSweep = 0.0;   // extra cutoff at the note's start, falling away
  double sweepSeconds = 0.1;  // time constant of that fall
  double resonance = 0.7;
};

Instrument SynthVoice(const VoiceShape& shape);

// A bright saw section whose filter opens at each note's start, like a horn's attack.
VoiceShape BrassShape();

// Two-operator FM: ratio 1 is a mellow mallet, 3.5 a bell.
Instrument FmBell(double ratio, double index, double decaySeconds);

// The drum kit; each hit scales with the note's velocity and ignores its pitch except the tom.
Instrument Kick(double punchHz, double decaySeconds);
Instrument Snare(std::uint32_t seed, double decaySeconds);
Instrument HiHat(std::uint32_t seed, double decaySeconds);
Instrument Crash(std::uint32_t seed);
Instrument Tom();

}  // namespace lanehold::sound
