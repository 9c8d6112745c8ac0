/*
 * Opens, stacks and closes dialogs on a bare screen and runs the curtain over it, in an engine of
 * the test's own. SetUp puts a screen and two dialog prefabs into the overlay; the tests then open
 * a prefab by name, let frames pass and read its position, depth and alpha. The showing list, the
 * root and the panels in UIController::Dialog are static, shared by all screens, so some tests
 * check that a restart or a scene load leaves nothing stale in them.
 */
#include <gtest/gtest.h>

#include "core/Master.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Panel.h"
#include "profile/VideoAds.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/Screens.h"
#include "ui/screens/Transition.h"
#include "ui/screens/UIController.h"

namespace lanehold {

// A bare screen and a bare dialog, so the manager is tested without any real screen's content.
class DialogTestScreen : public UIController {
 protected:
  // SetUp reads Screens::UI straight after AddScene, with no frame between, so the screen has to
  // register as it awakes.
  void OnAwake() override { Master::RegisterIfEmpty<UIController>(Screens::UI, *this); }
};
LANEHOLD_REGISTER_COMPONENT(DialogTestScreen);

class DialogTestDialog : public DialogController {
 public:
  // A count and not a flag, so that a second call for the same opening would show.
  int showCompletes = 0;
  void OnShowComplete() override { ++showCompletes; }
};
LANEHOLD_REGISTER_COMPONENT(DialogTestDialog);

namespace {

using Show = DialogController::ShowDialogType;
using CloseType = DialogController::CloseDialogType;

constexpr const char* kDialogTemplate = R"(<Template>
  <Object name="%s"><Component type="Panel" depth="100"/><Component type="DialogTestDialog"/></Object>
</Template>)";

// Puts the name in place of the template's single %s. Were the marker gone, find would return npos
// and replace would throw std::out_of_range.
std::string DialogTemplate(const std::string& name) {
  std::string text = kDialogTemplate;
  text.replace(text.find("%s"), 2, name);
  return text;
}

class DialogManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Scenes/Screen.scene", R"(<Scene>
        <Object name="UI Root" layer="UI" scale="0.00277777778">
          <Component type="DialogTestScreen"/>
          <Object name="Camera"><Component type="Camera" layers="UI"/></Object>
        </Object>
      </Scene>)");
    engine_.WriteResource("Prefabs/UI/Dialogs/First.prefab", DialogTemplate("First"));
    engine_.WriteResource("Prefabs/UI/Dialogs/Second.prefab", DialogTemplate("Second"));
    engine_.AddStartupObjects();
    engine_->AddScene("Screen");
    screen_ = Screens::UI.Get();
    // A fatal failure in SetUp makes gtest skip the test's body, so the tests may use screen_
    // unchecked.
    ASSERT_NE(screen_, nullptr);
  }

  // Relies on ShowDialog adding the dialog to the end of the showing list before it returns. The
  // reference is good only while the dialog lives; a test that looks at it after closing must hold
  // a Ref.
  GameObject& Open(const std::string& name, Show type = Show::FromTop, bool highlight = true,
                   std::function<void()> onClose = nullptr) {
    screen_->ShowDialog(name, 0.4f, {}, nullptr, std::move(onClose), type, true, false, highlight);
    return *UIController::Dialog::listDialogShowing.back();
  }
  static int DepthOf(const GameObject& dialog) { return dialog.GetComponent<Panel>()->depth; }
  static float AlphaOf(const GameObject& dialog) { return dialog.GetComponent<Panel>()->alpha; }
  Vec2 Anchor(const char* name) const {
    return Master::GetChildByName(screen_->uiRoot.Get(), name)->Position();
  }
  // Rounds to the nearest whole frame: 0.5 gives 30 frames, while 0.39 gives 23.4 and so 23
  // frames, about 0.383 s.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  test::TestEngine engine_;
  UIController* screen_ = nullptr;
};

TEST_F(DialogManagerTest, ScreenFindsItsAnchorsAndHidesTheDialogRoot) {
  for (const auto& anchor : screen_->pos) EXPECT_TRUE(anchor);
  ASSERT_TRUE(UIController::Dialog::root);
  EXPECT_FALSE(UIController::Dialog::root->ActiveSelf());
  EXPECT_TRUE(UIController::Dialog::blackPanel);
  EXPECT_TRUE(UIController::Dialog::blockTouch);
  EXPECT_TRUE(UIController::Dialog::camera);
}

TEST_F(DialogManagerTest, OpeningSlidesFromTheTopAndFadesInInRealTime) {
  // With game time stopped, a slide or fade driven by scaled time would never move, and the checks
  // after the wait would fail.
  engine_->GetClock().SetTimeScale(0);
  GameObject& dialog = Open("First");
  EXPECT_EQ(dialog.Position(), Anchor("Pos_Top"));
  EXPECT_FLOAT_EQ(AlphaOf(dialog), 0);
  Seconds(0.5f);
  EXPECT_NEAR(dialog.Position().y, Anchor("Pos_Center").y, 1e-4);
  EXPECT_FLOAT_EQ(AlphaOf(dialog), 1);
  EXPECT_EQ(dialog.GetComponent<DialogTestDialog>()->showCompletes, 1);
  EXPECT_TRUE(UIController::Dialog::root->ActiveSelf());
}

TEST_F(DialogManagerTest, CenterPlacesAtTheCentreAndOnlyFades) {
  GameObject& dialog = Open("First", Show::Center);
  EXPECT_EQ(dialog.Position(), Anchor("Pos_Center"));
  // Half of the 0.4 s opening, so the fade must be strictly between its ends while the position
  // has not changed.
  Seconds(0.2f);
  EXPECT_EQ(dialog.Position(), Anchor("Pos_Center"));
  EXPECT_GT(AlphaOf(dialog), 0);
  EXPECT_LT(AlphaOf(dialog), 1);
}

TEST_F(DialogManagerTest, StackingRenumbersOlderDialogsAndRestoresTheTopOne) {
  GameObject& first = Open("First");
  Seconds(0.5f);
  GameObject& second = Open("Second");
  // The newest dialog has the depth its template gives, 100, and the one beneath drops to 48.
  // Closing the newest must bring the older one back to 100.
  EXPECT_EQ(DepthOf(first), 48);
  EXPECT_EQ(DepthOf(second), 100);
  Seconds(0.5f);

  second.GetComponent<DialogController>()->Close();
  Seconds(0.5f);
  EXPECT_EQ(DepthOf(first), 100);
  // One dialog is still open, so the root, the black panel and the touch block stay active; they
  // go off only with the last dialog.
  EXPECT_EQ(UIController::Dialog::listDialogShowing.size(), 1u);
  EXPECT_TRUE(UIController::Dialog::root->ActiveSelf());
  EXPECT_TRUE(UIController::Dialog::blackPanel->ActiveSelf());
  EXPECT_TRUE(UIController::Dialog::blockTouch->ActiveSelf());

  first.GetComponent<DialogController>()->Close();
  Seconds(0.5f);
  EXPECT_TRUE(UIController::Dialog::listDialogShowing.empty());
  EXPECT_FALSE(UIController::Dialog::root->ActiveSelf());
  EXPECT_FALSE(UIController::Dialog::blackPanel->ActiveSelf());
  EXPECT_FALSE(UIController::Dialog::blockTouch->ActiveSelf());
}

TEST_F(DialogManagerTest, ANewEngineStartsWithNoDialogsShowingAndNoAdComponent) {
  engine_.Frames(1);
  Open("First");
  // Makes sure there is an instance to lose; otherwise the check after the restart could pass
  // without proving anything. The restart also ends the engine that screen_ belongs to, so screen_
  // is not used after it.
  ASSERT_TRUE(VideoAds::instance);
  engine_.Restart();
  EXPECT_TRUE(UIController::Dialog::listDialogShowing.empty());
  EXPECT_FALSE(VideoAds::instance);
}

TEST_F(DialogManagerTest, CloseTypeOutsideTheFourSidesSlidesToTheTop) {
  GameObject& dialog = Open("First", Show::Center);
  Seconds(0.5f);
  // The dialog is destroyed when its slide ends, so the Ref and the anchor's position are taken
  // before closing.
  const Ref<GameObject> ref = dialog.SelfRef();
  const Vec2 top = Anchor("Pos_Top");
  screen_->CloseDialog(&dialog, 0.4f, nullptr, static_cast<CloseType>(7), true, false, true);
  // 23 frames, one short of the 24 that make 0.4 s: the dialog is almost at the anchor but still
  // exists. The next 6 frames take it past the end.
  Seconds(0.39f);
  EXPECT_NEAR(ref->Position().y, top.y, 0.01);
  Seconds(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(DialogManagerTest, CloseRunsItsOwnActionInsteadOfTheStoredOne) {
  int stored = 0;
  int own = 0;
  auto& withOwn = Open("First", Show::FromTop, true, [&] { ++stored; });
  withOwn.GetComponent<DialogController>()->Close([&] { ++own; });
  Seconds(0.5f);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(stored, 0);

  // `stored` is still 0 from the first dialog, so the 1 expected below comes from this one alone.
  auto& withStored = Open("Second", Show::FromTop, true, [&] { ++stored; });
  withStored.GetComponent<DialogController>()->Close();
  Seconds(0.5f);
  EXPECT_EQ(stored, 1);
}

TEST_F(DialogManagerTest, HighlightFollowsTheLatestOpenCall) {
  Open("First", Show::FromTop, true);
  EXPECT_TRUE(UIController::Dialog::blackPanel->ActiveSelf());
  // First is still open and asked for the highlight, yet the newer call's false decides for the
  // shared panel.
  Open("Second", Show::FromTop, false);
  EXPECT_FALSE(UIController::Dialog::blackPanel->ActiveSelf());
}

TEST_F(DialogManagerTest, DialogsThatDiedWithTheirSceneAreForgotten) {
  Open("First");
  engine_->LoadScene("Screen");
  engine_.Frames(1);
  // The old screen went with its scene, so the pointer from SetUp must be replaced before Open
  // uses it.
  screen_ = Screens::UI.Get();
  ASSERT_NE(screen_, nullptr);
  GameObject& second = Open("Second");
  // A leftover entry for First would make this 2, and would keep the list from emptying when
  // Second closes.
  EXPECT_EQ(UIController::Dialog::listDialogShowing.size(), 1u);
  second.GetComponent<DialogController>()->Close();
  Seconds(0.5f);
  EXPECT_FALSE(UIController::Dialog::root->ActiveSelf());
}

TEST_F(DialogManagerTest, CurtainRunsHalfwayAtClosingAndEndsInRealTimeWhilePaused) {
  engine_->GetClock().SetTimeScale(0);
  // A callback that never runs leaves -1, which fails the time checks below.
  double halfwayAt = -1;
  double completeAt = -1;
  const double start = engine_->GetClock().RealTime();
  screen_->Transition([&] { halfwayAt = engine_->GetClock().RealTime() - start; },
                      [&] { completeAt = engine_->GetClock().RealTime() - start; }, 0.6f, 0.2f);
  const Ref<GameObject> curtain = engine_->Find("Transition");
  ASSERT_TRUE(curtain);
  EXPECT_TRUE(curtain->IsPersistent());
  // Closing, hold and opening add up to 0.6 + 0.2 + 0.6 = 1.4 s. At 1.3 s the curtain must still
  // be there; the further 0.15 s takes it to 1.45 s, when it must be gone.
  Seconds(1.3f);
  EXPECT_NEAR(halfwayAt, 0.6, 0.02);
  EXPECT_TRUE(curtain);
  Seconds(0.15f);
  EXPECT_NEAR(completeAt, 1.4, 0.03);
  EXPECT_FALSE(curtain);
}

TEST_F(DialogManagerTest, CurtainSurvivesTheSceneLoadedAtItsHalfway) {
  // The load destroys the screen that started the curtain, so from here the test follows the
  // curtain through its own Ref and asks Screens::UI for the new screen.
  screen_->Transition([&] { engine_->LoadScene("Screen"); }, nullptr, 0.6f, 0.2f);
  const Ref<GameObject> curtain = engine_->Find("Transition");
  auto* transition = curtain->GetComponent<Transition>();
  bool opened = false;
  transition->tempOnComplete = [&] { opened = true; };
  Seconds(0.7f);
  EXPECT_TRUE(curtain);
  EXPECT_NE(Screens::UI.Get(), nullptr);
  Seconds(0.8f);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(curtain);
}

TEST_F(DialogManagerTest, ACurtainDestroyedWhileItsDoorsMoveRunsNoMoreOfItsSteps) {
  struct Case {
    const char* moment;
    float destroyAt;  // the doors close over 0.6 s, hold 0.2 s and open over 0.6 s
    bool wholeCurtain;
    int halfwayRuns;
  };
  // 0.3 s falls before the halfway action at 0.6 s, so that must not run; 1.1 s falls in the
  // opening, from 0.8 to 1.4 s, when it has run once. The completing action must run in no case.
  const std::vector<Case> cases{{"component, closing", 0.3f, false, 0},
                                {"component, opening", 1.1f, false, 1},
                                {"object, closing", 0.3f, true, 0},
                                {"object, opening", 1.1f, true, 1}};
  for (const auto& [moment, destroyAt, wholeCurtain, halfwayRuns] : cases) {
    int halfway = 0;
    int complete = 0;
    screen_->Transition([&] { ++halfway; }, [&] { ++complete; }, 0.6f, 0.2f);
    const Ref<GameObject> curtain = engine_->Find("Transition");
    auto* transition = curtain->GetComponent<Transition>();
    // Its memory stays, as a handle's block may keep it, so a stale `this` would still run.
    const std::shared_ptr<Component> held = transition->shared_from_this();
    Seconds(destroyAt);
    if (wholeCurtain) {
      engine_->Destroy(curtain);
    } else {
      engine_->DestroyComponent(transition->SelfRef());
    }
    // Runs well past the 1.4 s of a whole curtain, so any step still pending would have had its
    // turn.
    Seconds(2);
    EXPECT_EQ(halfway, halfwayRuns) << moment;
    EXPECT_EQ(complete, 0) << moment;
    // Destroying only the component leaves the object behind, and the next case's Find could
    // return it instead of the new curtain.
    engine_->DestroyImmediate(curtain);
  }
}

TEST_F(DialogManagerTest, ACurtainWithoutItsDoorsStillRunsItsActionsOnce) {
  engine_.WriteResource(
      "Prefabs/UI/Transition.prefab",
      R"(<Template><Object name="Transition"><Component type="Transition"/></Object></Template>)");
  // The new prefab has to be read from the overlay, so the cache is emptied first and the screen's
  // own reference to the prefab is then fetched anew.
  engine_->Resources().ClearCache();
  screen_->pf_transition = Master::GetGameObjectInPrefabs("UI/Transition");
  // Must exist before the curtain starts, since it collects only lines written during its life.
  test::LogCapture log;
  int halfway = 0;
  int complete = 0;
  screen_->Transition([&] { ++halfway; }, [&] { ++complete; }, 0.6f, 0.2f);
  Seconds(2);
  EXPECT_EQ(halfway, 1);
  EXPECT_EQ(complete, 1);
  EXPECT_FALSE(engine_->Find("Transition"));
  EXPECT_TRUE(log.Contains("LeftDoor"));
}

}  // namespace
}  // namespace lanehold
