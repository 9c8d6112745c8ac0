#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

class Camera;
class Random;

// A value drawn at random between two bounds, both included; written "min max" or one number.
struct FloatRange {
  float min = 0;
  float max = 0;

  float Pick(Random& random) const;
  bool operator==(const FloatRange&) const = default;
};
void ParseField(std::string_view text, FloatRange& value, const FieldContext&);

// A small emitter of textured particles (sparks, stars, puffs), drawn by the cameras of its
// object's layer among the sprites, in `sortingOrder`.
//
// Particles live in the object's local space (design pixels under a root scaled 1/360), so
// they follow the object and scale with it. An emitter plays for `duration` seconds, emitting
// `burst` particles at once and then `rate` a second, and starts again when `looping`. Each
// particle picks its lifetime, speed, start size and spin from the ranges, leaves within
// `emitRadius` of the centre in a direction within `spread` degrees around `direction` (0 is
// right, 90 up), falls by `gravity`, and goes from `startColor` to `endColor` (alpha too) and
// from its start size to `endSizeFactor` times it over its life; it turns by `spin` degrees a
// second, from a random angle when `randomRotation`.
//
// It advances by the game's scaled time every frame, so a pause (time scale 0) holds it;
// Simulate moves it on by any time, which is how effects keep playing during a pause.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 10;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
  };

  std::string texture;
  int sortingOrder = 0;
  bool playOnAwake = true;
  bool looping = false;
  float duration = 1;
  int burst = 0;
  float rate = 0;
  int maxParticles = 200;
  FloatRange lifetime{1, 1};
  FloatRange speed{100, 100};
  float direction = 90;
  float spread = 360;
  float emitRadius = 0;
  float gravity = 0;
  FloatRange startSize{20, 20};
  float endSizeFactor = 1;
  FloatRange spin{0, 0};
  bool randomRotation = false;
  Color startColor = Color::White();
  Color endColor = Color::White();

  static void DescribeFields(FieldList<ParticleSystem>& fields);

  // Starts emitting from the beginning; particles already out keep flying.
  void Play();
  // Ends emission; particles already out live their lives.
  void Stop();
  bool IsEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  // Moves the emitter and its particles on by `seconds` without restarting it.
  void Simulate(float seconds);
  const std::vector<Particle>& Particles() const { return particles_; }

  // The particle's current size and colour, from its age.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  // Appends one image per living particle, as `camera` shows it.
  void Draw(const Camera& camera, RenderList& list) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Emit(int count);
  void EmitOverTime(float seconds);
  void Age(float seconds);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float playTime_ = 0;        // seconds into the current play (or loop)
  double emittedByRate_ = 0;  // particles `rate` has emitted in it
};

}  // namespace lanehold
