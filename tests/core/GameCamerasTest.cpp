#include "core/GameCameras.h"

#include <gtest/gtest.h>

#include "core/EffectController.h"
#include "core/Master.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"
#include "ui/screens/UIController.h"

namespace lanehold {
namespace {

void ExpectSamePixel(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// The shipped battle scene with a dialog open and an effect playing: every camera shows a
// world point at one pixel, which lets a coin move from the battle to the HUD in place and the
// touch router map one pointer through all of them.
TEST(GameCamerasTest, EveryCameraOfTheBattleShowsAWorldPointAtTheSamePixel) {
  test::TestEngine engine;
  engine.AddStartupObjects();
  engine->AddScene("Play");
  UIController::Dialog::root->SetActive(true);
  const Ref<GameObject> effect = Master::Effect->CreateEffect("Effect_Star", {}, 2);
  ASSERT_TRUE(effect);

  Camera* battle = GameCameras::Battle(engine.Get());
  const Camera* cardRow = GameCameras::CardRow(engine.Get());
  const Camera* screen = GameCameras::Screen(engine.Get());
  ASSERT_TRUE(battle && cardRow && screen && GameCameras::Dialog(engine.Get()) &&
              GameCameras::Background(engine.Get()));
  // The backdrop, the battlefield, the card row, the HUD, the dialogs and the effect.
  const auto cameras = CamerasByDepth(engine.Get());
  ASSERT_EQ(cameras.size(), 6u);
  for (const Vec2 world : {Vec2{0, 0}, Vec2{1.2f, -0.7f}, Vec2{-1.7f, 0.9f}}) {
    for (const Camera* other : cameras) {
      ExpectSamePixel(other->WorldToScreen(world), battle->WorldToScreen(world));
    }
  }
  // The cues over the top lane's units pass under the cards, and coins fly over them.
  EXPECT_LT(battle->depth, cardRow->depth);
  EXPECT_LT(cardRow->depth, screen->depth);
  // The battlefield still shows where it always did: its root 480 px left of and 120 px below
  // the middle of the screen.
  ExpectSamePixel(battle->WorldToScreen(engine->Find("Gameplay Root")->Position()), {160, 480});
}

}  // namespace
}  // namespace lanehold
