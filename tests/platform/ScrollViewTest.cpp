/*
 * Feeds pointer presses, moves and releases to a scroll view one frame at a time and checks where
 * its list ends up. The view scrolls by moving the list object and shifting the panel's clip
 * offset by the opposite amount, so the clip window stays put on screen while the content slides
 * under it. Tests therefore check both values together. They cover dragging, resistance at the
 * edges, gliding after release, springs, short content, and the handover between scrolling and a
 * button's click.
 */
#include "platform/widgets/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/UiTestScene.h"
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
using test::TestEngine;
using test::UiTestScene;

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << "y";
}

// Counts the clicks its object's button sends.
class ClickCounter : public Component {
 public:
  int clicks = 0;

 protected:
  void Awake() override {
    // Must match the message the test gives its button; the count stays at zero otherwise.
    On("OnClick", [this](const Message&) { ++clicks; });
  }
};

// A list 400 × 200 px wide at the middle of the screen, scrolling five items of 200 × 100 px
// laid side by side from its left edge: the content spans x -200..800 and may sit anywhere
// from x 0 (first item at the left edge) to x -600 (last item at the right edge).
class ScrollViewTest : public ::testing::Test {
 protected:
  // The list is a reference into the scene, so the engine and scene are declared before it. The
  // panel goes on before the scroll view, which expects one on the same object.
  ScrollViewTest() : list_(ui_.AddObject("List", {0, 0})) {
    panel_ = &list_.AddComponent<Panel>();
    panel_->clipping = true;
    panel_->clipSize = {400, 200};
    scroll_ = &list_.AddComponent<ScrollView>();
  }

  // Item i is centred at x -100 + 200 * i: Item0 covers -200..0 and Item4 covers 600..800.
  void AddRow(int count) {
    for (int i = 0; i < count; ++i) {
      ui_.AddTexture("Item" + std::to_string(i), {-100.0f + 200.0f * i, 0}, {200, 100}, &list_)
          .raycastTarget = true;
    }
  }

  // Presses at `from` and moves the held pointer in even steps of one frame each to `to`.
  void DragHeld(Vec2 from, Vec2 to, int steps) {
    // The press already covers the starting point, so the loop begins at 1 and its last step lands
    // exactly on the target. The pointer stays down, and a test that wants a release sends it
    // itself.
    PressAt(engine_.Get(), ScreenOf(from));
    for (int i = 1; i <= steps; ++i)
      HoldAt(engine_.Get(), ScreenOf(Vec2::Lerp(from, to, float(i) / float(steps))));
  }

  float X() const { return list_.LocalPosition().x; }

  TestEngine engine_;
  UiTestScene ui_{engine_.Get()};
  GameObject& list_;
  Panel* panel_ = nullptr;
  ScrollView* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndTheClipOffsetTogether) {
  AddRow(5);
  const auto clipBefore = panel_->ScreenClip(ui_.GetCamera());

  // The 30 px of vertical movement must be ignored, since the list scrolls sideways unless told
  // otherwise. Item1, centred at x 100, ends at the middle of the screen.
  DragHeld({0, 0}, {-100, 30}, 4);

  EXPECT_TRUE(scroll_->IsDragging());
  ExpectNear(list_.LocalPosition(), {-100, 0});
  ExpectNear(panel_->clipOffset, {100, 0});
  const auto clipAfter = panel_->ScreenClip(ui_.GetCamera());
  ASSERT_TRUE(clipBefore && clipAfter);
  EXPECT_NEAR(clipAfter->x, clipBefore->x, kTolerance);
  EXPECT_NEAR(clipAfter->width, clipBefore->width, kTolerance);
  const auto* second = list_.FindChild("Item1")->GetComponent<TextureWidget>();
  ExpectNear(ui_.GetCamera().WorldToScreen(second->WorldCenter()), ScreenOf({0, 0}));
}

TEST_F(ScrollViewTest, VerticalListIgnoresSidewaysMoves) {
  AddRow(1);
  scroll_->movement = ScrollMovement::Vertical;
  // One 100 px item is shorter than the 200 px view. With the restriction off, the list follows
  // the pointer by the full 60 px.
  scroll_->restrictWithinPanel = false;

  DragHeld({0, 0}, {80, 60}, 3);

  ExpectNear(list_.LocalPosition(), {0, 60});
  ExpectNear(panel_->clipOffset, {0, -60});
}

TEST_F(ScrollViewTest, DraggedPastTheEdgeItResistsThenSpringsBack) {
  AddRow(5);

  // Five steps of 20 px: the first counts in full and the other 80 px by half, so 20 + 40 = 60.
  DragHeld({0, 0}, {100, 0}, 5);
  // The first 20 px are inside; beyond the edge it follows at half speed.
  EXPECT_NEAR(X(), 60, kTolerance);

  ReleaseAt(engine_.Get(), ScreenOf({100, 0}));
  EXPECT_TRUE(scroll_->IsSpringing());
  engine_.Frames(90);

  EXPECT_FALSE(scroll_->IsSpringing());
  ExpectNear(list_.LocalPosition(), {0, 0});
  ExpectNear(panel_->clipOffset, {0, 0});
}

struct MomentumCase : test::Named {
  bool momentum;
  float lowest;  // the content ends between these x
  float highest;
};

class ScrollMomentumTest : public ScrollViewTest,
                           public ::testing::WithParamInterface<MomentumCase> {};

// The position is read after 120 frames and again ten frames later, so equality shows that the
// list really stopped instead of creeping. The clip offset must have followed the glide to the
// same place.
TEST_P(ScrollMomentumTest, ReleasedFlingGlidesOnAndComesToRest) {
  const MomentumCase& c = GetParam();
  AddRow(5);
  scroll_->momentum = c.momentum;

  DragHeld({0, 0}, {-100, 0}, 3);
  ReleaseAt(engine_.Get(), ScreenOf({-100, 0}));
  engine_.Frames(120);
  const float rested = X();
  engine_.Frames(10);

  EXPECT_GE(rested, c.lowest);
  EXPECT_LE(rested, c.highest);
  EXPECT_FLOAT_EQ(X(), rested);
  EXPECT_FLOAT_EQ(panel_->clipOffset.x, -rested);
}

// Gliding has to carry the list at least 50 px past the release at -100, but not beyond the last
// item at -600. Without momentum both bounds are -100, which demands that exact position.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollMomentumTest,
                         ::testing::Values(MomentumCase{"glides", true, -600, -150},
                                           MomentumCase{"stopsAtOnceWithoutMomentum", false, -100,
                                                        -100}),
                         test::CaseName());

TEST_F(ScrollViewTest, FlingPastTheEndSpringsBackToTheLastItem) {
  AddRow(5);
  // This leaves 50 px before the end at -600, so the 120 px drag overshoots it.
  scroll_->MoveRelative({-550, 0});

  DragHeld({0, 0}, {-120, 0}, 2);
  ReleaseAt(engine_.Get(), ScreenOf({-120, 0}));
  engine_.Frames(120);

  EXPECT_NEAR(X(), -600, kTolerance);
  EXPECT_NEAR(panel_->clipOffset.x, 600, kTolerance);
}

TEST_F(ScrollViewTest, SpringToReachesItsTargetInRealTimeWhilePaused) {
  AddRow(5);
  // At time scale 0 game time stands still, so a spring stepped by it would stay at its start.
  engine_->GetClock().SetTimeScale(0);

  scroll_->SpringTo({-300, 0});
  engine_.Frames(60);
  EXPECT_FALSE(scroll_->IsSpringing());
  ExpectNear(list_.LocalPosition(), {-300, 0});
  ExpectNear(panel_->clipOffset, {300, 0});

  scroll_->SpringTo({-500, 0}, 100);  // a strong spring, as the level map uses
  engine_.Frames(6);
  EXPECT_FALSE(scroll_->IsSpringing());
  EXPECT_NEAR(X(), -500, kTolerance);
}

TEST_F(ScrollViewTest, PressingTheListOrStopSpringEndsASpring) {
  AddRow(5);
  scroll_->SpringTo({-300, 0});
  // Two frames leave the spring partway, so a failure to stop shows up as further movement.
  engine_.Frames(2);
  const float stoppedAt = X();

  PressAt(engine_.Get(), ScreenOf({0, 0}));
  engine_.Frames(5);
  EXPECT_FALSE(scroll_->IsSpringing());
  EXPECT_FLOAT_EQ(X(), stoppedAt);

  // Ends the drag begun by the press, so that the second half tests StopSpring alone.
  scroll_->EndDrag();
  scroll_->SpringTo({-300, 0});
  scroll_->StopSpring();
  engine_.Frames(5);
  EXPECT_FLOAT_EQ(X(), stoppedAt);
}

struct ShortContentCase : test::Named {
  ScrollMovement movement;
  Vec2 settles;  // a 100 px item lines up with the view's left edge (-200) or top edge (100)
};

class ScrollShortContentTest : public ScrollViewTest,
                               public ::testing::WithParamInterface<ShortContentCase> {};

// The item is centred at 0 and covers -50..50. Its left edge moves from -50 to -200, a shift of
// -150; its top edge moves from 50 to 100, a shift of 50. The call returns true when it has
// something to correct, and false once the content is in place.
TEST_P(ScrollShortContentTest, ContentSmallerThanTheViewLinesUpWithItsStart) {
  const ShortContentCase& c = GetParam();
  scroll_->movement = c.movement;
  ui_.AddTexture("Only", {0, 0}, {100, 100}, &list_);

  EXPECT_TRUE(scroll_->RestrictWithinBounds());
  engine_.Frames(90);

  ExpectNear(list_.LocalPosition(), c.settles);
  EXPECT_FALSE(scroll_->RestrictWithinBounds());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollShortContentTest,
    ::testing::Values(ShortContentCase{"horizontal", ScrollMovement::Horizontal, {-150, 0}},
                      ShortContentCase{"vertical", ScrollMovement::Vertical, {0, 50}}),
    test::CaseName());

TEST_F(ScrollViewTest, DraggingAButtonInTheListScrollsInsteadOfClicking) {
  AddRow(5);
  GameObject& first = *list_.FindChild("Item0");
  auto& button = first.AddComponent<Button>();
  button.message = "OnClick";
  const auto& counter = first.AddComponent<ClickCounter>();

  DragHeld({-100, 0}, {-104, 0}, 1);  // a finger's wobble stays a tap
  ReleaseAt(engine_.Get(), ScreenOf({-104, 0}));
  EXPECT_EQ(counter.clicks, 1);

  // Read after the tap, so a shift from the wobble is not mistaken for the drag.
  const float before = X();
  // A 60 px drag passes from button to list while still held, so the button is no longer pressed
  // even before the release.
  DragHeld({-100, 0}, {-160, 0}, 3);
  EXPECT_FALSE(button.IsPressed());
  ReleaseAt(engine_.Get(), ScreenOf({-160, 0}));  // over the button, which moved along: no click
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_LT(X(), before);
}

TEST(ScrollViewWithoutPanelTest, ReportsAndStillScrolls) {
  TestEngine engine;
  UiTestScene ui(engine.Get());
  // Created before the scroll view so that the capture covers the report whenever it is made.
  test::LogCapture log;
  GameObject& list = ui.AddObject("Bare", {0, 0});
  auto& scroll = list.AddComponent<ScrollView>();
  ui.AddTexture("Item", {0, 0}, {200, 100}, &list).raycastTarget = true;

  PressAt(engine.Get(), ScreenOf({0, 0}));
  HoldAt(engine.Get(), ScreenOf({-50, 0}));
  ReleaseAt(engine.Get(), ScreenOf({-50, 0}));
  IdleFrame(engine.Get());

  EXPECT_TRUE(log.Contains("scroll view \"Bare\": expected a Panel on the same object"));
  // The limit is 1 px short of the 50 px drag. Content bounds come from the items and still exist;
  // the view area needs the panel and is empty.
  EXPECT_LT(list.LocalPosition().x, -49);
  EXPECT_FALSE(scroll.ContentBounds() == std::nullopt);
  EXPECT_FALSE(scroll.ViewArea().has_value());
}

}  // namespace
}  // namespace lanehold
