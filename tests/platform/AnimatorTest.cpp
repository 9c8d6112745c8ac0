/*
 * Checks how animation files are parsed and how an animator plays them onto a sprite renderer.
 * Parser tests hand text straight to the parser; playing tests write a file into the test engine's
 * resources, wake an animator on a small object tree and advance frames of fixed length. Time is
 * measured in plays of the current state, so 1 means one full pass. Bad data is expected to throw,
 * both from the parser and from the activation that wakes an animator.
 */
#include "platform/render/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLoader.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Walk: 4 frames at 10 per second (0.4 s a play), looping. Dead: 2 frames, once.
constexpr const char* kZombieAnimation = R"(<?xml version="1.0" encoding="utf-8"?>
<Animation>
  <State name="Walk" fps="10">
    <Frame sprite="Textures/Zombie/Walk/0"/>
    <Frame sprite="Textures/Zombie/Walk/1"/>
    <Frame sprite="Textures/Zombie/Walk/2"/>
    <Frame sprite="Textures/Zombie/Walk/3"/>
  </State>
  <State name="Dead" fps="10" loop="false">
    <Frame sprite="Textures/Zombie/Dead/0"/>
    <Frame sprite="Textures/Zombie/Dead/1"/>
  </State>
</Animation>
)";

// Swaps the displayed sprite for its own kind's picture after the animator has run, as the
// zombies do.
class AnimatorTestSwapper : public Component {
 public:
  // Has to be set before the first late update, which uses it without a check.
  Animator* animator = nullptr;

 protected:
  // Builds the path from the state and the last part of the frame's path: "Textures/Zombie/Walk/1"
  // becomes "Kind/Walk/1".
  void LateUpdate() override {
    Object().FindChild("Sprite")->GetComponent<SpriteRenderer>()->sprite =
        "Kind/" + animator->CurrentStateName() + "/" + animator->CurrentSpriteName();
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The file must exist before a test wakes an animator, because waking reads it.
  AnimatorTest() { engine_.WriteResource("Animations/Zombie.anim", kZombieAnimation); }

  // A zombie with the usual "Sprite" child; the animator wakes at once.
  Animator& Zombie(const std::string& controller = "Zombie") {
    // The object is switched off while the animator is added, since waking with no controller is a
    // data error. Switching it on again wakes the animator within this call, so the first frame is
    // already on the sprite on return, and bad data throws from here. A second call makes the
    // members refer to the newer object.
    zombie_ = engine_->CreateObject("Zombie");
    sprite_ = &engine_->CreateObject("Sprite", zombie_.Get())->AddComponent<SpriteRenderer>();
    zombie_->SetActive(false);
    auto& animator = zombie_->AddComponent<Animator>();
    animator.controller = controller;
    zombie_->SetActive(true);
    return animator;
  }
  // The default of 0.05 s is half a picture at 10 per second: an eighth of a Walk play and a
  // quarter of a Dead play.
  void Frames(int count, float seconds = 0.05f) {
    for (int i = 0; i < count; ++i) engine_->Frame(seconds);
  }

  test::TestEngine engine_;
  Ref<GameObject> zombie_;
  SpriteRenderer* sprite_ = nullptr;
};

// --- The file ---

TEST(AnimationFileTest, ReadsStatesInFileOrderWithTheirFrames) {
  const auto controller = ParseAnimatorController(kZombieAnimation, "Zombie.anim");

  ASSERT_EQ(controller.states.size(), 2u);
  const AnimationClip& walk = controller.states[0];
  EXPECT_EQ(walk.name, "Walk");
  EXPECT_EQ(walk.framesPerSecond, 10);
  EXPECT_TRUE(walk.loop) << "loops unless told otherwise";
  EXPECT_THAT(walk.frames,
              ::testing::ElementsAre("Textures/Zombie/Walk/0", "Textures/Zombie/Walk/1",
                                     "Textures/Zombie/Walk/2", "Textures/Zombie/Walk/3"));
  // Four frames at 10 per second take 4 / 10 = 0.4 s.
  EXPECT_DOUBLE_EQ(walk.Length(), 0.4);
  EXPECT_FALSE(controller.FindState("Dead")->loop);
  EXPECT_EQ(controller.FindState("Attack"), nullptr);
}

// One malformed file with the line and the message its error must carry.
struct BadFile : test::Named {
  const char* body;  // inside <Animation>, from line 2
  int line;
  const char* expected;
};

class AnimationFileErrorTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(AnimationFileErrorTest, NamesTheFileTheLineAndWhatWasExpected) {
  const std::string text = std::string("<Animation>\n") + GetParam().body + "\n</Animation>\n";
  EXPECT_TRUE(
      test::ThrowsDataError([&] { ParseAnimatorController(text, "Animations/Broken.anim"); },
                            {"Animations/Broken.anim", GetParam().line, GetParam().expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationFileErrorTest,
    ::testing::Values(
        BadFile{"NoStates", "", 1, "expected at least one <State> in <Animation>"},
        BadFile{"NoFrames", "<State name=\"Walk\" fps=\"10\"/>", 2,
                "expected at least one <Frame> in state \"Walk\""},
        BadFile{"NoName", "<State fps=\"10\"><Frame sprite=\"a\"/></State>", 2,
                "expected a non-empty name attribute on <State>"},
        BadFile{"NoFps", "<State name=\"Walk\"><Frame sprite=\"a\"/></State>", 2,
                "expected an fps attribute on <State>"},
        BadFile{"ZeroFps", "<State name=\"Walk\" fps=\"0\"><Frame sprite=\"a\"/></State>", 2,
                "expected an fps above 0, found \"0\""},
        BadFile{"WordFps", "<State name=\"Walk\" fps=\"fast\"><Frame sprite=\"a\"/></State>", 2,
                "expected an fps above 0, found \"fast\""},
        BadFile{"BadLoop",
                "<State name=\"Walk\" fps=\"5\" loop=\"often\"><Frame sprite=\"a\"/></State>", 2,
                "expected loop to be true or false, found \"often\""},
        BadFile{"Twice",
                "<State name=\"Walk\" fps=\"5\"><Frame sprite=\"a\"/></State>\n"
                "<State name=\"Walk\" fps=\"5\"><Frame sprite=\"b\"/></State>",
                3, "expected each state name once, found \"Walk\" again"},
        BadFile{"EmptySprite", "<State name=\"Walk\" fps=\"5\">\n  <Frame sprite=\"\"/>\n</State>",
                3, "expected a non-empty sprite attribute on <Frame>"},
        BadFile{"MisspeltAttribute",
                "<State name=\"Walk\" fps=\"5\">\n  <Frame sprit=\"a\"/>\n</State>", 3,
                "expected only the attributes sprite on <Frame>, found \"sprit\""},
        BadFile{"StrayElement",
                "<State name=\"Walk\" fps=\"5\"><Frame sprite=\"a\"/></State>\n<Frames/>", 3,
                "expected <State> in <Animation>, found <Frames>"},
        BadFile{"Unclosed", "<State name=\"Walk\" fps=\"5\">\n<Frame sprite=\"a\">\n</State>", 4,
                "expected well-formed XML"}),
    test::CaseName());

TEST(AnimationFileTest, AnotherRootElementIsRefused) {
  EXPECT_TRUE(test::ThrowsDataError(
      [] { ParseAnimatorController("<Template/>", "x.anim"); },
      {"x.anim", 1, "x.anim:1: expected root element <Animation>, found <Template>"}));
}

// --- Playing ---

TEST_F(AnimatorTest, StartsInTheFirstStateAndCountsPlaysInNormalisedTime) {
  // Waking alone shows frame 0 at time 0, before any frame has run.
  Animator& animator = Zombie();
  EXPECT_EQ(animator.CurrentStateName(), "Walk");
  EXPECT_EQ(animator.NormalizedTime(), 0);
  EXPECT_EQ(sprite_->sprite, "Textures/Zombie/Walk/0");

  struct Step {
    int frames;  // of 0.05 s
    float normalized;
    const char* frame;
  };
  // The steps add up. After 6 frames, 0.3 s of 0.4 s give 0.75 and picture 3; after 8 the time is
  // 1.0 and the picture wraps to 0. The time itself does not wrap: 19 frames are 0.95 s, which is
  // 2.375 plays and picture 1.
  for (const Step& step : {Step{1, 0.125f, "0"}, Step{1, 0.25f, "1"}, Step{4, 0.75f, "3"},
                           Step{2, 1.0f, "0"}, Step{3, 1.375f, "1"}, Step{8, 2.375f, "1"}}) {
    Frames(step.frames);
    SCOPED_TRACE(step.normalized);
    EXPECT_NEAR(animator.NormalizedTime(), step.normalized, 1e-5f);
    EXPECT_EQ(animator.CurrentSpriteName(), step.frame);
    EXPECT_EQ(sprite_->sprite, std::string("Textures/Zombie/Walk/") + step.frame);
  }
}

// The time keeps counting past 1 while the last picture stays, so other code can tell that a state
// which does not loop has ended.
TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastFrameAndPassesOne) {
  Animator& animator = Zombie();
  Frames(3);
  animator.Play("Dead");
  EXPECT_EQ(animator.NormalizedTime(), 0) << "played from the start";
  EXPECT_EQ(animator.CurrentSpriteName(), "0");

  // Watch it as a completion callback would: the first frame past 1 ends the state.
  int framesUntilPast = 0;
  // The limit of 100 ends the loop with a failed check if the time never passes 1.
  while (animator.NormalizedTime() <= 1 && framesUntilPast < 100) {
    Frames(1);
    ++framesUntilPast;
  }
  EXPECT_EQ(framesUntilPast, 5);  // 0.2 s is exactly 1, the next frame passes it
  Frames(10);
  // 15 frames since the state began, at 0.25 play each, make 3.75.
  EXPECT_NEAR(animator.NormalizedTime(), 3.75f, 1e-5f);
  EXPECT_EQ(sprite_->sprite, "Textures/Zombie/Dead/1");
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, SpeedScalesTheStepAndZeroOrAPausedGameHoldsIt) {
  Animator& animator = Zombie();
  // 0.05 s at speed 2 is 0.1 s, a quarter of the 0.4 s play.
  animator.SetSpeed(2);
  Frames(1);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5f);

  animator.SetSpeed(0);
  Frames(20);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5f);
  // A negative speed is stored as 0, so playback never runs backwards.
  animator.SetSpeed(-1);
  EXPECT_EQ(animator.Speed(), 0);

  // Only the frame after the pause counts: 0.05 s × 0.8 = 0.04 s, a tenth of a play, takes 0.25 to
  // 0.35.
  animator.SetSpeed(0.8f);
  engine_->GetClock().SetTimeScale(0);
  Frames(20);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5f);
  engine_->GetClock().SetTimeScale(1);
  Frames(1);
  EXPECT_NEAR(animator.NormalizedTime(), 0.35f, 1e-5f);
}

TEST_F(AnimatorTest, PlayRestartsEvenTheCurrentStateAndAnUnknownNameChangesNothing) {
  Animator& animator = Zombie();
  Frames(3);
  animator.Play("Walk");
  EXPECT_EQ(animator.NormalizedTime(), 0);

  Frames(3);
  test::LogCapture log;
  // An unknown state is logged and ignored, unlike bad data in a file, which throws. State and
  // time stay as they were, at 3 × 0.125 = 0.375.
  animator.Play("Attack");
  EXPECT_EQ(animator.CurrentStateName(), "Walk");
  EXPECT_NEAR(animator.NormalizedTime(), 0.375f, 1e-5f);
  EXPECT_TRUE(log.Contains(
      "animator on \"Zombie\": expected a state named \"Attack\" in Animations/Zombie.anim"));
  EXPECT_TRUE(animator.HasState("Dead"));
  EXPECT_FALSE(animator.HasState("Attack"));
  // One play at speed 1, whatever the speed and wherever the current state is.
  animator.SetSpeed(0.5f);
  EXPECT_FLOAT_EQ(animator.StateLength("Walk"), 0.4f);
  EXPECT_FLOAT_EQ(animator.StateLength("Dead"), 0.2f);
  // An unknown name gives length 0, so callers that divide by the length have to check for it.
  EXPECT_EQ(animator.StateLength("Attack"), 0);
}

// The swapper's path survives only if the animator writes the sprite before late updates run; in
// the other order the sprite would end the frame as a "Textures/..." path. The swapper must also
// see the picture of the current frame: 0.05 s into Dead is still picture 0, and 0.15 s is picture
// 1.
TEST_F(AnimatorTest, FramesAreShownAfterUpdateAndBeforeLateUpdate) {
  Animator& animator = Zombie();
  zombie_->AddComponent<AnimatorTestSwapper>().animator = &animator;

  Frames(2);
  EXPECT_EQ(sprite_->sprite, "Kind/Walk/1");
  animator.Play("Dead");
  Frames(1);
  EXPECT_EQ(sprite_->sprite, "Kind/Dead/0");
  Frames(2);
  EXPECT_EQ(sprite_->sprite, "Kind/Dead/1");
}

TEST_F(AnimatorTest, ShowsOnItsTargetOrItsOwnObjectWithoutASpriteChild) {
  engine_.WriteResource("Prefabs/Bullet.prefab", R"(<?xml version="1.0" encoding="utf-8"?>
<Template>
  <Object name="Bullet">
    <Component type="Animator" controller="Zombie" target="Trail"/>
    <Object name="Sprite"><Component type="SpriteRenderer"/></Object>
    <Object name="Trail"><Component type="SpriteRenderer"/></Object>
  </Object>
</Template>
)");
  // The bullet has both a "Sprite" child and a named target. The target wins, and the "Sprite"
  // child stays empty.
  const auto bullet = engine_->Instantiate(*engine_->Templates().LoadTemplate("Prefabs/Bullet"));
  const auto plain = engine_->CreateObject("Plain");
  plain->SetActive(false);
  plain->AddComponent<Animator>().controller = "Zombie";
  plain->SetActive(true);
  // The renderer did not exist when the animator woke, so the animator must be able to find it
  // later.
  auto& ownRenderer = plain->AddComponent<SpriteRenderer>();  // after the animator woke

  Frames(2);

  EXPECT_EQ(bullet->FindChild("Trail")->GetComponent<SpriteRenderer>()->sprite,
            "Textures/Zombie/Walk/1");
  EXPECT_EQ(bullet->FindChild("Sprite")->GetComponent<SpriteRenderer>()->sprite, "");
  EXPECT_EQ(ownRenderer.sprite, "Textures/Zombie/Walk/1");
}

// Two frames bring the time to 0.25. Neither the disabled component nor the inactive object moves
// it, and enabling the animator again does not catch up on the frames missed.
TEST_F(AnimatorTest, AnInactiveOrDisabledAnimatorHoldsItsTime) {
  Animator& animator = Zombie();
  Frames(2);
  animator.SetEnabled(false);
  Frames(4);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5f);
  animator.SetEnabled(true);
  zombie_->SetActive(false);
  Frames(4);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-5f);
}

struct BadControllerCase : test::Named {
  const char* controller;
  const char* message;  // what the DataError says, file and line first
};

// The parameter comes in through the interface class because the fixture already derives from the
// test base; TestWithParam would bring in that base a second time.
class AnimatorBadControllerTest : public AnimatorTest,
                                  public ::testing::WithParamInterface<BadControllerCase> {};

// Bad data stops the game like a malformed template, so that a battle does not run on with
// animators that show nothing and report it at every spawn.
TEST_P(AnimatorBadControllerTest, StopsWithOneDataErrorWhenTheAnimatorWakes) {
  // The state lacks both a rate and frames; the expected message shows that the rate is checked
  // first.
  engine_.WriteResource("Animations/Broken.anim",
                        "<Animation>\n  <State name=\"Walk\"/>\n</Animation>\n");
  test::LogCapture log;
  // The second copy shows that a failed load throws again and is not remembered as a usable
  // controller.
  for (int copy = 0; copy < 2; ++copy) {
    // EXPECT_THROW looks only at the type, so the inner handler checks the message and rethrows
    // for the outer check.
    EXPECT_THROW(
        {
          try {
            Zombie(GetParam().controller);
          } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
            throw;
          }
        },
        DataError);
  }
  // The frames after the failed wakes must log nothing: the exception is the only report.
  Frames(2);
  EXPECT_TRUE(log.Lines().empty());
}

// The file and line appear only as far as they exist: a missing file has no line, and an empty
// controller name has no file, so that message names just the object.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorBadControllerTest,
    ::testing::Values(
        BadControllerCase{"Malformed", "Broken",
                          "Animations/Broken.anim:2: expected an fps attribute on <State>"},
        BadControllerCase{"Missing", "Nowhere",
                          "Animations/Nowhere.anim: expected an animation file of that name in "
                          "the resources, for the animator on \"Zombie\""},
        BadControllerCase{"None", "", "animator on \"Zombie\": expected a controller"}),
    test::CaseName());

}  // namespace
}  // namespace lanehold
