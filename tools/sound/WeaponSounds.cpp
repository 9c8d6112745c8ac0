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

Samples ShotOf(ShotShape shape, bool upgraded) {
  return Gunshot(upgraded ? Beefier(shape) : shape);
}

// A fire puff: a soft-edged roar of low noise with crackling embers in it.
Samples FlamePuff(std::uint32_t seed, double seconds, double roarHz, int embers) {
  Noise noise(seed);
  StateVariableFilter roar;
  Oscillator rumble;
  Samples out = Generate(seconds, [&](double t) {
    const double share = t / seconds;
    roar.Set(roarHz * (0.6 + 0.8 * std::sin(std::numbers::pi * std::min(1.0, share * 1.4))), 0.6);
    const float level =
        static_cast<float>(Ramp(t, 0.0, 0.05, 0.0, 1.0)) * Decay(t - 0.05, seconds * 0.4);
    const float hiss = roar.LowPass(noise.Next()) * 1.5f;
    const float flicker = noise.Uniform(0.5f, 1.0f);
    return (hiss + 0.3f * rumble.Sine(55.0) * flicker) * level;
  });
  Noise dice(seed + 1);
  for (int i = 0; i < embers; ++i) {
    Samples pop = Whoosh(seed + 2 + static_cast<std::uint32_t>(i), 0.012, 2500.0, 1500.0, 0.1, 2.0);
    const double at = dice.Uniform(0.03f, static_cast<float>(seconds * 0.7));
    Add(out, at, pop, dice.Uniform(0.2f, 0.5f));
  }
  return out;
}

// A laser: a pulse wave diving in pitch while its width sweeps, with a fast warble.
Samples Zap(double fromHz, double toHz, double seconds) {
  Oscillator wave;
  Oscillator warble;
  OnePoleLowPass soften(5000.0);
  return Generate(seconds, [&](double t) {
    const double share = t / seconds;
    const double hz = Glide(t, seconds, fromHz, toHz) * (1.0 + 0.04 * warble.Sine(45.0));
    const float sample = wave.Pulse(hz, 0.1 + 0.35 * share);
    return soften.Process(sample) * Hit(t, 0.002, seconds * 0.45);
  });
}

}  // namespace

Samples Pistol(bool upgraded) {
  return ShotOf({.seed = 301,
                 .crackHz = 2200,
                 .crackDecay = 0.025,
                 .bodyHz = 260,
                 .bodyDecay = 0.04,
                 .bodyLevel = 0.5f,
                 .thumpHz = 130,
                 .thumpLevel = 0.5f,
                 .roomSeconds = 0.06,
                 .roomLevel = 0.2f,
                 .drive = 1.5f,
                 .seconds = 0.3},
                upgraded);
}

Samples Shotgun(bool upgraded) {
  return ShotOf({.seed = 321,
                 .crackHz = 1200,
                 .crackDecay = 0.08,
                 .bodyHz = 140,
                 .bodyDecay = 0.05,
                 .bodyLevel = 0.8f,
                 .thumpHz = 70,
                 .thumpLevel = 1.0f,
                 .roomSeconds = 0.1,
                 .roomLevel = 0.35f,
                 .drive = 2.5f,
                 .seconds = 0.6},
                upgraded);
}

// A cannon: a deep boom with a long low tail and a rattle of the carriage.
Samples Cannon(bool upgraded) {
  ShotShape boom{.seed = 331,
                 .crackHz = 900,
                 .crackDecay = 0.06,
                 .bodyHz = 90,
                 .bodyDecay = 0.12,
                 .bodyLevel = 1.0f,
                 .thumpHz = 45,
                 .thumpLevel = 1.2f,
                 .roomSeconds = 0.12,
                 .roomLevel = 0.4f,
                 .drive = 2.8f,
                 .seconds = 0.9};
  Samples out = ShotOf(boom, upgraded);
  Add(out, 0.02, Whoosh(332, 0.25, 500.0, 250.0, 0.2, 1.5), 0.4f);
  return out;
}

Samples Flamethrower(bool upgraded) {
  if (!upgraded) return FlamePuff(341, 0.5, 1200.0, 6);
  Samples out = FlamePuff(351, 0.7, 1500.0, 12);
  Add(out, 0.0, FlamePuff(361, 0.6, 500.0, 0), 0.8f);
  return out;
}

Samples Pitchfork(bool upgraded) {
  // A swing through the air ending on a wooden knock; upgraded, the tines ring like steel.
  Samples out = Whoosh(391, 0.28, 500.0, 2600.0, 0.7, 1.6);
  Noise noise(392);
  StateVariableFilter wood(420.0, 5.0);
  Add(out, 0.2,
      Generate(0.12, [&](double t) { return wood.BandPass(noise.Next()) * Hit(t, 0.001, 0.02); }),
      0.9f);
  if (upgraded) Add(out, 0.2, Bell(1320.0, 0.25, 2.4, 1.2), 0.35f);
  return out;
}

Samples Rifle(bool upgraded) {
  if (upgraded) {
    // The laser beam: a rising charge, then two diving pulse sweeps an octave apart.
    Samples out = Blip(Wave::Sine, 600.0, 2400.0, 0.05, 0.05);
    for (float& sample : out) sample *= 0.3f;
    Add(out, 0.04, Zap(2600.0, 150.0, 0.3));
    Add(out, 0.04, Zap(1300.0, 75.0, 0.3), 0.7f);
    return out;
  }
  return ShotOf({.seed = 311,
                 .crackHz = 3200,
                 .crackDecay = 0.035,
                 .bodyHz = 200,
                 .bodyDecay = 0.035,
                 .bodyLevel = 0.5f,
                 .thumpHz = 100,
                 .thumpLevel = 0.6f,
                 .roomSeconds = 0.08,
                 .roomLevel = 0.3f,
                 .drive = 2.0f,
                 .seconds = 0.45},
                false);
}

Samples RocketLauncher(bool upgraded) {
  // "Thoonk": a dropping low tone and the hollow ring of the tube, then the motor's hiss.
  const double scale = upgraded ? 0.8 : 1.0;
  Samples out = Blip(Wave::Sine, 170.0 * scale, 55.0 * scale, 0.4, upgraded ? 0.12 : 0.09);
  Noise noise(371);
  StateVariableFilter tube(350.0 * scale, 4.0);
  Add(out, 0.0,
      Generate(0.25, [&](double t) { return tube.BandPass(noise.Next()) * Hit(t, 0.001, 0.05); }),
      0.6f);
  Add(out, 0.0, Whoosh(372, 0.01, 3000.0, 2000.0, 0.1, 2.0), 0.5f);
  Add(out, 0.05, Whoosh(373, 0.5, 900.0, 2400.0, 0.3, 0.9), 0.45f);
  if (upgraded) Add(out, 0.0, Bell(520.0, 0.12, 1.41, 1.0), 0.2f);
  for (float& sample : out) sample = SoftClip(sample * (upgraded ? 1.8f : 1.2f));
  return out;
}

Samples Tesla(bool upgraded) {
  // An electric arc: a buzzing pulse that flickers on and off over crackling noise.
  const double seconds = upgraded ? 0.35 : 0.25;
  Oscillator buzz;
  Noise noise(381);
  Noise flicker(382);
  StateVariableFilter crackle(4200.0, 0.8);
  float gate = 1.0f;
  int sample = 0;
  Samples out = Generate(seconds, [&](double t) {
    // Every 5 ms the arc may drop out for a moment.
    if (sample++ % 220 == 0) gate = flicker.Uniform(0.0f, 1.0f) < 0.7f ? 1.0f : 0.2f;
    const double hz = (upgraded ? 95.0 : 120.0) * (1.0 + 0.03 * noise.Next());
    const float hum = buzz.Pulse(hz, 0.15) * 0.5f;
    const float sparks = crackle.BandPass(noise.Next()) * 1.4f;
    return (hum + sparks) * gate * Hit(t, 0.003, seconds * 0.5);
  });
  if (upgraded) Add(out, 0.0, Zap(3000.0, 400.0, 0.15), 0.4f);
  return out;
}

}  // namespace lanehold::sound
