/*
 * Checks camera shakes, timed widget fills and spawned particle effects by running a test engine
 * frame by frame and reading the cameras, widgets and objects after each step. The fixture builds
 * four scenes with a camera each, then a Master and one EffectController that the tests call
 * directly. Nothing advances between calls to Frames, so durations are counted in frames and
 * compared with the engine clock. Pauses are made by setting the clock's time scale to 0, which
 * holds a fill but neither a shake nor particles.
 */
#include "core/EffectController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::UiTestScene;

constexpr float kFrame = 1.0f / 60.0f;

class EffectControllerTest : public testing::Test {
 protected:
  // Member initializers run before this body, so the engine and the four scenes already exist when
  // Master and the controller are added. The scenes take the engine in their own initializers, so
  // engine_ must stay declared above them.
  EffectControllerTest() {
    engine_->CreateObject("Hub")->AddComponent<Master>();
    effects_ = &engine_->CreateObject("Effect")->AddComponent<EffectController>();
  }

  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine_->Frame(seconds);
  }

  test::TestEngine engine_;
  EffectController* effects_ = nullptr;
  UiTestScene background_{engine_.Get(), "Background", 0};
  UiTestScene battle_{engine_.Get(), "Gameplay", 5};
  UiTestScene hud_{engine_.Get(), "UI", 10};
  UiTestScene dialog_{engine_.Get(), "Dialog", 50};
};

// The duplicate has to be gone as soon as AddComponent returns, since no frame runs before the
// lookup, and Master::Effect must still point to the first controller.
TEST_F(EffectControllerTest, ASecondControllerRemovesItsOwnObject) {
  engine_->CreateObject("Second Effect")->AddComponent<EffectController>();
  EXPECT_FALSE(engine_->Find("Second Effect"));
  EXPECT_EQ(Master::Effect.Get(), effects_);
}

struct ShakeCase : test::Named {
  int code;
  bool background, battle, hud, dialog;  // the cameras that move
};

class CameraShakeTest : public EffectControllerTest,
                        public testing::WithParamInterface<ShakeCase> {};

TEST_P(CameraShakeTest, MovesTheCamerasOfItsCodeForItsTimeWithinItsAmountThenRestsThem) {
  const ShakeCase& c = GetParam();
  const std::vector<std::pair<Camera*, bool>> cameras = {{&background_.GetCamera(), c.background},
                                                         {&battle_.GetCamera(), c.battle},
                                                         {&hud_.GetCamera(), c.hud},
                                                         {&dialog_.GetCamera(), c.dialog}};
  // 0.3 s is 18 frames of 1/60 s, so the loop's 19th frame is the one that must find the cameras
  // at rest.
  effects_->ShakeCamera(c.code, 0.3f, 3, 1);
  // 0.3 s at 60 frames a second, then at rest again.
  for (int frame = 1; frame <= 19; ++frame) {
    Frames(1);
    for (const auto& [camera, moves] : cameras) {
      // The offset must be above zero in each of the 18 frames, so a shake that passed through the
      // exact centre would fail here. Cameras outside the code must stay at exactly zero
      // throughout.
      const float offset = camera->shakeOffset.Length();
      EXPECT_EQ(offset > 0, moves && frame <= 18) << camera->Object().Parent()->Name() << frame;
      // 3 design pixels under the roots scaled 1/360.
      EXPECT_LE(offset, 3.0f / 360.0f + 1e-6f);
    }
  }
  // An exact comparison: the remaining time has to end at 0, not at a small negative remainder of
  // the last subtraction. This holds for the unknown code too, which moves no camera.
  EXPECT_EQ(effects_->shakeTime, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraShakeTest,
                         testing::Values(ShakeCase{"Battle", 1, false, true, false, false},
                                         ShakeCase{"HudAndMenu", 2, false, false, true, false},
                                         ShakeCase{"Background", 3, true, false, false, false},
                                         ShakeCase{"Dialog", 4, false, false, false, true},
                                         ShakeCase{"All", 5, true, true, true, true},
                                         ShakeCase{"UnknownCode", 6, false, false, false, false}),
                         test::CaseName());

TEST_F(EffectControllerTest, AShakeDuringAPauseRunsDownByAFiftiethOfASecondAFrame) {
  engine_->GetClock().SetTimeScale(0);
  // With the clock stopped, the shake loses 0.02 s a frame, so 0.3 s lasts 0.3 / 0.02 = 15 frames.
  // The tolerance of one frame allows for rounding in the repeated subtraction.
  effects_->ShakeCamera(EffectController::kBattleCamera, 0.3f, 3, 1);
  int moving = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    moving += battle_.GetCamera().shakeOffset.Length() > 0;
  }
  EXPECT_NEAR(moving, 15, 1);
  EXPECT_EQ(battle_.GetCamera().shakeOffset, Vec2{});
}

struct FillCase : test::Named {
  float time, start, end;
  float frameSeconds;
  int steps;  // changes of the fill, one per step
  float finalFill;
  // Measured on the engine clock as steps times 0.02 s, or times the frame length when frames are
  // longer than a step: 51 * 0.05 = 2.55.
  float seconds;  // until the completion, within a frame
};

class FillTest : public EffectControllerTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, StepsEveryFiftiethOfASecondAtMostOnceAFrameThenCompletes) {
  const FillCase& c = GetParam();
  auto& widget = hud_.AddTexture("Cooldown", {}, {100, 100});
  int completions = 0;
  double completedAt = -1;
  effects_->Fill(widget.RefAs<TextureWidget>(), c.time, c.start, c.end, [&] {
    ++completions;
    completedAt = engine_->GetClock().Time();
  });
  // The start value shows at once, before a frame has run.
  EXPECT_FLOAT_EQ(widget.fillAmount, c.start);

  int steps = 0;
  // The bound ends the loop if the completion never comes; the slowest row needs about 62 frames.
  for (int frame = 0; frame < 400 && completions == 0; ++frame) {
    const float before = widget.fillAmount;
    Frames(1, c.frameSeconds);
    // Counts frames in which the fill changed. At 60 frames a second some frames pass without a
    // step, so 51 steps spread over about 61 frames.
    steps += widget.fillAmount != before;
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(steps, c.steps);
  EXPECT_FLOAT_EQ(widget.fillAmount, c.finalFill);
  EXPECT_NEAR(completedAt, c.seconds, c.frameSeconds);
  // Frames after the end prove that the completion is not called a second time.
  Frames(10);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FillTest,
    testing::Values(
        // 0.02 a step: the 50th leaves a trace in single precision, the 51st empties it.
        FillCase{"EmptiesInHalfItsTime", 2, 1, 0, kFrame, 51, 0, 1.02f},
        // 20 frames a second: one step a frame, so it takes longer.
        FillCase{"AtLowFrameRatesTakesAFrameAStep", 2, 1, 0, 0.05f, 51, 0, 2.55f},
        // A decreasing fill runs to 0 whatever its end: 0.5 in steps of 0.04.
        FillCase{"DecreasingIgnoresItsEnd", 1, 0.5f, 0.3f, kFrame, 13, 0, 0.26f},
        // Rising, single precision also needs a 51st step (clamped at 1).
        FillCase{"RisesToItsEnd", 2, 0, 1, kFrame, 51, 1, 1.02f}),
    test::CaseName());

// The upgrade panels show a card's cooldown as FillSeconds of the table's value, since the card
// drains with Fill: a full drain must take that long, for the shipped cooldowns of 5 s and 30 s.
TEST_F(EffectControllerTest, AFullDrainLastsTheSecondsTheUpgradePanelsShow) {
  for (const float cooldown : {5.0f, 30.0f}) {
    auto& widget = hud_.AddTexture("Cooldown", {}, {100, 100});
    const double start = engine_->GetClock().Time();
    double completedAt = -1;
    effects_->Fill(widget.RefAs<TextureWidget>(), cooldown, 1, 0,
                   [&] { completedAt = engine_->GetClock().Time(); });
    // 2400 frames are 40 s, well beyond the roughly 15 s that a cooldown of 30 needs. The clock
    // runs on from the first cooldown to the second, hence the subtraction of start.
    for (int frame = 0; frame < 2400 && completedAt < 0; ++frame) Frames(1);
    // One step of 0.02 s more than the nominal time, for the remainder single precision leaves.
    EXPECT_NEAR(completedAt - start, EffectController::FillSeconds(cooldown),
                EffectController::kFillStep + kFrame)
        << cooldown;
  }
}

TEST_F(EffectControllerTest, AFillHoldsDuringAPauseAndStopsSilentlyWithItsWidget) {
  auto& widget = hud_.AddTexture("Freeze", {}, {100, 100});
  bool completed = false;
  effects_->Fill(widget.RefAs<TextureWidget>(), 0.6f, 0, 1, [&] { completed = true; });
  // This fill needs about 0.3 s, or 18 frames. The 6 frames here and the 3 after the pause leave
  // it unfinished when its widget is destroyed, which the last check depends on.
  Frames(6);
  const float partway = widget.fillAmount;
  EXPECT_GT(partway, 0);
  engine_->GetClock().SetTimeScale(0);
  Frames(60);
  EXPECT_FLOAT_EQ(widget.fillAmount, partway);
  engine_->GetClock().SetTimeScale(1);
  Frames(3);
  EXPECT_GT(widget.fillAmount, partway);
  // The widget reference dangles from here on, so only the completion flag may be read afterwards.
  engine_->DestroyImmediate(widget.Object().SelfRef());
  Frames(60);
  EXPECT_FALSE(completed);
}

TEST_F(EffectControllerTest, CreatesEffectsUnderOneEffectRootAboveEverythingAndRemovesThem) {
  // The root is made by the first CreateEffect, and the second effect below must reuse it.
  ASSERT_FALSE(engine_->Find("Effect Root"));
  const Ref<GameObject> star = effects_->CreateEffect("Effect_Star", {40, -25}, 2);
  ASSERT_TRUE(star);
  GameObject* root = star->Parent();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "Effect Root");
  EXPECT_EQ(root->Position(), Vec2{});
  const Camera* camera = root->FindChild("Camera")->GetComponent<Camera>();
  EXPECT_GT(camera->depth, dialog_.GetCamera().depth);
  EXPECT_TRUE(camera->DrawsLayer(star->Layer()));
  EXPECT_EQ(star->LocalPosition(), (Vec2{40, -25}));
  EXPECT_EQ(star->GetComponent<ParticleSystem>()->sortingOrder, 1000);

  const Ref<GameObject> second = effects_->CreateEffect("Effect_Star", {}, 1);
  EXPECT_EQ(second->Parent(), root);
  // 118 frames are about 1.97 s: the effect given 1 s is gone, the one given 2 s still lives. Four
  // more frames pass 2 s, and its reference then tests false.
  Frames(118);
  EXPECT_TRUE(star);
  EXPECT_FALSE(second);
  Frames(4);
  EXPECT_FALSE(star);
}

TEST_F(EffectControllerTest, AMissingEffectIsReportedByItsPathAndMakesNothing) {
  test::LogCapture log;
  EXPECT_FALSE(effects_->CreateEffect("Effect_Nothing", {}, 1));
  EXPECT_TRUE(log.Contains("Prefabs/Effects/Effect_Nothing"));
}

TEST_F(EffectControllerTest, ParticlesKeepMovingWhileTheGameIsPaused) {
  const Ref<GameObject> star = effects_->CreateEffect("Effect_Star", {}, 5);
  const auto& particles = star->GetComponent<ParticleSystem>()->Particles();
  // Particles must exist before the pause, as the checks below follow the first one.
  Frames(2);
  ASSERT_FALSE(particles.empty());
  engine_->GetClock().SetTimeScale(0);
  // Copied by value, because particles is a reference to the live list and changes as frames run.
  const Vec2 before = particles.front().position;
  const float ageBefore = particles.front().age;
  Frames(3);
  EXPECT_NE(particles.front().position, before);
  EXPECT_NEAR(particles.front().age - ageBefore, 3 * kFrame, 1e-4f);
}

}  // namespace
}  // namespace lanehold
