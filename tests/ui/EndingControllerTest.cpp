#include "ui/screens/EndingController.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/flow/GameplayController.h"
#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "support/SoundFiles.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped ending, started as the last level's win starts it: over a battle frozen by its
// result, on the persistent start-up objects.
class EndingControllerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Audios/Musics/bg_ending.wav", test::PcmWav(1));
    engine_.WriteResource("Audios/Sounds/snd_click.wav", test::PcmWav(0.1));
    engine_.AddStartupObjects();
    engine_.Frames(1);
    engine_->GetClock().SetTimeScale(0);
  }

  EndingController& Start() {
    ending_ = GameplayController::StartEnding();
    EXPECT_TRUE(ending_);
    EndingController* controller = ending_->GetComponent<EndingController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }

  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  // Presses and releases the pointer on the next button, as the ending's camera shows it.
  void TapNext() {
    GameObject& button = *Master::GetChildByName(ending_.Get(), "NextSequenceButton");
    const Camera* camera = CameraShowing(engine_.Get(), button);
    ASSERT_NE(camera, nullptr);
    const Vec2 screen = camera->WorldToScreen(button.GetComponent<Widget>()->WorldCenter());
    Input& input = engine_->GetInput();
    input.Feed({.pointerDown = true, .pressed = true, .position = screen});
    engine_->Frame(kFrame);
    input.Feed({.released = true, .position = screen});
    engine_->Frame(kFrame);
    input.Feed({.position = screen});
  }

  // Which slides show, by their panels' objects.
  std::string Showing(const EndingController& ending) const {
    std::string shown;
    for (const Ref<Panel>& slide : ending.listSequences) {
      if (slide && slide->Object().ActiveSelf()) shown += slide->Object().Name() + " ";
    }
    return shown;
  }

  test::TestEngine engine_;
  Ref<GameObject> ending_;
};

TEST_F(EndingControllerTest, FindsItsPartsAndStartsDarkWithEverySlideHidden) {
  const EndingController& ending = Start();
  EXPECT_FALSE(ending_->Parent());
  ASSERT_TRUE(ending.blackPanel);
  EXPECT_EQ(ending.blackPanel->Object().Name(), "BlackPanel");
  ASSERT_TRUE(ending.blockTouch);
  EXPECT_FALSE(ending.blockTouch->ActiveSelf());
  ASSERT_TRUE(ending.nextButton);
  EXPECT_TRUE(ending.nextButton->ActiveSelf());
  ASSERT_GE(ending.listSequences.size(), 3u);
  EXPECT_EQ(Showing(ending), "");
  EXPECT_EQ(ending.blackPanel->alpha, 0);
  EXPECT_EQ(ending.currentSequenceIndex, -1);
}

TEST_F(EndingControllerTest, FadesToBlackPlaysItsMusicAndRestartsTime) {
  const EndingController& ending = Start();
  engine_.Frames(1);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 1);
  EXPECT_EQ(engine_->Audio().CurrentMusic(), "bg_ending");
  EXPECT_FLOAT_EQ(Master::Audio->audioSource_Background->Volume(), 0.7f);
  Seconds(2.5f);
  EXPECT_NEAR(ending.blackPanel->alpha, 0.5f, 0.05f);
  Seconds(2.6f);
  EXPECT_EQ(ending.blackPanel->alpha, 1);
}

// Each slide fades in for 2 s after the 5 s to black and the 0.6 s wait; next is refused
// until it is fully shown, then the old slide fades out and the next one starts 0.6 s later.
TEST_F(EndingControllerTest, SlidesAdvanceOnlyOnceFullyShownAndTheLastLeadsToTheTitleScreen) {
  EndingController& ending = Start();
  const std::size_t slides = ending.listSequences.size();
  engine_.Frames(1);
  Seconds(3);
  TapNext();  // during the fade to black
  EXPECT_EQ(ending.currentSequenceIndex, 0);

  Seconds(2.7f);  // black, and the first slide started to fade in
  const std::string first = ending.listSequences[0]->Object().Name();
  EXPECT_EQ(Showing(ending), first + " ");
  EXPECT_FALSE(ending.isCanClickNext);
  TapNext();  // while it fades in
  EXPECT_EQ(ending.currentSequenceIndex, 0);

  for (std::size_t slide = 0; slide < slides; ++slide) {
    Seconds(2.1f);
    ASSERT_TRUE(ending.isCanClickNext) << "slide " << slide;
    EXPECT_EQ(ending.listSequences[slide]->alpha, 1);
    TapNext();
    EXPECT_EQ(ending.currentSequenceIndex, static_cast<int>(slide) + 1);
    EXPECT_FALSE(ending.isCanClickNext);
    Seconds(0.55f);  // the old slide has faded out; the next waits for its 0.6 s
    EXPECT_EQ(Showing(ending), "");
    EXPECT_FALSE(engine_->IsSceneLoadPending() || engine_->SceneName() == "FirstMenu");
    Seconds(0.1f);
    if (slide + 1 < slides) {
      EXPECT_EQ(Showing(ending), ending.listSequences[slide + 1]->Object().Name() + " ");
    }
  }
  EXPECT_EQ(engine_->SceneName(), "FirstMenu");
  EXPECT_FALSE(ending_);
}

TEST_F(EndingControllerTest, AnEndingWithoutSlidesGoesToTheTitleScreenAfterTheFadeToBlack) {
  engine_.WriteResource("Prefabs/UI/Ending.prefab", R"(<Template>
    <Object name="Ending" layer="Ending">
      <Component type="EndingController"/>
      <Object name="BlackPanel"><Component type="Panel"/></Object>
      <Object name="BlockTouch"/>
      <Object name="NextSequenceButton"/>
      <Object name="Sequences"/>
    </Object>
  </Template>)");
  Start();
  engine_.Frames(1);
  Seconds(5.55f);
  EXPECT_NE(engine_->SceneName(), "FirstMenu");
  Seconds(0.1f);
  EXPECT_EQ(engine_->SceneName(), "FirstMenu");
}

TEST(EndingStartTest, WithoutTheHubNothingStartsAndTheLogSaysWhy) {
  test::TestEngine engine;
  test::LogCapture log;
  EXPECT_FALSE(GameplayController::StartEnding());
  EXPECT_TRUE(log.Contains("cannot start the ending"));
  EXPECT_TRUE(engine->Roots().empty());
}

}  // namespace
}  // namespace lanehold
