/*
 * Drives a TouchController with simulated pointer frames and checks which objects hear a touch, in
 * what order, and what hides them. Recorder components on the targets write messages and
 * registered actions into one shared log, so the order between objects shows as well. The fixture
 * holds a battle scene and a HUD scene, each with its own camera, and the router lists what lies
 * under the pointer through them. Messages go to the objects under the pointer, while registered
 * actions run wherever it is. Targets must be in place before the pointer frame that should reach
 * them.
 */
#include "core/TouchController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Master.h"
#include "platform/UiTestScene.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::HoldAt;
using test::PointerFrame;
using test::PressAt;
using test::ReleaseAt;
using test::ScreenOf;
using test::UiTestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "Name:Message" for each touch message its object hears, and "Name held", "Name
// pressed", "Name released" for each of its actions the router runs.
class TouchRecorder : public Component {
 public:
  // Not owned. While it is null the recorder stays silent, so a recorder has to be given its log
  // before the first pointer frame.
  std::vector<std::string>* log = nullptr;

  void Held() { Note(" held"); }
  void Pressed() { Note(" pressed"); }
  void Released() { Note(" released"); }

 protected:
  // Subscribes to the three messages by the router's own constants, so a renamed message cannot
  // leave the recorder listening for an old name. The handler captures the message pointer by
  // value, as the loop variable is gone when it runs.
  void Awake() override {
    for (const char* message : {TouchController::kTouchingMessage, TouchController::kTouchInMessage,
                                TouchController::kTouchUpMessage}) {
      On(message, [this, message](const Message&) { Note(std::string(":") + message); });
    }
  }

 private:
  void Note(const std::string& what) {
    if (log) log->push_back(Object().Name() + what);
  }
};

class TouchControllerTest : public testing::Test {
 protected:
  // The members are built before this body runs, so both scenes and their cameras already exist
  // when the router is created.
  TouchControllerTest() {
    engine_->CreateObject("Hub")->AddComponent<Master>();
    router_ = &engine_->CreateObject("Touch")->AddComponent<TouchController>();
  }

  // An object of `size` design pixels centred on `position` of the scene, with a collider
  // that covers it and a recorder.
  TouchRecorder& AddTarget(UiTestScene& scene, const std::string& name, Vec2 position,
                           Vec2 size = {100, 100}) {
    GameObject& object = scene.AddObject(name, position);
    object.AddComponent<BoxCollider>().size = size;
    auto& recorder = object.AddComponent<TouchRecorder>();
    recorder.log = &log_;
    return recorder;
  }

  // Names of the objects the router last found under the pointer, in its own order. The list holds
  // references that can go empty, so a destroyed object shows as "<gone>" instead of being
  // dereferenced.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& object : router_->listGameObjectsAtMousePosition) {
      names.push_back(object ? object->Name() : "<gone>");
    }
    return names;
  }

  // Press and release come as two separate steps, so a target hears OnTouching and OnTouchIn from
  // the first and OnTouchUp from the second.
  void TapAt(Vec2 screen) {
    PressAt(engine_.Get(), screen);
    ReleaseAt(engine_.Get(), screen);
  }

  // Declared before the engine and so destroyed after it: the recorders' pointers to this log stay
  // valid while the engine is torn down. The scenes come after the engine because their
  // initialisers use it.
  std::vector<std::string> log_;
  test::TestEngine engine_;
  TouchController* router_ = nullptr;
  UiTestScene battle_{engine_.Get(), "Gameplay", 5};
  UiTestScene hud_{engine_.Get(), "UI", 10};
};

TEST_F(TouchControllerTest, TapWithinOneFrameSendsTouchingTouchInTouchUpEachBeforeItsActions) {
  auto& card = AddTarget(battle_, "Card", {0, 0});
  router_->AddTouchEvent(TouchController::TouchType::Touching, {card, &TouchRecorder::Held});
  router_->AddTouchEvent(TouchController::TouchType::TouchIn, {card, &TouchRecorder::Pressed});
  router_->AddTouchEvent(TouchController::TouchType::TouchUp, {card, &TouchRecorder::Released});

  // A single frame carries the whole tap. Each kind sends its message to the object first and then
  // runs the actions registered for that kind, before the next kind starts.
  PointerFrame(engine_.Get(), ScreenOf({0, 0}), false, true, true);

  EXPECT_THAT(log_, ElementsAre("Card:OnTouching", "Card held", "Card:OnTouchIn", "Card pressed",
                                "Card:OnTouchUp", "Card released"));
  EXPECT_THAT(Names(), ElementsAre("Card"));
}

TEST_F(TouchControllerTest, HoldingSendsTouchingEveryFrameAndTheReleaseOnlyTouchUp) {
  AddTarget(battle_, "Unit", {0, 0});
  PressAt(engine_.Get(), ScreenOf({0, 0}));
  EXPECT_TRUE(router_->isTouching);
  HoldAt(engine_.Get(), ScreenOf({10, 0}));
  EXPECT_TRUE(router_->isTouching);
  ReleaseAt(engine_.Get(), ScreenOf({10, 0}));
  EXPECT_FALSE(router_->isTouching);
  // The press frame gives both OnTouching and OnTouchIn, the hold frame only OnTouching, and the
  // release frame only OnTouchUp.
  EXPECT_THAT(
      log_, ElementsAre("Unit:OnTouching", "Unit:OnTouchIn", "Unit:OnTouching", "Unit:OnTouchUp"));
}

struct BlockCase : test::Named {
  // A name blocks when it contains "BlockTouch" with exactly this case: "Dialog_BlockTouchLayer"
  // does, "Blocktouch" does not.
  const char* blockerName;
  bool blockerShown;
  bool blockerInFront;  // on a dialog camera above the battle, not beside the card
  bool blocked;
};

class TouchBlockerTest : public TouchControllerTest,
                         public testing::WithParamInterface<BlockCase> {};

TEST_P(TouchBlockerTest, ABlockerSilencesAllButTheObjectsTaggedCanNotBeBlockTouch) {
  const BlockCase& c = GetParam();
  // The dialog's 50, against 5 for the battle, puts its camera in front. The scene is local to the
  // test, so it goes away before the fixture's engine does.
  UiTestScene dialog(engine_.Get(), "Dialog", 50);
  AddTarget(battle_, "Card", {0, 0});
  AddTarget(battle_, "Tutorial", {0, 0}).Object().SetTag(TouchController::kUnblockableTag);
  // At 1400 by 800 the blocker covers both targets, so the outcome depends on its name, its
  // visibility and the tag, not on where the tap lands.
  auto& blocker =
      AddTarget(c.blockerInFront ? dialog : battle_, c.blockerName, {0, 0}, {1400, 800});
  blocker.Object().SetActive(c.blockerShown);

  TapAt(ScreenOf({0, 0}));

  const auto heard = [&](const std::string& name) {
    // Exactly one message counts as heard, so a message delivered twice would fail the unblocked
    // rows too.
    return std::count(log_.begin(), log_.end(), name + ":OnTouchIn") == 1;
  };
  EXPECT_EQ(heard("Card"), !c.blocked);
  EXPECT_TRUE(heard("Tutorial"));
  // A blocker that takes effect is silenced along with the rest; it does not receive the touch it
  // stops.
  if (c.blocked) {
    EXPECT_FALSE(heard(c.blockerName));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TouchBlockerTest,
    testing::Values(BlockCase{"NoBlocker", "Panel", true, false, false},
                    BlockCase{"ExactName", "BlockTouch", true, false, true},
                    BlockCase{"NameContainsIt", "Dialog_BlockTouchLayer", true, false, true},
                    BlockCase{"OtherCase", "Blocktouch", true, false, false},
                    BlockCase{"HiddenBlocker", "BlockTouch", false, false, false},
                    BlockCase{"BlockerOnACameraInFront", "BlockTouch", true, true, true}),
    test::CaseName());

// The unit could be found four ways, by two colliders through two cameras, yet it must be listed
// once and hear one OnTouchIn. The other object lies at the same point on a layer that neither
// camera is set to draw.
TEST_F(TouchControllerTest, ListsAnObjectOnceAndOnlyThroughTheCamerasThatDrawItsLayer) {
  auto& unit = AddTarget(battle_, "Unit", {0, 0});
  unit.Object().AddComponent<CircleCollider>().radius = 40;
  // A second camera on the battle's layer sees the same object again.
  engine_->CreateObject("Second Camera", &battle_.Root())->AddComponent<Camera>().layers = {
      "Gameplay"};
  GameObject& unseen = battle_.AddObject("Unseen", {0, 0});
  unseen.SetLayer("Nowhere");
  unseen.AddComponent<BoxCollider>();

  TapAt(ScreenOf({0, 0}));

  EXPECT_THAT(Names(), ElementsAre("Unit"));
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Unit:OnTouchIn"), 1);
}

TEST_F(TouchControllerTest, ACoinTheHudDrawsHidesNothingBehindIt) {
  AddTarget(battle_, "BuildPosition", {-300, 0}, {64, 90});
  AddTarget(battle_, "Zombie", {300, 0});
  AddTarget(hud_, "CoinOnPosition", {-300, 0}, {40, 40});
  AddTarget(hud_, "CoinOnZombie", {300, 0}, {40, 40});

  // A card dropped over the coin: the position under it hears the release.
  PressAt(engine_.Get(), ScreenOf({0, -200}));
  ReleaseAt(engine_.Get(), ScreenOf({-300, 0}));
  // Battle objects come before HUD objects in the list, and the coin's collider does not stop the
  // search from reaching the battle.
  EXPECT_THAT(Names(), ElementsAre("BuildPosition", "CoinOnPosition"));
  EXPECT_THAT(log_, ElementsAre("BuildPosition:OnTouchUp", "CoinOnPosition:OnTouchUp"));

  log_.clear();
  TapAt(ScreenOf({300, 0}));
  EXPECT_THAT(Names(), ElementsAre("Zombie", "CoinOnZombie"));
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Zombie:OnTouchIn"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "CoinOnZombie:OnTouchIn"), 1);
}

TEST_F(TouchControllerTest, AHudButtonHidesTheBattleBehindItButNotWhatIsBeside) {
  AddTarget(battle_, "ZombieUnderButton", {0, 0});
  AddTarget(battle_, "Arrow", {0, 0}).Object().SetTag(TouchController::kUnblockableTag);
  AddTarget(hud_, "CoinUnderButton", {0, 0}, {40, 40});
  // Taking the pointer is what makes the button hide the battle behind it. The coin in the
  // button's own scene is still found, and so is the battle object with the unblockable tag.
  hud_.AddTexture("PauseButton", {0, 0}, {80, 80}).raycastTarget = true;
  // A picture that does not take the pointer hides nothing.
  hud_.AddTexture("GoldBar", {300, 0}, {200, 60});
  AddTarget(battle_, "ZombieUnderPicture", {300, 0});

  TapAt(ScreenOf({0, 0}));
  EXPECT_THAT(Names(), ElementsAre("Arrow", "CoinUnderButton"));
  TapAt(ScreenOf({300, 0}));
  EXPECT_THAT(Names(), ElementsAre("ZombieUnderPicture"));

  EXPECT_EQ(std::count(log_.begin(), log_.end(), "ZombieUnderButton:OnTouchIn"), 0);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Arrow:OnTouchIn"), 1);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "ZombieUnderPicture:OnTouchIn"), 1);
}

TEST_F(TouchControllerTest, ActionsRegisterOnceRunInOrderAndNeverOutliveTheirOwners) {
  auto& first = AddTarget(battle_, "First", {-300, 0});
  auto& second = AddTarget(battle_, "Second", {300, 0});
  using Type = TouchController::TouchType;
  router_->AddTouchEvent(Type::TouchUp, {first, &TouchRecorder::Released});
  router_->AddTouchEvent(Type::TouchUp, {second, &TouchRecorder::Released});
  router_->AddTouchEvent(Type::TouchUp, {first, &TouchRecorder::Released});
  router_->AddTouchEvent(Type::TouchUp, {first, &TouchRecorder::Pressed});
  // Four registrations leave three entries, because the same owner with the same method is kept
  // once and holds its first place. A different method of the same owner is an entry of its own.
  ASSERT_EQ(router_->TouchUpEvents.size(), 3u);

  // Released over nothing: actions run wherever the pointer is.
  TapAt(ScreenOf({0, 200}));
  EXPECT_THAT(log_, ElementsAre("First released", "Second released", "First pressed"));

  log_.clear();
  router_->RemoveTouchEvent(Type::TouchUp, {first, &TouchRecorder::Released});
  // The second owner is destroyed without being unregistered. Its action must not run, and its
  // entry must be gone by the time the tap is over, which leaves only "First pressed".
  engine_->DestroyImmediate(second.Object().SelfRef());
  TapAt(ScreenOf({0, 200}));
  EXPECT_THAT(log_, ElementsAre("First pressed"));
  EXPECT_EQ(router_->TouchUpEvents.size(), 1u);
}

TEST_F(TouchControllerTest, WithoutACameraNothingIsUnderThePointerYetActionsRun) {
  auto& unit = AddTarget(battle_, "Unit", {0, 0});
  // With both cameras off no object can be found, so the log lacks "Unit:OnTouchIn". The
  // registered action still runs, since it does not depend on a hit.
  battle_.GetCamera().SetEnabled(false);
  hud_.GetCamera().SetEnabled(false);
  router_->AddTouchEvent(TouchController::TouchType::TouchIn, {unit, &TouchRecorder::Pressed});

  TapAt(ScreenOf({0, 0}));

  EXPECT_THAT(Names(), IsEmpty());
  EXPECT_THAT(log_, ElementsAre("Unit pressed"));
}

// Notes the router's battle position each time the pointer is held.
class DragProbe : public Component {
 public:
  std::vector<Vec2> seen;
  // Reads the position while the router is still running its handlers, which is what exposes the
  // one-frame delay.
  void Held() { seen.push_back(Master::Touch->mousePositionGameplay); }
};

TEST_F(TouchControllerTest, PositionsAreTakenAfterTheHandlersSoTheyTrailADragByAFrame) {
  // The battle camera looks half a world unit right of the HUD's, so the two positions differ.
  battle_.Root().SetPosition({0.5f, 0});
  auto& probe = engine_->CreateObject("Probe")->AddComponent<DragProbe>();
  router_->AddTouchEvent(TouchController::TouchType::Touching, {probe, &DragProbe::Held});

  // The middle of the screen is the HUD camera's origin, so the HUD position is 0 and the battle
  // position 0.5.
  PressAt(engine_.Get(), {640, 360});
  EXPECT_FLOAT_EQ(router_->mousePositionGameplay.x, 0.5f);
  EXPECT_FLOAT_EQ(router_->mousePositionUI.x, 0);
  HoldAt(engine_.Get(), {820, 270});
  // The pointer moves 180 px right and 90 px up, which at 360 px a unit is (0.5, 0.25). The
  // handler in this second frame still sees the 0.5 left by the press; only afterwards does the
  // battle position become 0.5 + 0.5 = 1.0.
  ASSERT_EQ(probe.seen.size(), 2u);
  EXPECT_FLOAT_EQ(probe.seen[1].x, 0.5f);
  EXPECT_FLOAT_EQ(router_->mousePositionGameplay.x, 1.0f);
  EXPECT_FLOAT_EQ(router_->mousePositionGameplay.y, 0.25f);
  EXPECT_FLOAT_EQ(router_->mousePositionUI.x, 0.5f);
}

}  // namespace
}  // namespace lanehold
