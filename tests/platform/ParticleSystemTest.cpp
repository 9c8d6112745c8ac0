/*
 * Checks particle emission, motion, fading and drawing, and the reading of a number range from a
 * prefab. The fixture adds a stopped emitter to a scene, a test fills in its fields, Play starts
 * it, and frames run before the particles are inspected. Ranges with equal ends and a spread of
 * zero keep variation out of the expected numbers. The range tests work apart from that, with an
 * engine of their own and a prefab written for each case.
 */
#include "platform/render/ParticleSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/UiTestScene.h"
#include "platform/base/DataError.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TemplateLoader.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScreenOf;
using test::UiTestScene;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public testing::Test {
 protected:
  // An emitter that is not playing yet, so a test sets it up before its first particle.
  ParticleSystem& AddEmitter(const std::string& name, Vec2 position = {}) {
    auto& emitter = scene_.AddObject(name, position).AddComponent<ParticleSystem>();
    emitter.texture = "Textures/" + name;
    emitter.Stop();
    return emitter;
  }
  // An emitter of one particle flying straight with the given speed, direction and gravity,
  // once played.
  ParticleSystem& AddSingle(float speed, float direction, float gravity, Vec2 position = {}) {
    ParticleSystem& emitter = AddEmitter("Spark", position);
    emitter.burst = 1;
    emitter.lifetime = {2, 2};
    emitter.speed = {speed, speed};
    emitter.direction = direction;
    emitter.spread = 0;
    emitter.gravity = gravity;
    return emitter;
  }
  // Counts in 60ths of a second. The added half rounds to the nearest frame, as truncation would
  // lose one when a product lands just below a whole number; 1.1 seconds gives 66 frames.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  // Declared before the scene, whose initializer uses it; members are destroyed in reverse, so the
  // scene goes first.
  test::TestEngine engine_;
  UiTestScene scene_{engine_.Get(), "Effect", 60};
};

struct EmissionCase : test::Named {
  int burst;
  float rate;
  float duration;
  bool looping;
  int maxParticles;
  float seconds;
  int alive;
};

class ParticleEmissionTest : public ParticleSystemTest,
                             public testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmissionTest, EmitsItsBurstThenItsRateForItsDuration) {
  const EmissionCase& c = GetParam();
  ParticleSystem& emitter = AddEmitter("Star");
  emitter.burst = c.burst;
  emitter.rate = c.rate;
  emitter.duration = c.duration;
  emitter.looping = c.looping;
  emitter.maxParticles = c.maxParticles;
  // Ten seconds outlasts the longest case, so no particle dies and the live count equals the
  // number emitted.
  emitter.lifetime = {10, 10};
  emitter.Play();
  Seconds(c.seconds);
  EXPECT_EQ(static_cast<int>(emitter.Particles().size()), c.alive);
  // Each case runs past its duration, so an emitter still emitting here must be a looping one.
  EXPECT_EQ(emitter.IsEmitting(), c.looping);
}

// Worked counts: 2 at once plus 10 a second for 1 second gives 12; loops of 0.5 seconds start at
// 0, 0.5 and 1 within 1.2 seconds, so 3 bursts of 3 give 9; a burst of 50 is cut to the maximum of
// 20.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleEmissionTest,
    testing::Values(EmissionCase{"BurstAtOnce", 6, 0, 0.1f, false, 200, 0.5f, 6},
                    EmissionCase{"RateUntilTheDurationEnds", 2, 10, 1, false, 200, 2, 12},
                    EmissionCase{"EachLoopBurstsAgain", 3, 0, 0.5f, true, 200, 1.2f, 9},
                    EmissionCase{"NeverMoreThanTheMaximum", 50, 100, 1, false, 20, 1.5f, 20}),
    test::CaseName());

TEST_F(ParticleSystemTest, ParticlesFlyFallTurnAndFadeOverTheirLifeThenDie) {
  ParticleSystem& emitter = AddSingle(120, 0, 0);
  emitter.startSize = {40, 40};
  emitter.endSizeFactor = 0.5f;
  emitter.startColor = {1, 1, 1, 1};
  emitter.endColor = {1, 0, 0, 0};
  emitter.spin = {90, 90};
  emitter.Play();
  Seconds(1);
  ASSERT_EQ(emitter.Particles().size(), 1u);
  // Refers to a particle that dies in the later frames, so it must not be read after them.
  const auto& particle = emitter.Particles().front();
  EXPECT_NEAR(particle.position.x, 120, 0.5f);
  EXPECT_NEAR(particle.position.y, 0, 1e-4f);
  EXPECT_NEAR(particle.rotation, 90, 0.5f);
  // Half its life: halfway in size and colour.
  EXPECT_NEAR(emitter.SizeOf(particle), 30, 0.2f);
  EXPECT_NEAR(emitter.ColorOf(particle).g, 0.5f, 0.01f);
  EXPECT_NEAR(emitter.ColorOf(particle).a, 0.5f, 0.01f);
  // 2.1 seconds in total, just past the life of 2 that AddSingle sets.
  Seconds(1.1f);
  EXPECT_TRUE(emitter.Particles().empty());
  EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownTheirObjectsSpace) {
  ParticleSystem& emitter = AddSingle(0, 90, 200);
  emitter.Play();
  Seconds(1);
  const auto& particle = emitter.Particles().front();
  EXPECT_NEAR(particle.velocity.y, -200, 0.5f);
  // Falling for a second at 200 px/s² covers about 100 px.
  EXPECT_NEAR(particle.position.y, -100, 3);
}

TEST_F(ParticleSystemTest, APauseHoldsItUnlessItIsSimulated) {
  ParticleSystem& emitter = AddSingle(60, 0, 0);
  emitter.Play();
  engine_->GetClock().SetTimeScale(0);
  Seconds(1);
  // Play has already released the burst, but with the time scale at 0 the particle stays at the
  // origin.
  EXPECT_EQ(emitter.Particles().front().position, Vec2{});
  // Advances by the time it is given, whatever the clock says: 60 px/s for 0.5 seconds is 30 px.
  emitter.Simulate(0.5f);
  EXPECT_NEAR(emitter.Particles().front().position.x, 30, 1e-3f);
}

std::vector<std::string> ImagesDrawn(const RenderList& list) {
  std::vector<std::string> names;
  for (const auto& command : list.commands) {
    if (const auto* image = std::get_if<ImageDraw>(&command)) names.push_back(image->image);
  }
  return names;
}

TEST_F(ParticleSystemTest, DrawsEachParticleAmongTheSpritesBySortingOrder) {
  const auto addSprite = [&](const std::string& name, int order) {
    auto& sprite = scene_.AddObject(name, {}).AddComponent<SpriteRenderer>();
    sprite.sprite = "Sprites/" + name;
    sprite.sortingOrder = order;
  };
  // Both sprites are added before the emitter, so drawing in creation order would put the particle
  // last and fail the test.
  addSprite("Below", 0);
  addSprite("Above", 10);
  ParticleSystem& emitter = AddSingle(0, 0, 0, {100, 50});
  emitter.sortingOrder = 5;
  emitter.startSize = {40, 40};
  emitter.startColor = {1, 0.5f, 0, 1};
  emitter.endColor = emitter.startColor;
  emitter.Play();

  const RenderList list = BuildRenderList(engine_.Get());
  EXPECT_THAT(ImagesDrawn(list), ElementsAre("Sprites/Below", "Textures/Spark", "Sprites/Above"));
  const auto& drawn = std::get<ImageDraw>(list.commands[1]);
  EXPECT_EQ(drawn.color, (Color{1, 0.5f, 0, 1}));
  // A 40 px square around the emitter's place on the screen.
  const Vec2 centre = ScreenOf({100, 50});
  EXPECT_NEAR(drawn.corners[0].x, centre.x - 20, 1e-3f);
  EXPECT_NEAR(drawn.corners[0].y, centre.y - 20, 1e-3f);
  EXPECT_NEAR(drawn.corners[2].x, centre.x + 20, 1e-3f);
  EXPECT_NEAR(drawn.corners[2].y, centre.y + 20, 1e-3f);
}

struct RangeCase : test::Named {
  const char* text;
  bool valid;
  FloatRange range;
};

class FloatRangeFieldTest : public testing::TestWithParam<RangeCase> {};

TEST_P(FloatRangeFieldTest, ReadsOneNumberOrAnOrderedPairAndNamesWhatItExpected) {
  const RangeCase& c = GetParam();
  test::TestEngine engine;
  // The component stands on the third line of this prefab, which is the line the error must name.
  engine.WriteResource("Prefabs/Sparks.prefab",
                       std::string("<Template>\n  <Object name=\"Sparks\">\n    <Component "
                                   "type=\"ParticleSystem\" lifetime=\"") +
                           c.text + "\"/>\n  </Object>\n</Template>\n");
  try {
    const auto blueprint = engine->Templates().LoadTemplate("Prefabs/Sparks");
    ASSERT_TRUE(blueprint);
    const Ref<GameObject> sparks = engine->Instantiate(*blueprint);
    // Reached only if loading did not throw, so an invalid text that was accepted fails here.
    ASSERT_TRUE(c.valid) << "expected a DataError";
    EXPECT_EQ(sparks->GetComponent<ParticleSystem>()->lifetime, c.range);
  } catch (const DataError& error) {
    EXPECT_FALSE(c.valid) << error.what();
    EXPECT_THAT(error.what(), HasSubstr("Sparks.prefab:3"));
    EXPECT_THAT(error.what(), HasSubstr("\"min max\" with min <= max"));
  }
}

// One number fills both ends of the range, and extra spaces around a pair are ignored.
INSTANTIATE_TEST_SUITE_P(Table, FloatRangeFieldTest,
                         testing::Values(RangeCase{"OneNumber", "0.5", true, {0.5f, 0.5f}},
                                         RangeCase{"APair", " 0.4  1.2 ", true, {0.4f, 1.2f}},
                                         RangeCase{"APairOutOfOrder", "1.2 0.4", false, {}},
                                         RangeCase{"ThreeNumbers", "1 2 3", false, {}},
                                         RangeCase{"NotANumber", "soon", false, {}},
                                         RangeCase{"Empty", "", false, {}}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
