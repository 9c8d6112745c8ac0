/*
 * Plays pointer input into a test engine and checks which button takes it, what message comes out
 * and what the button shows meanwhile. Buttons made by the fixture's helper send their clicks to
 * one recorder, so a test reads the outcome as a list of button names in click order.
 * Parameterised fixtures reuse those helpers for covering widgets, overlapping buttons and
 * colliders under a button, with the expected result in a case table. Positions are design pixels
 * about the scene's origin, which ScreenOf turns into screen positions before they are fed in.
 */
#include "platform/widgets/PointerDispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/UiTestScene.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::HoldAt;
using test::IdleFrame;
using test::PressAt;
using test::ReleaseAt;
using test::ScreenOf;
using test::TapAt;
using test::TestEngine;
using test::UiTestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes the name of the button object that each "OnClick" message carries.
class ClickRecorder : public Component {
 public:
  // Kept in order of arrival with repeats, so two clicks on one button differ from one.
  std::vector<std::string> clicks;

 protected:
  void Awake() override {
    On("OnClick", [this](const Message& message) {
      // Both the payload pointer and the Ref behind it are tested before the name is read. A
      // message without a usable button still adds an entry, so it shows up in the comparison
      // instead of looking like no click.
      const auto* button = message.PayloadAs<Ref<GameObject>>();
      clicks.push_back(button && *button ? (*button)->Name() : "<no button object>");
    });
  }
};

// The handler object is made straight on the engine, outside the UI scene, so a click reaches its
// recorder through the button's target and not through the button's parents.
class PointerDispatchTest : public ::testing::Test {
 protected:
  // recorder_ is a reference and has to be bound here, which needs an engine_ that is already
  // built.
  PointerDispatchTest()
      : recorder_(engine_->CreateObject("Handler")->AddComponent<ClickRecorder>()) {}

  // A button of `size` design pixels centred on `position`, whose clicks reach the recorder.
  Button& AddButton(UiTestScene& scene, const std::string& name, Vec2 position,
                    GameObject* parent = nullptr, int depth = 0, Vec2 size = {200, 80}) {
    // The button sits on the widget's own object, and the widget must be a raycast target for the
    // pointer to find it. The target names the recorder's object, not the component: the component
    // listens for the message there.
    auto& widget = scene.AddTexture(name, position, size, parent, depth);
    widget.raycastTarget = true;
    auto& button = widget.Object().AddComponent<Button>();
    button.target = recorder_.Object().SelfRef();
    button.message = "OnClick";
    return button;
  }
  // Short form for the fixture's own scene, without a panel and at depth 0. With the default size
  // a button at {0, 0} covers x from -100 to 100 and y from -40 to 40.
  Button& AddButton(const std::string& name, Vec2 position) {
    return AddButton(ui_, name, position);
  }

  // A panel object of that depth under the scene's root.
  GameObject& AddPanel(UiTestScene& scene, const std::string& name, int depth) {
    // The holder lies at the origin, so a child's position means the same as it would directly
    // under the root.
    GameObject& holder = scene.AddObject(name, {0, 0});
    holder.AddComponent<Panel>().depth = depth;
    return holder;
  }

  // The order of these members matters: ui_ and recorder_ are built from engine_, and on the way
  // out ui_ is destroyed before the engine it uses.
  TestEngine engine_;
  UiTestScene ui_{engine_.Get()};
  ClickRecorder& recorder_;
};

// The pointer moves between press and release, but {60, 20} is still within the button's half size
// of 100 by 40, so the click stands. The press alone must send nothing.
TEST_F(PointerDispatchTest, PressThenReleaseOverTheButtonClicksOnceAndLogsIt) {
  const test::ScratchDir logs;
  ASSERT_TRUE(engine_->Events().Open(logs.Path() / "events.jsonl"));
  Button& play = AddButton("Play", {0, 0});

  PressAt(engine_.Get(), ScreenOf({10, 0}));
  EXPECT_TRUE(play.IsPressed());
  EXPECT_THAT(recorder_.clicks, IsEmpty());
  HoldAt(engine_.Get(), ScreenOf({60, 20}));
  ReleaseAt(engine_.Get(), ScreenOf({60, 20}));
  IdleFrame(engine_.Get());

  EXPECT_THAT(recorder_.clicks, ElementsAre("Play"));
  EXPECT_FALSE(play.IsPressed());
  const std::string log = test::ReadFile(logs.Path() / "events.jsonl");
  EXPECT_THAT(log,
              ::testing::HasSubstr("\"event\": \"button_clicked\", \"button\": \"Play\", \"id\": " +
                                   std::to_string(play.Object().InstanceId()) + "}"));
  // The first and the last occurrence coincide when the text is there just once. The substring
  // check before it rules out that both are npos.
  EXPECT_EQ(log.find("button_clicked"), log.rfind("button_clicked"));
}

TEST_F(PointerDispatchTest, ReleaseAwayFromTheButtonDoesNotClick) {
  Button& play = AddButton("Play", {0, 0});
  Button& other = AddButton("Other", {0, 200});

  PressAt(engine_.Get(), ScreenOf({0, 0}));
  HoldAt(engine_.Get(), ScreenOf({0, 200}));
  ReleaseAt(engine_.Get(), ScreenOf({0, 200}));  // over another button: not the pressed one

  EXPECT_THAT(recorder_.clicks, IsEmpty());
  EXPECT_FALSE(play.IsPressed());
  EXPECT_FALSE(other.IsPressed());

  // The reverse case: a press that began on nothing leaves no pressed button, so a release over
  // Play must not count as its click.
  PressAt(engine_.Get(), ScreenOf({0, -300}));  // on nothing
  ReleaseAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_THAT(recorder_.clicks, IsEmpty());
}

TEST_F(PointerDispatchTest, PressedAndDisabledStatesShowTheirPictures) {
  Button& play = AddButton("Play", {0, 0});
  play.pressedTexture = "Textures/pressed";
  play.disabledTexture = "Textures/disabled";
  const auto& picture = *play.Object().GetComponent<TextureWidget>();
  // The test never sets normalTexture: the button took it over from the widget's texture.
  ASSERT_EQ(play.normalTexture, "Textures/Play");

  PressAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_EQ(picture.texture, "Textures/pressed");
  ReleaseAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_EQ(picture.texture, "Textures/Play");

  play.SetEnabled(false);
  EXPECT_EQ(picture.texture, "Textures/disabled");
  // A tap on the disabled button neither changes the picture nor clicks, so the recorder still
  // holds the single click of the first release.
  TapAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_EQ(picture.texture, "Textures/disabled");
  EXPECT_THAT(recorder_.clicks, ElementsAre("Play"));

  play.SetEnabled(true);
  EXPECT_EQ(picture.texture, "Textures/Play");
  TapAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_THAT(recorder_.clicks, ElementsAre("Play", "Play"));
}

// The texture changes after the button was made, so a normal picture remembered from creation
// would be out of date. The press has to take note of the current picture before it shows the
// pressed one, or the release would bring back the old picture instead of "Textures/locked".
TEST_F(PointerDispatchTest, PictureGivenByGameCodeBecomesTheNormalOne) {
  Button& level = AddButton("Level", {0, 0});
  level.pressedTexture = "Textures/pressed";
  auto& picture = *level.Object().GetComponent<TextureWidget>();

  picture.texture = "Textures/locked";
  PressAt(engine_.Get(), ScreenOf({0, 0}));
  ReleaseAt(engine_.Get(), ScreenOf({0, 0}));

  EXPECT_EQ(picture.texture, "Textures/locked");
}

// The pointer stays on the button throughout, so it is the disabling that must cancel the click.
// Being enabled at the press is not enough.
TEST_F(PointerDispatchTest, DisablingWhileHeldCancelsTheClick) {
  Button& play = AddButton("Play", {0, 0});
  PressAt(engine_.Get(), ScreenOf({0, 0}));
  play.SetEnabled(false);
  ReleaseAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_THAT(recorder_.clicks, IsEmpty());
}

// The button's panel has depth 1, so a blockerPanelDepth of 2 lays the blocker over the button and
// 0 puts it underneath. The expected clicks also tell whether the button may show as pressed.
struct BlockerCase : test::Named {
  bool raycastTarget;
  int blockerPanelDepth;
  std::vector<std::string> clicks;
};

class PointerBlockerTest : public PointerDispatchTest,
                           public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(PointerBlockerTest, ARaycastTargetAboveTheButtonSwallowsTheTouch) {
  const BlockerCase& c = GetParam();
  GameObject& buttons = AddPanel(ui_, "Buttons", 1);
  Button& play = AddButton(ui_, "Play", {0, 0}, &buttons);
  GameObject& cover = AddPanel(ui_, "Cover", c.blockerPanelDepth);
  auto& blocker = ui_.AddTexture("BlockTouch", {0, 0}, {1400, 800}, &cover);
  // Without a texture and with a clear colour the blocker cannot be seen, yet it must still stop
  // the touch: raycastTarget decides, not the looks.
  blocker.texture.clear();
  blocker.SetColor(Color::Clear());
  blocker.raycastTarget = c.raycastTarget;

  PressAt(engine_.Get(), ScreenOf({0, 0}));
  // Read before the release, because the release ends the pressed state.
  const bool pressed = play.IsPressed();
  ReleaseAt(engine_.Get(), ScreenOf({0, 0}));

  EXPECT_EQ(recorder_.clicks, c.clicks);
  EXPECT_EQ(pressed, !c.clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerBlockerTest,
                         ::testing::Values(BlockerCase{"blockerAbove", true, 2, {}},
                                           BlockerCase{
                                               "pictureAboveLetsThrough", false, 2, {"Play"}},
                                           BlockerCase{"blockerBelow", true, 0, {"Play"}}),
                         test::CaseName());

// Describes two overlapping buttons, First being made before Second. Camera, panel depth and
// widget depth count in that order, and the order of making settles a tie.
struct OverlapCase : test::Named {
  bool firstOnDialogCamera;
  int firstPanelDepth;
  int firstDepth;
  bool secondOnDialogCamera;
  int secondPanelDepth;
  int secondDepth;
  const char* clicked;
};

class PointerOverlapTest : public PointerDispatchTest,
                           public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(PointerOverlapTest, TheClickGoesToTheTopmostButton) {
  const OverlapCase& c = GetParam();
  // This scene's camera lies in front of the one of ui_. It is built in every case, even where
  // neither button uses it.
  UiTestScene dialogs(engine_.Get(), "Dialog", 10);
  UiTestScene& firstScene = c.firstOnDialogCamera ? dialogs : ui_;
  UiTestScene& secondScene = c.secondOnDialogCamera ? dialogs : ui_;
  GameObject& firstPanel = AddPanel(firstScene, "FirstPanel", c.firstPanelDepth);
  AddButton(firstScene, "First", {0, 0}, &firstPanel, c.firstDepth);
  GameObject& secondPanel = AddPanel(secondScene, "SecondPanel", c.secondPanelDepth);
  // Second spans x from -50 to 150 and First from -100 to 100, so the tap at x 20 lies on both.
  AddButton(secondScene, "Second", {50, 0}, &secondPanel, c.secondDepth);

  TapAt(engine_.Get(), ScreenOf({20, 0}));

  EXPECT_THAT(recorder_.clicks, ElementsAre(c.clicked));
  // The direct query has to name the same button that got the click, so that looking up and
  // dispatching follow one order.
  EXPECT_EQ(
      PointerDispatch::TopmostTargetAt(engine_.Get(), ScreenOf({20, 0})).widget->Object().Name(),
      c.clicked);
}

// The rows set the rules against each other. Panel depth 1 with widget depth 0 beats 0 with 9, and
// the dialog camera wins with 0 and 0 even against 50 and 50. With equal depths the later button,
// Second, is on top.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOverlapTest,
    ::testing::Values(OverlapCase{"higherWidgetDepth", false, 0, 2, false, 0, 1, "First"},
                      OverlapCase{"panelDepthBeatsWidgetDepth", false, 1, 0, false, 0, 9, "First"},
                      OverlapCase{"laterMadeOnATie", false, 0, 3, false, 0, 3, "Second"},
                      OverlapCase{"cameraDepthBeatsPanelDepth", false, 50, 50, true, 0, 0,
                                  "Second"},
                      OverlapCase{"dialogCameraFirst", true, 0, 0, false, 9, 9, "First"}),
    test::CaseName());

// The coin is always made in ui_, so behindTheButtonsCamera moves the button, not the coin, to the
// dialog camera. The yield flag stands last and has a default, so rows that do not need it leave
// it out.
struct ColliderUnderButtonCase : test::Named {
  bool takesPointerFirst;
  bool behindTheButtonsCamera;
  std::vector<std::string> clicks;
  bool buttonsCameraYieldsToField = false;
};

class ColliderUnderButtonTest : public PointerDispatchTest,
                                public ::testing::WithParamInterface<ColliderUnderButtonCase> {};

// A game object with a collider (a coin) lies where a button of a camera shows.
TEST_P(ColliderUnderButtonTest,
       OnlyAColliderThatTakesThePointerFirstOnTheSameOrAYieldingCameraKeepsIt) {
  const ColliderUnderButtonCase& c = GetParam();
  UiTestScene dialogs(engine_.Get(), "Dialog", 10);
  dialogs.GetCamera().yieldsToField = c.buttonsCameraYieldsToField;
  UiTestScene& buttonScene = c.behindTheButtonsCamera ? dialogs : ui_;
  Button& play = AddButton(buttonScene, "Play", {0, 0});
  auto& coin = ui_.AddObject("Coin", {30, 0}).AddComponent<CircleCollider>();
  // Around x 30 this radius covers x from -6 to 66, so the press at x 20 is on the coin as well as
  // on the button.
  coin.radius = 36;
  coin.isTrigger = true;
  coin.takesPointerFirst = c.takesPointerFirst;
  IdleFrame(engine_.Get());  // the coin's body takes its place

  PressAt(engine_.Get(), ScreenOf({20, 0}));
  const bool pressed = play.IsPressed();
  ReleaseAt(engine_.Get(), ScreenOf({20, 0}));
  IdleFrame(engine_.Get());

  EXPECT_EQ(recorder_.clicks, c.clicks);
  EXPECT_EQ(pressed, !c.clicks.empty());
}

// The coin keeps the press if it takes the pointer first and the button's camera is either its own
// or one that yields. Yielding alone is not enough: in the last row an ordinary coin leaves the
// click to the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderUnderButtonTest,
    ::testing::Values(ColliderUnderButtonCase{"takesItFirst", true, false, {}},
                      ColliderUnderButtonCase{"ordinaryCollider", false, false, {"Play"}},
                      ColliderUnderButtonCase{"onACameraBehind", true, true, {"Play"}},
                      ColliderUnderButtonCase{"behindACameraThatYields", true, true, {}, true},
                      ColliderUnderButtonCase{
                          "ordinaryBehindACameraThatYields", false, true, {"Play"}, true}),
    test::CaseName());

// At x 150 the list's button reaches far enough (200) but its clip ends at 50, so Below gets the
// tap. At x 0 all three buttons overlap: Hidden would win with depth 7 if it could be hit, and the
// list with depth 6 comes next.
TEST_F(PointerDispatchTest, ButtonsThatAreHiddenOrClippedAwayAreNotHit) {
  AddButton(ui_, "Below", {0, 0}, nullptr, 0, {400, 80});
  GameObject& hidden = ui_.AddObject("HiddenDialog", {0, 0});
  hidden.AddComponent<Panel>().depth = 7;  // above the list: a hit would take the click
  AddButton(ui_, "Hidden", {0, 0}, &hidden);
  // The parent is switched off, not the button, so the hit test has to respect inactive ancestors.
  hidden.SetActive(false);
  GameObject& list = ui_.AddObject("List", {0, 0});
  auto& clip = list.AddComponent<Panel>();
  clip.depth = 6;
  clip.clipping = true;
  clip.clipSize = {100, 100};
  AddButton(ui_, "ScrolledAway", {0, 0}, &list, 0, {400, 80});

  TapAt(engine_.Get(), ScreenOf({150, 0}));  // on the list's button, outside its clip
  TapAt(engine_.Get(), ScreenOf({0, 0}));

  EXPECT_THAT(recorder_.clicks, ElementsAre("Below", "ScrolledAway"));
}

TEST_F(PointerDispatchTest, EmptyMessageSendsNothingButTheClickIsLogged) {
  const test::ScratchDir logs;
  ASSERT_TRUE(engine_->Events().Open(logs.Path() / "events.jsonl"));
  Button& silent = AddButton("Silent", {0, 0});
  // The target still points at the recorder, so the silence comes from the empty message alone.
  // Logging the click must not depend on a message being sent.
  silent.message.clear();

  TapAt(engine_.Get(), ScreenOf({0, 0}));

  EXPECT_THAT(recorder_.clicks, IsEmpty());
  EXPECT_THAT(test::ReadFile(logs.Path() / "events.jsonl"),
              ::testing::HasSubstr("\"button\": \"Silent\""));
}

TEST_F(PointerDispatchTest, WithoutATargetTheButtonsOwnObjectHearsTheClick) {
  Button& self = AddButton("Self", {0, 0});
  // AddButton set the recorder as target. Once that is cleared, the message has to go to the
  // button's own object, where the second recorder listens.
  self.target.Reset();
  auto& own = self.Object().AddComponent<ClickRecorder>();

  TapAt(engine_.Get(), ScreenOf({0, 0}));

  EXPECT_THAT(own.clicks, ElementsAre("Self"));
  EXPECT_THAT(recorder_.clicks, IsEmpty());
}

// Closes its dialog at once when clicked, as an exit button might.
class DestroyOnClick : public Component {
 protected:
  void Awake() override {
    // The parent is the dialog, so this call destroys the button and this very component while the
    // handler is still running. Nothing may use `this` after it.
    On("OnClick", [this](const Message&) { GetEngine().DestroyImmediate(Object().ParentRef()); });
  }
};

// Once the message is sent, the dispatch must not touch the button again. `close` dangles after
// the tap, so the result is looked up by name, and the extra frame would show a later step that
// still reaches for the button.
TEST_F(PointerDispatchTest, AHandlerMayDestroyTheButtonAtOnce) {
  GameObject& dialog = ui_.AddObject("Dialog", {0, 0});
  Button& close = AddButton(ui_, "Close", {0, 0}, &dialog);
  close.target.Reset();
  close.Object().AddComponent<DestroyOnClick>();

  TapAt(engine_.Get(), ScreenOf({0, 0}));
  IdleFrame(engine_.Get());

  EXPECT_FALSE(engine_->Find("Dialog"));
}

TEST_F(PointerDispatchTest, APressNeverReleasedIsDroppedByTheNextPress) {
  Button& lost = AddButton("Lost", {0, 0});
  AddButton("Next", {0, 200});

  PressAt(engine_.Get(), ScreenOf({0, 0}));
  // The new press lets go of Lost without a click and takes its place, so the following release
  // belongs to Next.
  PressAt(engine_.Get(), ScreenOf({0, 200}));  // the release went missing with the focus
  EXPECT_FALSE(lost.IsPressed());
  ReleaseAt(engine_.Get(), ScreenOf({0, 200}));

  EXPECT_THAT(recorder_.clicks, ElementsAre("Next"));
}

TEST_F(PointerDispatchTest, PressAndReleaseInOneFrameClicks) {
  AddButton("Quick", {0, 0});
  // Press and release arrive in the same frame, so the press must be handled first, or the release
  // would find no pressed button.
  test::PointerFrame(engine_.Get(), ScreenOf({0, 0}), false, true, true);
  EXPECT_THAT(recorder_.clicks, ElementsAre("Quick"));
}

}  // namespace
}  // namespace lanehold
