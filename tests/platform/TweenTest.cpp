/*
 * Runs tweens through whole engine frames and checks where the target stands after a known number
 * of 0.1 second steps. The fixture owns an engine with one object; a test starts a tween through
 * MoveX or a free function, calls Frames to let time pass, then reads positions and callback
 * counters. Since a tween's value follows from the frame count, the expected numbers can be worked
 * out by hand. The ease curves are checked apart from this, by calling ApplyEase without an
 * engine.
 */
#include "platform/time/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/time/Easing.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScratchDir;

class TweenTestTint : public Tinted {};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : target_(engine_.CreateObject("Target")) {}

  // A tween of the target's local x from 0 to 100 over one second unless the options say else.
  TweenId MoveX(TweenOptions options) {
    return MoveAxisTo(target_, Axis::X, 100, Space::Local, std::move(options));
  }
  float X() const { return target_->LocalPosition().x; }
  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) engine_.Frame(seconds);
  }

  ScratchDir scratch_;
  // The member order matters: the engine takes its paths from scratch_, and the constructor
  // creates target_ from engine_. Destruction runs in reverse, so the engine goes before its
  // directory.
  Engine engine_{
      {.resourceRoots = {scratch_.Path()}, .seed = 1, .dataDirectory = scratch_.Path() / "data"}};
  Ref<GameObject> target_;
};

// Starts a half-second tween of its object's x from inside its first Update.
class TweenTestStarter : public Component {
 public:
  int completions = 0;

 protected:
  void Update() override {
    if (started_) return;
    started_ = true;
    TweenOptions options;
    options.duration = 0.5f;
    options.ease = Ease::Linear;
    // The callback holds a plain pointer to this component. The tween's target is the component's
    // own object, and a tween that dies with its target does not call back.
    options.onComplete = [this] { ++completions; };
    MoveAxisTo(Object().SelfRef(), Axis::X, 100, Space::Local, options);
  }

 private:
  bool started_ = false;
};

TEST_F(TweenTest, ATweenMadeDuringAFrameMovesFromTheNextOne) {
  auto& starter = target_->AddComponent<TweenTestStarter>();
  Frames(1);  // Start, then the Update that makes the tween: this frame's time came before it
  EXPECT_FLOAT_EQ(X(), 0);
  // Four steps make 0.4 s of 0.5 s, so the linear tween stands at 80. Had the creating frame's
  // step counted too, it would already be at 100.
  Frames(4);
  EXPECT_NEAR(X(), 80, 1e-3);
  EXPECT_EQ(starter.completions, 0);
  Frames(1);
  EXPECT_EQ(starter.completions, 1);
}

TEST_F(TweenTest, RealTimeTweenRunsWhilePausedAndAGameTimeOneHolds) {
  const auto other = engine_.CreateObject("Other");
  int realDone = 0;
  int gameDone = 0;
  TweenOptions real;
  real.duration = 0.5f;
  real.realTime = true;
  real.onComplete = [&] { ++realDone; };
  TweenOptions game;
  game.duration = 0.5f;
  game.onComplete = [&] { ++gameDone; };
  MoveX(real);
  MoveAxisTo(other, Axis::X, 100, Space::Local, game);

  engine_.GetClock().SetTimeScale(0);
  // Ten frames are a full second, twice the real-time tween's length, while the game-time tween
  // gets steps of zero length.
  Frames(10);

  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_EQ(realDone, 1);
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 0);
  EXPECT_EQ(gameDone, 0);

  engine_.GetClock().SetTimeScale(1);
  Frames(6);
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 100);
  EXPECT_EQ(gameDone, 1);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticEaseOut) {
  TweenOptions options;
  ASSERT_EQ(options.ease, Ease::QuadOut);
  MoveX(options);

  // Half of the default second: 1 - (1 - 0.5)^2 = 0.75, so x is 75 where a linear tween would be
  // at 50.
  Frames(5);

  EXPECT_NEAR(X(), 75, 1e-3f);
}

struct EaseCase : test::Named {
  Ease ease;
  float atQuarter;
  float atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MapsProgressAndKeepsTheEnds) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(ApplyEase(c.ease, 0), 0, 1e-6f);
  EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
  EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5f);
  EXPECT_NEAR(ApplyEase(c.ease, 1), 1, 1e-6f);
}

// Worked values: QuadOut at a quarter is 1 - 0.75^2 = 0.4375, and QuintOut at the half is 1 -
// 0.5^5 = 0.96875. BackOut is already past 1 at the half, so an eased value must not be clamped to
// 0..1.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f, 0.5f},
                      EaseCase{"QuadIn", Ease::QuadIn, 0.0625f, 0.25f},
                      EaseCase{"QuadOut", Ease::QuadOut, 0.4375f, 0.75f},
                      EaseCase{"QuadInOut", Ease::QuadInOut, 0.125f, 0.5f},
                      EaseCase{"QuintOut", Ease::QuintOut, 1 - std::pow(0.75f, 5.0f), 0.96875f},
                      EaseCase{"BackOut", Ease::BackOut, 0.8174097f, 1.0876975f}),
    test::CaseName());

struct LoopCase : test::Named {
  LoopType type;
  // Plays after the first: 0 plays once, 1 plays twice, -1 goes on without end. For PingPong the
  // way back counts as a play.
  int loops;
  // Local x after each 0.1 s frame of a linear 0.5 s tween from 0 to 100.
  std::vector<float> expected;
  bool completes;
};

// TweenTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PlaysTheLoopsAndCompletesOnce) {
  const LoopCase& c = GetParam();
  int completed = 0;
  TweenOptions options;
  options.duration = 0.5f;
  options.ease = Ease::Linear;
  options.loops = c.loops;
  options.loopType = c.type;
  options.onComplete = [&] { ++completed; };
  const TweenId id = MoveX(options);

  std::vector<float> seen;
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    Frames(1);
    // Rounding drops the small error of summed 0.1f steps, so the lists can be compared exactly.
    seen.push_back(std::round(X()));
  }
  EXPECT_EQ(seen, c.expected);
  // Two more seconds: a finished tween must not call back again, and the endless one must still be
  // running.
  Frames(20);
  EXPECT_EQ(completed, c.completes ? 1 : 0);
  EXPECT_EQ(engine_.Tweens().IsRunning(id), !c.completes);
}

// The end value shows for its own frame before the next play begins: RestartTwice is at 100 after
// 0.5 s and at 20 after 0.6 s, without a frame at 0 between them.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"Once", LoopType::Restart, 0, {20, 40, 60, 80, 100, 100}, true},
        LoopCase{"RestartTwice",
                 LoopType::Restart,
                 1,
                 {20, 40, 60, 80, 100, 20, 40, 60, 80, 100, 100},
                 true},
        LoopCase{
            "PingPong", LoopType::PingPong, 1, {20, 40, 60, 80, 100, 80, 60, 40, 20, 0, 0}, true},
        LoopCase{"PingPongForEver",
                 LoopType::PingPong,
                 -1,
                 {20, 40, 60, 80, 100, 80, 60, 40, 20, 0, 20},
                 false}),
    test::CaseName());

TEST_F(TweenTest, DelayHoldsTheStartAndCompletionCallbackMayChainATween) {
  std::vector<float> seen;
  TweenOptions second;
  second.duration = 0.2f;
  second.ease = Ease::Linear;
  TweenOptions first;
  first.duration = 0.2f;
  first.delay = 0.2f;
  first.ease = Ease::Linear;
  // The callback runs in the fourth frame, when x reaches 100. The second tween first moves in the
  // fifth, which gives 50 and then 0.
  first.onComplete = [&] { MoveAxisTo(target_, Axis::X, 0, Space::Local, second); };
  MoveX(first);

  for (int i = 0; i < 7; ++i) {
    Frames(1);
    seen.push_back(std::round(X()));
  }

  EXPECT_EQ(seen, (std::vector<float>{0, 0, 50, 100, 50, 0, 0}));
  EXPECT_EQ(engine_.Tweens().Count(), 0u);
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutItsCallback) {
  int completed = 0;
  TweenOptions options;
  options.onComplete = [&] { ++completed; };
  MoveX(options);
  auto& tint = target_->AddComponent<TweenTestTint>();
  // The second tween hangs on a component of the target rather than on the object, so both kinds
  // of target are covered.
  FadeTo(tint.RefAs<Tinted>(), 0, options);
  Frames(2);

  engine_.Destroy(target_);
  Frames(20);

  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine_.Tweens().Count(), 0u);
}

TEST_F(TweenTest, CancelledTweenStopsWhereItIsWithoutItsCallback) {
  int completed = 0;
  TweenOptions options;
  options.ease = Ease::Linear;
  options.onComplete = [&] { ++completed; };
  const TweenId id = MoveX(options);
  Frames(3);

  engine_.Tweens().Cancel(id);
  Frames(20);

  EXPECT_NEAR(X(), 30, 1e-3f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(engine_.Tweens().IsRunning(id));
}

TEST_F(TweenTest, InstantTweenHoldsItsStartWhilePausedAndJumpsOnResume) {
  target_->SetLocalPosition({10, 0});
  TweenOptions options;
  options.duration = 0;
  MoveX(options);

  // Even a tween of zero length waits for game time to move. The start of 10 shows that x was
  // neither jumped to 100 nor reset to 0.
  engine_.GetClock().SetTimeScale(0);
  Frames(3);
  EXPECT_FLOAT_EQ(X(), 10);

  engine_.GetClock().SetTimeScale(1);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(TweenTest, WorldMoveAndScaleAndColourReachTheirTargets) {
  const auto parent = engine_.CreateObject("Parent");
  parent->SetLocalPosition({100, 100});
  parent->SetLocalScale({2, 2});
  target_->SetParent(parent.Get(), false);
  auto& tint = target_->AddComponent<TweenTestTint>();
  TweenOptions options;
  options.duration = 0.3f;

  // With the parent at (100, 100) and scaled by 2, world (10, 20) is local (-45, -40), so writing
  // the world target as a local position would fail here.
  MoveTo(target_, {10, 20}, Space::World, options);
  ScaleTo(target_, {3, 4}, options);
  ColorTo(tint.RefAs<Tinted>(), Color{0.5f, 0, 0, 0.25f}, options);
  Frames(4);

  EXPECT_NEAR(target_->Position().x, 10, 1e-3f);
  EXPECT_NEAR(target_->Position().y, 20, 1e-3f);
  EXPECT_EQ(target_->LocalScale(), (Vec2{3, 4}));
  EXPECT_EQ(tint.GetColor(), (Color{0.5f, 0, 0, 0.25f}));
}

}  // namespace
}  // namespace lanehold
