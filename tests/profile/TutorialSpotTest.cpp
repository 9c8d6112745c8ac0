/*
 * Checks where a TutorialSpot puts its follower when the target is drawn by one camera and the
 * follower by another. SetUp builds both cameras, the overlay and the spot; the tests then add
 * targets on the battle layer and have the spot pick one by name or by mark. ExpectOnScreenOver
 * compares the two in screen coordinates, because equal world positions would not look equal
 * through cameras of different scale and place.
 */
#include "profile/TutorialSpot.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// A battle camera that shows the field at its own scale and place, and an overlay with its own
// camera: a step's hole must stand where the battle camera draws its target.
class TutorialSpotTest : public testing::Test {
 protected:
  void SetUp() override {
    GameObject& battleCamera = *engine_->CreateObject("Battle Camera");
    battleCamera.SetPosition({400, 50});
    battle_ = &battleCamera.AddComponent<Camera>();
    battle_->orthographicSize = 360;
    battle_->layers = {"Gameplay"};

    overlay_ = engine_->CreateObject("Overlay").Get();
    overlay_->SetLayer("Tutorial");
    Camera& own = engine_->CreateObject("Camera", overlay_)->AddComponent<Camera>();
    own.layers = {"Tutorial"};
    camera_ = &own;
    GameObject& step = *engine_->CreateObject("Step", overlay_);
    step.SetLayerOfTree("Tutorial");
    focus_ = engine_->CreateObject("Focus", &step).Get();
    focus_->SetLayer("Tutorial");
    spot_ = &step.AddComponent<TutorialSpot>();
    spot_->follower = focus_->SelfRef();
    // One frame takes the new objects through an engine update before a test uses the spot.
    engine_.Frames(1);
  }

  GameObject& AddPosition(const std::string& name, Vec2 at) {
    GameObject& position = *engine_->CreateObject(name);
    position.SetLayer("Gameplay");
    position.SetPosition(at);
    return position;
  }

  void ExpectOnScreenOver(const GameObject& target) {
    const Vec2 drawn = battle_->WorldToScreen(target.Position());
    const Vec2 focus = camera_->WorldToScreen(focus_->Position());
    EXPECT_NEAR(focus.x, drawn.x, 0.5f);
    EXPECT_NEAR(focus.y, drawn.y, 0.5f);
  }

  test::TestEngine engine_;
  Camera* battle_ = nullptr;
  Camera* camera_ = nullptr;
  GameObject* overlay_ = nullptr;
  GameObject* focus_ = nullptr;
  TutorialSpot* spot_ = nullptr;
};

TEST_F(TutorialSpotTest, TheHoleStandsWhereTheBattleCameraDrawsTheTarget) {
  const GameObject& named = AddPosition("Position_2", {250, -120});
  spot_->target = "Position_2";
  ASSERT_TRUE(spot_->Follow());
  ExpectOnScreenOver(named);
  // A spot that merely copied the target's world position into the follower would fail here.
  EXPECT_NE(focus_->Position(), named.Position()) << "the cameras differ in scale and place";
}

TEST_F(TutorialSpotTest, AMarkedObjectIsFollowedWhateverTheTargetNames) {
  AddPosition("Position_1", {100, 0});
  GameObject& marked = AddPosition("Position_3", {500, 80});
  spot_->target = "Position_1";
  spot_->Mark(marked);
  ExpectOnScreenOver(marked);
  // The object moves and a frame runs without a call to Follow, so the spot has to track the
  // marked object by itself rather than keep the place it had when marked.
  marked.SetPosition({-200, 30});
  engine_.Frames(1);
  ExpectOnScreenOver(marked);
}

}  // namespace
}  // namespace lanehold
