/*
 * Emits, moves and draws short-lived textured particles held in the object's local space. Each
 * update passes the scaled frame time to Simulate, which first ages the living particles and then
 * emits new ones, from the rate and, at the start of each loop, from the burst. Emit is the one
 * place where particles are made, so the cap on their number is kept there. Drawing changes
 * nothing: size and colour are worked out from each particle's age when needed.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Random.h"
#include "platform/base/TextParsing.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Turns the point counter-clockwise about the origin, in a space where y points up.
Vec2 Rotated(Vec2 point, float degrees) {
  const float c = std::cos(degrees * kRadiansPerDegree);
  const float s = std::sin(degrees * kRadiansPerDegree);
  return {point.x * c - point.y * s, point.x * s + point.y * c};
}

Vec2 Heading(float degrees) {
  return Rotated({1, 0}, degrees);
}

// A point spread evenly over a disc of the radius.
Vec2 PointInDisc(Random& random, float radius) {
  if (radius <= 0) return {};
  // The square root evens out the density by area: a random value of 0.25 gives half the radius,
  // and the disc within half the radius holds a quarter of the area. Without it particles would
  // crowd the centre.
  return Heading(random.Range(0.0f, 360.0f)) * (radius * std::sqrt(random.Value()));
}

}  // namespace

float FloatRange::Pick(Random& random) const {
  return random.Range(min, max);
}

void ParseField(std::string_view text, FloatRange& value, const FieldContext&) {
  const std::string expected =
      "a number or a range \"min max\" with min <= max, found \"" + std::string(text) + "\"";
  std::vector<float> bounds;
  for (const auto& piece : SplitList(text, ' ')) {
    // Repeated spaces produce empty pieces, which are not an error.
    if (piece.empty()) continue;
    const auto number = ParseFloat(piece);
    if (!number) throw FieldError{"expected " + expected};
    bounds.push_back(*number);
  }
  // "5" becomes the range 5 to 5, while "3 1", an empty text or three numbers fail the check
  // below.
  if (bounds.size() == 1) bounds.push_back(bounds.front());
  if (bounds.size() != 2 || bounds[0] > bounds[1]) throw FieldError{"expected " + expected};
  value = {bounds[0], bounds[1]};
}

void ParticleSystem::DescribeFields(FieldList<ParticleSystem>& fields) {
  fields.Add("texture", &ParticleSystem::texture)
      .Add("sortingOrder", &ParticleSystem::sortingOrder)
      .Add("playOnAwake", &ParticleSystem::playOnAwake)
      .Add("looping", &ParticleSystem::looping)
      .Add("duration", &ParticleSystem::duration)
      .Add("burst", &ParticleSystem::burst)
      .Add("rate", &ParticleSystem::rate)
      .Add("maxParticles", &ParticleSystem::maxParticles)
      .Add("lifetime", &ParticleSystem::lifetime)
      .Add("speed", &ParticleSystem::speed)
      .Add("direction", &ParticleSystem::direction)
      .Add("spread", &ParticleSystem::spread)
      .Add("emitRadius", &ParticleSystem::emitRadius)
      .Add("gravity", &ParticleSystem::gravity)
      .Add("startSize", &ParticleSystem::startSize)
      .Add("endSizeFactor", &ParticleSystem::endSizeFactor)
      .Add("spin", &ParticleSystem::spin)
      .Add("randomRotation", &ParticleSystem::randomRotation)
      .Add("startColor", &ParticleSystem::startColor)
      .Add("endColor", &ParticleSystem::endColor);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(GetEngine().GetClock().DeltaTime());
}

void ParticleSystem::Play() {
  emitting_ = true;
  playTime_ = 0;
  emittedByRate_ = 0;
  // Particles still flying from an earlier play count towards maxParticles, so the burst may come
  // out smaller.
  Emit(burst);
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Simulate(float seconds) {
  // Zero, negative and NaN steps do nothing, so a paused game neither ages nor emits.
  if (!(seconds > 0)) return;
  // Ageing goes first so that expired particles make room under maxParticles and new ones are not
  // aged by the step that creates them.
  Age(seconds);
  EmitOverTime(seconds);
}

void ParticleSystem::Age(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // The velocity changes before the position uses it: with gravity 100 and a step of 0.1 s, a
    // resting particle reaches -10 and moves by -1 in that same step.
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
  if (!emitting_) return;
  playTime_ += seconds;
  // Counted from the start of the play, so that a rate adds up exactly over its duration.
  if (rate > 0) {
    // At a rate of 10, 0.25 s of play owes 2 particles and 0.35 s owes 3, so the later step emits
    // 1. Flooring the running total keeps fractions that rounding each step would lose, and
    // capping the time at duration stops a long step from emitting beyond the end.
    const double owed = std::floor(static_cast<double>(rate) * std::min(playTime_, duration));
    const double count = std::clamp(owed - emittedByRate_, 0.0, static_cast<double>(maxParticles));
    // Set to the full amount owed even when the cap held some back, so those are dropped and not
    // emitted late in a rush.
    emittedByRate_ = owed;
    Emit(static_cast<int>(count));
  }
  if (playTime_ < duration) return;
  // A duration of 0 ends even a looping emitter, since the fmod below would give NaN.
  if (!looping || duration <= 0) {
    emitting_ = false;
    return;
  }
  // Keeps the overshoot so that loops do not drift: with a duration of 1, a time of 1.2 becomes
  // 0.2, and the next step's count includes that 0.2.
  playTime_ = std::fmod(playTime_, duration);
  emittedByRate_ = 0;
  Emit(burst);
}

void ParticleSystem::Emit(int count) {
  Random& random = GetEngine().GetRandom();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle particle;
    particle.position = PointInDisc(random, emitRadius);
    particle.velocity =
        Heading(direction + random.Range(-spread / 2, spread / 2)) * speed.Pick(random);
    particle.lifetime = lifetime.Pick(random);
    particle.startSize = startSize.Pick(random);
    particle.spin = spin.Pick(random);
    particle.rotation = randomRotation ? random.Range(0.0f, 360.0f) : 0;
    particles_.push_back(particle);
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  // A lifetime of 0 or less counts as fully aged, which avoids the division and gives the end
  // values.
  const float t =
      particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  // Start size 20 with an end factor of 0.5 gives 15 at half the lifetime.
  return particle.startSize * (1 + (endSizeFactor - 1) * t);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float t =
      particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1.0f;
  return Color::Lerp(startColor, endColor, t);
}

void ParticleSystem::Draw(const Camera& camera, RenderList& list) const {
  if (texture.empty()) return;
  for (const Particle& particle : particles_) {
    ImageDraw draw;
    draw.color = ColorOf(particle);
    // Invisible particles are skipped before any corner is computed, so the list can hold fewer
    // images than there are particles.
    if (draw.color.a <= 0) continue;
    draw.image = texture;
    const float half = SizeOf(particle) / 2;
    // Top left, top right, bottom right, bottom left, in the object's y-up space.
    const Vec2 corners[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
    for (int i = 0; i < 4; ++i) {
      // The corner turns about the particle's own centre before the position is added; the other
      // order would swing the particle around the emitter. The object's transform and then the
      // camera's follow.
      const Vec2 local = particle.position + Rotated(corners[i], particle.rotation);
      draw.corners[i] = camera.WorldToScreen(Object().TransformPoint(local));
    }
    list.commands.emplace_back(std::move(draw));
  }
}

}  // namespace lanehold
