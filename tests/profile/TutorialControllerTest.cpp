/*
 * Runs the tutorial controller inside a test engine and compares three views of it: its own state,
 * the steps active in the live overlay, and the done flags in the preferences. The fixture's start
 * rebuilds the engine and fetches the controller again, and a test may repeat it to play a second
 * run on the same saves. From there the tests start a tutorial, move through its steps and finish
 * or stop it. Removal of the overlay is checked after a further frame.
 */
#include "profile/Profile.h"
#include "profile/TutorialController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Master.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Input.h"
#include "platform/widgets/Widget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using Index = TutorialsIndex;

// The start-up objects with the shipped tutorial template.
class TutorialControllerTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }

  // Also called in the middle of a test. The restart replaces the engine's objects, so tutorial_
  // has to be fetched again before it is used.
  void Start() {
    engine_.Restart();
    engine_.AddStartupObjects();
    engine_.Frames(1);
    tutorial_ = Profile::Tutorial.Get();
    ASSERT_NE(tutorial_, nullptr);
  }
  // Frames are counted at 60 a second. Adding 0.5 before the cast rounds to the nearest frame, so
  // 4.9 s gives 294 frames even if the float product falls just below that.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // A key that was never written reads as 0, the same as a tutorial that is not done.
  int StoredDone(int tutorial) {
    return engine_->Prefs().GetInt("isTutorialDone_" + std::to_string(tutorial), 0);
  }

  // The "tutorial.step" of every step shown in the live copy; empty without one.
  std::vector<std::string> ShownSteps() {
    std::vector<std::string> shown;
    // With no tutorial running there is no overlay to search, and the list stays empty.
    GameObject* tutorials = Master::GetChildByName(tutorial_->tutorialRoot.Get(), "Tutorials");
    if (!tutorials) return shown;
    for (int t = 0; t < static_cast<int>(tutorials->ChildCount()); ++t) {
      const GameObject* each = tutorials->Child(t);
      for (int s = 0; s < static_cast<int>(each->ChildCount()); ++s) {
        // Asks for the state in the hierarchy, so a step that is active itself but sits under a
        // hidden tutorial is not listed. The numbers are child positions, not names: "4.0" is the
        // first step of the fifth tutorial, which relies on the template keeping its children in
        // index order.
        if (each->Child(s)->ActiveInHierarchy()) {
          shown.push_back(std::to_string(t) + "." + std::to_string(s));
        }
      }
    }
    // Every visible step is in the list, so comparing it with a single entry also proves that no
    // other step is showing.
    return shown;
  }
  using Steps = std::vector<std::string>;

  test::TestEngine engine_;
  // Not owned: it points into the current run of engine_ and is valid until the next restart.
  TutorialController* tutorial_ = nullptr;
};

TEST_F(TutorialControllerTest, OneTutorialRunsAtATimeAndEachOnlyOnce) {
  EXPECT_TRUE(ShownSteps().empty());
  EXPECT_FALSE(tutorial_->tutorialRoot);

  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::UpgradeStatsOfUnit));
  ASSERT_TRUE(tutorial_->tutorialRoot);
  EXPECT_EQ(tutorial_->tutorialRoot->Name(), "Tutorial Root");
  EXPECT_EQ(tutorial_->currentTutorialIndex, Index::UpgradeStatsOfUnit);
  EXPECT_EQ(ShownSteps(), Steps{"4.0"});
  EXPECT_FALSE(tutorial_->CheckAndStartTutorial(Index::GetFreeReward)) << "another one runs";
  EXPECT_EQ(ShownSteps(), Steps{"4.0"});

  ASSERT_TRUE(tutorial_->CheckAndFinishTutorial(Index::UpgradeStatsOfUnit));
  // Gives the engine a frame to drop the overlay before tutorialRoot is expected to be empty.
  engine_.Frames(1);
  EXPECT_FALSE(tutorial_->isDoingTutorial);
  EXPECT_EQ(tutorial_->currentTutorialIndex, -1);
  EXPECT_FALSE(tutorial_->tutorialRoot) << "the overlay is removed";
  EXPECT_EQ(StoredDone(Index::UpgradeStatsOfUnit), 1);

  EXPECT_TRUE(tutorial_->CheckAndStartTutorial(Index::GetFreeReward)) << "its turn now";
  EXPECT_EQ(ShownSteps(), Steps{"5.0"});
  // The argument -1 stands for whichever tutorial is running, here GetFreeReward, as its stored
  // flag shows after the restart below.
  EXPECT_TRUE(tutorial_->CheckAndFinishTutorial(-1));
  EXPECT_FALSE(tutorial_->CheckAndStartTutorial(Index::UpgradeStatsOfUnit)) << "done already";

  Start();  // the done flags are kept by the saves
  EXPECT_TRUE(tutorial_->IsTutorialDone(Index::GetFreeReward));
  EXPECT_FALSE(tutorial_->CheckAndStartTutorial(Index::GetFreeReward));
  EXPECT_FALSE(tutorial_->IsTutorialDone(Index::BuildUnitInGameplay));
}

TEST_F(TutorialControllerTest, StepsMoveOnlyForTheRunningTutorial) {
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::BuildUnitInGameplay));
  // The step number is valid in itself; the call is refused because the tutorial named is not the
  // running one, and the step stays at 0.
  EXPECT_FALSE(tutorial_->CheckAndContinueNextStepTutorial(Index::GetFreeReward, 2));
  EXPECT_EQ(tutorial_->currentStepIndex, 0);
  EXPECT_EQ(ShownSteps(), Steps{"0.0"});

  // A step of -1 means the one after the current, 0 to 1 here, while the 3 passed next is a direct
  // jump that skips step 2.
  EXPECT_TRUE(tutorial_->CheckAndContinueNextStepTutorial(Index::BuildUnitInGameplay, -1));
  EXPECT_EQ(ShownSteps(), Steps{"0.1"});
  EXPECT_TRUE(tutorial_->CheckAndContinueNextStepTutorial(Index::BuildUnitInGameplay, 3));
  EXPECT_EQ(tutorial_->currentStepIndex, 3);
  EXPECT_EQ(ShownSteps(), Steps{"0.3"});

  // Shown, not made current: the next step still counts from 3.
  tutorial_->SetActiveStep(4);
  EXPECT_EQ(ShownSteps(), Steps{"0.4"});
  EXPECT_EQ(tutorial_->currentStepIndex, 3);
  // Counts back from the current step 3, not from the visible step 4. Had SetActiveStep moved the
  // current step, this would land on 3 instead of 2.
  tutorial_->GoToPreviousStep(-1);
  EXPECT_EQ(tutorial_->currentStepIndex, 2);
  EXPECT_EQ(ShownSteps(), Steps{"0.2"});
  tutorial_->GoToNextStep(-1);
  EXPECT_EQ(ShownSteps(), Steps{"0.3"});

  ASSERT_TRUE(tutorial_->CheckAndFinishTutorial(Index::BuildUnitInGameplay));
  EXPECT_EQ(tutorial_->currentStepIndex, 0);
  EXPECT_FALSE(tutorial_->CheckAndContinueNextStepTutorial(Index::BuildUnitInGameplay, -1));
}

TEST_F(TutorialControllerTest, FinishingWithNothingRunningStoresNothing) {
  // An idle controller also holds -1 as its current tutorial, so this argument must be refused
  // when nothing runs rather than be taken as a match.
  EXPECT_FALSE(tutorial_->CheckAndFinishTutorial(-1));
  EXPECT_FALSE(tutorial_->CheckAndFinishTutorial(Index::ReloadUnit));
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::ReloadUnit));
  EXPECT_FALSE(tutorial_->CheckAndFinishTutorial(Index::ViewZombieInfo)) << "not the running one";
  EXPECT_TRUE(tutorial_->isDoingTutorial);
  for (int i = 0; i <= Index::ReturnToMenu; ++i) EXPECT_EQ(StoredDone(i), 0) << i;
}

TEST_F(TutorialControllerTest, AStoppedTutorialLeavesNoOverlayAndIsOfferedAgain) {
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::UpgradeStatsOfUnit));
  // Leaves the first step on purpose, so that the new start at the end proves the step goes back
  // to 0 instead of resuming at 1.
  tutorial_->GoToNextStep(1);
  EXPECT_FALSE(tutorial_->StopTutorial(Index::GetFreeReward)) << "not the running one";
  EXPECT_EQ(ShownSteps(), Steps{"4.1"});

  ASSERT_TRUE(tutorial_->StopTutorial(Index::UpgradeStatsOfUnit));
  engine_.Frames(1);
  EXPECT_FALSE(tutorial_->isDoingTutorial);
  EXPECT_EQ(tutorial_->currentTutorialIndex, -1);
  EXPECT_FALSE(tutorial_->tutorialRoot);
  EXPECT_EQ(StoredDone(Index::UpgradeStatsOfUnit), 0);
  EXPECT_FALSE(tutorial_->StopTutorial(Index::UpgradeStatsOfUnit)) << "nothing runs";

  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::UpgradeStatsOfUnit));
  EXPECT_EQ(ShownSteps(), Steps{"4.0"});
}

TEST_F(TutorialControllerTest, TheAutomaticFinishLeavesALaterTutorialAlone) {
  // The last two arguments ask for an automatic finish after ten seconds. The waits below add up
  // to 2 + 1 + 8 = 11 s, so that moment passes about a second before the checks, while another
  // tutorial is running. A timer that finished whatever was current would end the wrong one and
  // store its done flag.
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::ViewZombieInfo, {}, true, 10));
  Seconds(2);
  ASSERT_TRUE(tutorial_->CheckAndFinishTutorial(Index::ViewZombieInfo));  // the player was faster
  Seconds(1);
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::UpgradeStatsOfUnit));
  Seconds(8);  // past the ten seconds
  EXPECT_TRUE(tutorial_->isDoingTutorial);
  EXPECT_EQ(tutorial_->currentTutorialIndex, Index::UpgradeStatsOfUnit);
  EXPECT_EQ(StoredDone(Index::UpgradeStatsOfUnit), 0);

  ASSERT_TRUE(tutorial_->CheckAndFinishTutorial(-1));
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::UpgradeUnitInGameplay, {}, true, 5));
  // The two waits bracket the limit of five seconds: still running at 4.9 s, finished at 5.1 s.
  Seconds(4.9f);
  EXPECT_TRUE(tutorial_->isDoingTutorial);
  Seconds(0.2f);
  EXPECT_FALSE(tutorial_->isDoingTutorial) << "nobody finished it: five seconds did";
  EXPECT_EQ(StoredDone(Index::UpgradeUnitInGameplay), 1);
}

// The lessons that only tell wait for the player however long it takes, and a tap goes on; a
// finger already down when the lesson showed does not.
TEST_F(TutorialControllerTest, ATellingLessonStaysUntilATapBegunWhileItShows) {
  // Feeds a press or a release for one frame and then replaces it with an empty sample, so that
  // the same edge is not fed again to later frames.
  const auto feed = [this](bool down) {
    Input::Sample sample;
    sample.pointerDown = down;
    sample.pressed = down;
    sample.released = !down;
    engine_->GetInput().Feed(sample);
    engine_.Frames(1);
    engine_->GetInput().Feed({});
  };
  // The lessons share one engine run, so each must really finish before the next can start.
  for (const int lesson :
       {Index::UnitAllowedDead, Index::UpgradeUnitInGameplay, Index::ViewZombieInfo}) {
    SCOPED_TRACE(lesson);
    // This press comes before the lesson, so its release 30 seconds later must not count. In the
    // second pair the press alone still leaves the lesson open, and the release closes it.
    feed(true);
    ASSERT_TRUE(tutorial_->CheckAndStartTutorial(lesson));
    Seconds(30);
    feed(false);
    EXPECT_TRUE(tutorial_->IsRunning(lesson)) << "that finger was down before";
    feed(true);
    EXPECT_TRUE(tutorial_->IsRunning(lesson));
    feed(false);
    EXPECT_FALSE(tutorial_->isDoingTutorial);
    EXPECT_EQ(StoredDone(lesson), 1);
  }
}

// However the caller places the hand, the note's words and badge never cover it.
TEST_F(TutorialControllerTest, TheNoteStepsAsideFromTheHand) {
  // Looks up the current step on each call, because each pass of the loops below starts the
  // tutorial anew. The casts are there because the lookup takes a pointer to a non-const object.
  const auto overlaps = [this] {
    const GameObject* step = tutorial_->currentStepGO.Get();
    const auto* hand = Master::GetComponentOfChild<Widget>(
                           Master::GetChildByName(const_cast<GameObject*>(step), "Hand"), "Picture")
                           .Get();
    const GameObject* note = Master::GetChildByName(const_cast<GameObject*>(step), "Note");
    // A missing hand or note counts as an overlap, so a failed lookup fails the test instead of
    // passing it unnoticed.
    if (!hand || !note) return true;
    const ScreenRect handRect = BoundingRect(hand->WorldCorners());
    for (const auto* part :
         {note->GetComponent<Widget>(),
          Master::GetComponentOfChild<Widget>(const_cast<GameObject*>(note), "Guide").Get()}) {
      const ScreenRect rect = BoundingRect(part->WorldCorners());
      // Two rectangles overlap when they do so on both axes. The comparisons are strict, so edges
      // that merely touch are allowed: a part from 0 to 1 and a hand starting at 1 do not overlap.
      if (rect.x < handRect.x + handRect.width && handRect.x < rect.x + rect.width &&
          rect.y < handRect.y + handRect.height && handRect.y < rect.y + rect.height) {
        return true;
      }
    }
    return false;
  };
  // Hands from the left edge to the right, at the height of the note and of the first lane.
  for (const float y : {-0.69f, -0.55f, -0.3f}) {
    for (float x = -1.7f; x <= 1.7f; x += 0.1f) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::ReloadUnit, {x, y}, false, -1));
      engine_.Frames(1);
      EXPECT_FALSE(overlaps());
      // Stopped, not finished: a finished tutorial is marked done and could not be started again
      // for the next position.
      tutorial_->StopTutorial(Index::ReloadUnit);
    }
  }
}

TEST_F(TutorialControllerTest, TheCallerPutsTheHandAndTheBuildStepGlidesItOnce) {
  const Vec2 unit{0.4f, -0.2f};
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::ReloadUnit, unit, false, -1));
  const GameObject* arrows = Master::GetChildByName(tutorial_->currentStepGO.Get(), "Arrows");
  ASSERT_NE(arrows, nullptr);
  EXPECT_NEAR(arrows->Position().x, unit.x, 1e-4);
  EXPECT_NEAR(arrows->Position().y, unit.y, 1e-4);
  ASSERT_TRUE(tutorial_->CheckAndFinishTutorial(-1));

  // A card and the first level's lane with its build positions for the step to point at.
  auto* grid = engine_->CreateObject("UnitSelectGrid").Get();
  grid->SetPosition({-1.5f, 0.6f});
  engine_->CreateObject("Card", grid);
  auto* lane = engine_->CreateObject("Lane_1").Get();
  engine_->CreateObject("Position", lane);
  // Both children have the same name, and the glide is expected to end at this second one, the one
  // given a place of its own.
  engine_->CreateObject("Position", lane)->SetPosition({0.2f, -0.3f});
  ASSERT_TRUE(tutorial_->CheckAndStartTutorial(Index::BuildUnitInGameplay));
  tutorial_->GoToNextStep(TutorialController::kGlideStep);
  GameObject* hand = Master::GetChildByName(tutorial_->currentStepGO.Get(), "Arrows");
  const GameObject* target =
      Master::GetChildByName(tutorial_->currentStepGO.Get(), "ToUnitBuildPos");
  ASSERT_TRUE(hand && target);
  // Read before any frame runs, so it holds the start of the glide, against which the later
  // positions are measured.
  const Vec2 home = hand->Position();
  const Vec2 destination = target->Position();
  EXPECT_LT((home - Vec2{-1.5f, 0.6f}).Length(), 0.2f) << "starts at the card";
  EXPECT_LT((destination - Vec2{0.2f, -0.3f}).Length(), 0.2f) << "ends at the build position";
  // After 0.4 s the hand must be between both ends, at 0.9 s back at the start, and at 1.9 s still
  // there, which rules out a second glide.
  Seconds(0.4f);
  EXPECT_GT((hand->Position() - home).Length(), 0.05f) << "on its way";
  EXPECT_GT((destination - hand->Position()).Length(), 0.01f);
  Seconds(0.5f);
  EXPECT_LT((hand->Position() - home).Length(), 1e-4) << "back where it started";
  Seconds(1);
  EXPECT_LT((hand->Position() - home).Length(), 1e-4) << "once per showing";
}

TEST_F(TutorialControllerTest, ATemplateWithoutTheTutorialIsReportedAndStartsNothing) {
  engine_.WriteResource("Prefabs/Tutorials/Tutorial Root.prefab",
                        R"(<Template><Object name="Tutorial Root"><Object name="Tutorials">
  <Object name="Tutorial_0"><Object name="Step_0"/></Object>
</Object></Object></Template>)");
  // Restarts after the template is replaced, so the controller under test begins with the short
  // one, which has only Tutorial_0. The log capture comes afterwards and therefore sees only what
  // the start attempts report.
  Start();
  test::LogCapture log;
  EXPECT_FALSE(tutorial_->CheckAndStartTutorial(Index::ReloadUnit));
  EXPECT_TRUE(log.Contains("Tutorial_1")) << "names what is missing";
  EXPECT_FALSE(tutorial_->isDoingTutorial);
  EXPECT_FALSE(tutorial_->tutorialRoot);
  // The refused start must leave the controller idle; otherwise this tutorial, which the template
  // does contain, would be turned away as a second one.
  EXPECT_TRUE(tutorial_->CheckAndStartTutorial(Index::BuildUnitInGameplay));
}

}  // namespace
}  // namespace lanehold
