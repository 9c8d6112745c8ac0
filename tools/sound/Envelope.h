#pragma once

namespace lanehold::sound {

// Attack, decay to a sustain level, hold until the note ends, then release to silence.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  float sustain = 0.7f;
  double release = 0.08;

  // Level at time t of a note held for heldSeconds; 0 before the note and after its release.
  float At(double t, double heldSeconds) const;
  // How long a note held for heldSeconds sounds, release included.
  double Length(double heldSeconds) const { return heldSeconds + release; }
};

// exp(-t / tau): the natural fall of a struck or plucked sound.
float Decay(double t, double tau);

// A linear rise over attack seconds followed by an exponential fall.
float Hit(double t, double attack, double tau);

// Linear from `from` at t0 to `to` at t1, held at the ends.
double Ramp(double t, double t0, double t1, double from, double to);

// Exponential glide from `from` at t = 0 to `to` at t = duration: pitch sweeps that sound even.
double Glide(double t, double duration, double from, double to);

}  // namespace lanehold::sound
