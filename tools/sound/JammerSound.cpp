// The jammer's hum: an electric drone, a warbling carrier and bursts of static, one second
// that repeats without a seam for as long as the jammer jams.
#include <array>
#include <cmath>
#include <numbers>

#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"
#include "sound/Sounds.h"

namespace lanehold::sound {
namespace {

constexpr double kLoopSeconds = 1.0;
// Every rate below repeats a whole number of times a loop, so the end meets the start.
constexpr double kDroneHz = 110.0;
constexpr double kTremoloHz = 5.0;
constexpr double kCarrierHz = 1320.0;
constexpr double kWarbleHz = 6.0;
constexpr double kWarbleDepthHz = 180.0;

// Eight steps a loop, each on or off, with soft edges so a gate never clicks.
float Gate(const std::array<bool, 8>& steps, double t) {
  const double position = t / kLoopSeconds * static_cast<double>(steps.size());
  const auto step = static_cast<std::size_t>(position) % steps.size();
  const double into = position - std::floor(position);
  const double edge = 0.08;  // of a step
  const double rise = std::min(1.0, into / edge);
  const double fall = std::min(1.0, (1.0 - into) / edge);
  return steps[step] ? static_cast<float>(std::min(rise, fall)) : 0.0f;
}

Samples Drone() {
  Oscillator pulse;
  Samples drone = Generate(kLoopSeconds, [&](double t) {
    const double tremolo = 0.75 + 0.25 * std::sin(2.0 * std::numbers::pi * kTremoloHz * t);
    return pulse.Pulse(kDroneHz, 0.3) * static_cast<float>(tremolo);
  });
  OnePoleLowPass soften(900.0);
  ProcessCyclic(drone, [&](float sample) { return soften.Process(sample); });
  return drone;
}

Samples Carrier() {
  Oscillator sine;
  constexpr std::array<bool, 8> kData = {true, true, false, true, false, true, true, false};
  return Generate(kLoopSeconds, [&](double t) {
    const double warble = kWarbleDepthHz * std::sin(2.0 * std::numbers::pi * kWarbleHz * t);
    return sine.Sine(kCarrierHz + warble) * Gate(kData, t);
  });
}

Samples Static() {
  Noise noise(901);
  Samples crackle = Generate(kLoopSeconds, [&](double) { return noise.Next(); });
  StateVariableFilter band(3200.0, 1.2);
  ProcessCyclic(crackle, [&](float sample) { return band.BandPass(sample); });
  constexpr std::array<bool, 8> kBursts = {false, false, true, false, true, false, false, true};
  for (std::size_t i = 0; i < crackle.size(); ++i) crackle[i] *= Gate(kBursts, SecondsAt(i));
  return crackle;
}

}  // namespace

Samples JammerHum() {
  Samples out = Drone();
  const Samples carrier = Carrier();
  const Samples crackle = Static();
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = 0.45f * out[i] + 0.22f * carrier[i] + 0.5f * crackle[i];
  }
  return out;
}

}  // namespace lanehold::sound
