/*
 * Builds instruments as closures: a factory captures its settings, and the returned function
 * renders one note into a new buffer. Oscillators and filters are created per note, so no note
 * inherits the phase or ringing of another. The noise of the snare, hi-hat and crash lives in the
 * closure instead and runs on from hit to hit, which keeps repeated hits from being identical but
 * makes their samples depend on the order of calls.
 */
#include "sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace lanehold::sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double VibratoFactor(const VoiceShape& shape, double t) {
  if (shape.vibratoSemitones <= 0.0) return 1.0;
  const double depth =
      shape.vibratoSemitones * Ramp(t, shape.vibratoDelay, shape.vibratoDelay + 0.25, 0, 1);
  // Works in semitones, so the sway is even at any pitch: a depth of 0.2 moves the frequency by
  // about 1.2 % either way.
  return std::pow(2.0, depth * std::sin(kTwoPi * shape.vibratoHz * t) / 12.0);
}

}  // namespace

Instrument SynthVoice(const VoiceShape& shape) {
  return [shape](const NoteEvent& note) {
    Oscillator main;
    Oscillator detuned(0.31);
    Oscillator sub;
    StateVariableFilter filter;
    // 1200 cents make an octave: 14 cents is a factor of about 1.008, or 440 against 443.6 Hz. The
    // slow beating between the two thickens the tone.
    const double detuneFactor = std::pow(2.0, shape.detuneCents / 1200.0);
    return Generate(shape.envelope.Length(note.heldSeconds), [&](double t) {
      const double frequency = note.frequency * VibratoFactor(shape, t);
      float sample = main.Play(shape.wave, frequency, shape.duty);
      if (shape.detuneCents != 0.0) {
        // Averaging keeps two oscillators within the peak of one, so detuning does not raise the
        // level.
        sample = 0.5f * (sample + detuned.Play(shape.wave, frequency * detuneFactor, shape.duty));
      }
      sample += shape.subOctave * sub.Sine(frequency * 0.5);
      if (shape.cutoff > 0.0) {
        // The sweep adds to the base cutoff and dies away: the plain brass starts at 3300 Hz and
        // is near 1656 after 0.18 s.
        filter.Set(shape.cutoff + shape.cutoffSweep * Decay(t, shape.sweepSeconds),
                   shape.resonance);
        sample = filter.LowPass(sample);
      }
      // The envelope comes after the filter, so resonance cannot ring on past the release.
      return sample * shape.envelope.At(t, note.heldSeconds) * note.velocity;
    });
  };
}

VoiceShape BrassShape() {
  VoiceShape shape;
  shape.wave = Wave::Saw;
  shape.envelope = {0.025, 0.2, 0.75f, 0.15};
  shape.detuneCents = 8.0;
  shape.vibratoSemitones = 0.15;
  shape.vibratoDelay = 0.25;
  shape.cutoff = 700.0;
  shape.cutoffSweep = 2600.0;
  shape.sweepSeconds = 0.18;
  shape.resonance = 0.9;
  return shape;
}

Instrument FmBell(double ratio, double index, double decaySeconds) {
  return [=](const NoteEvent& note) {
    Oscillator carrier;
    Oscillator modulator;
    // Six time constants bring the decay down to about 0.25 % of its start.
    const double seconds = decaySeconds * 6.0;
    return Generate(seconds, [&](double t) {
      const double modulatorHz = note.frequency * ratio;
      // Fades faster than the loudness, so the strike is bright and the tail close to a pure sine.
      // Scaling by the modulator's frequency keeps the timbre alike across pitches.
      const double deviation = index * Decay(t, decaySeconds * 0.4) * modulatorHz;
      const float sample = carrier.Sine(note.frequency + deviation * modulator.Sine(modulatorHz));
      // The last sixth fades to nothing so the cut at the end cannot click.
      const double tailFade = Ramp(t, seconds * 5.0 / 6.0, seconds, 1.0, 0.0);
      return sample * Hit(t, 0.002, decaySeconds) * static_cast<float>(tailFade) * note.velocity;
    });
  };
}

Instrument Kick(double punchHz, double decaySeconds) {
  return [=](const NoteEvent& note) {
    Oscillator body;
    return Generate(decaySeconds * 4.0, [&](double t) {
      const double frequency = Glide(t, 0.07, punchHz, 45.0);
      // A burst of a few milliseconds that marks the beat where small speakers lose the 45 Hz
      // body.
      const float click = 0.5f * Hit(t, 0.0004, 0.0015);
      return (body.Sine(frequency) * Hit(t, 0.001, decaySeconds) + click) * note.velocity;
    });
  };
}

Instrument Snare(std::uint32_t seed, double decaySeconds) {
  // Mutable because each hit advances the captured noise.
  return [noise = Noise(seed), decaySeconds](const NoteEvent& note) mutable {
    Oscillator tone;
    StateVariableFilter band(3200.0, 0.8);
    OnePoleHighPass airy(900.0);
    return Generate(decaySeconds * 4.0, [&](double t) {
      const float rattle =
          airy.Process(band.BandPass(noise.Next()) * 2.0f) * Hit(t, 0.001, decaySeconds);
      const float body = tone.Triangle(Glide(t, 0.03, 240.0, 170.0)) * Hit(t, 0.001, 0.04);
      return (rattle + 0.6f * body) * note.velocity;
    });
  };
}

Instrument HiHat(std::uint32_t seed, double decaySeconds) {
  return [noise = Noise(seed), decaySeconds](const NoteEvent& note) mutable {
    StateVariableFilter highs(7500.0, 1.2);
    return Generate(decaySeconds * 5.0, [&](double t) {
      return highs.HighPass(noise.Next()) * Hit(t, 0.0005, decaySeconds) * note.velocity;
    });
  };
}

Instrument Crash(std::uint32_t seed) {
  return [noise = Noise(seed)](const NoteEvent& note) mutable {
    StateVariableFilter shimmer(5200.0, 0.6);
    Oscillator ring;
    return Generate(2.0, [&](double t) {
      // The ring has its own shorter decay on top of the shared one, so the tail is left to the
      // noise.
      const float metal = 0.15f * ring.Pulse(563.0, 0.5) * Decay(t, 0.2);
      return (shimmer.HighPass(noise.Next()) + metal) * Hit(t, 0.002, 0.45) * note.velocity;
    });
  };
}

Instrument Tom() {
  return [](const NoteEvent& note) {
    Oscillator skin;
    return Generate(0.6, [&](double t) {
      // The pitch drops to the written note within 0.12 s: an A2 starts at 176 Hz and settles at
      // 110.
      const double frequency = Glide(t, 0.12, note.frequency * 1.6, note.frequency);
      return skin.Sine(frequency) * Hit(t, 0.001, 0.14) * note.velocity;
    });
  };
}

}  // namespace lanehold::sound
