/*
 * Checks cameras, widgets and their components by setting up small scenes in a test engine and
 * comparing screen pixels, field values, log messages or thrown errors with numbers worked out by
 * hand. Scenes are built either in code, mostly through UiTestScene, or from template text that is
 * written as a resource, loaded into a blueprint and instantiated. Geometry checks then ask the
 * scene's camera for screen positions, while checks of timed behaviour first step the engine by a
 * known number of frames. The screen is 1280 by 720, with world y up and screen y down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/UiTestScene.h"
#include "platform/base/DataError.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TemplateLoader.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenScale.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScreenOf;
using test::TestEngine;
using test::UiTestScene;
using ::testing::HasSubstr;

// Serves for pixels, design units, scales and colour channels alike.
constexpr float kTolerance = 1e-3f;

// A failure here reports a line inside this helper, so callers that loop over cases add a
// SCOPED_TRACE to show which case failed.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << "y";
}

// --- Cameras -------------------------------------------------------------------------------

struct CameraCase : test::Named {
  // Half the world height that the camera shows: at size 1, one unit is 360 pixels, and at size 2
  // it is 180.
  float size;
  Vec2 cameraAt;
  Vec2 shake;
  Vec2 world;
  Vec2 screen;
};

class CameraMappingTest : public ::testing::TestWithParam<CameraCase> {};

// Checks both directions with the same pair of points, so WorldToScreen and ScreenToWorld have to
// stay exact inverses, shake and camera position included.
TEST_P(CameraMappingTest, MapsWorldToScreenAndBack) {
  const CameraCase& c = GetParam();
  TestEngine engine;
  auto object = engine->CreateObject("Camera");
  object->SetLocalPosition(c.cameraAt);
  auto& camera = object->AddComponent<Camera>();
  camera.orthographicSize = c.size;
  camera.shakeOffset = c.shake;

  ExpectNear(camera.WorldToScreen(c.world), c.screen);
  ExpectNear(camera.ScreenToWorld(c.screen), c.world);
}

// The screen point is (640 + dx * 360 / size, 360 - dy * 360 / size), where dx and dy run from the
// camera's position plus its shake to the world point. For the shake case dx is -0.1, which gives
// 640 - 36 = 604: the view moves right, so the world seems to move left.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMappingTest,
    ::testing::Values(CameraCase{"originIsTheMiddle", 1, {0, 0}, {0, 0}, {0, 0}, {640, 360}},
                      CameraCase{"oneUnitUpIsTheTopEdge", 1, {0, 0}, {0, 0}, {0, 1}, {640, 0}},
                      CameraCase{"yGoesDownOnScreen", 1, {0, 0}, {0, 0}, {1, -0.5f}, {1000, 540}},
                      CameraCase{"largerSizeShowsMore", 2, {0, 0}, {0, 0}, {0, 1}, {640, 180}},
                      CameraCase{"followsItsObject", 1, {1, 0.5f}, {0, 0}, {1, 0.5f}, {640, 360}},
                      CameraCase{"shakeMovesTheView", 1, {0, 0}, {0.1f, 0}, {0, 0}, {604, 360}}),
    test::CaseName());

// --- Geometry ------------------------------------------------------------------------------

class WidgetGeometryTest : public ::testing::Test {
 protected:
  // Keeps the order of WorldCorners, in which index 0 is the widget's own top left and index 2 its
  // bottom right. The order belongs to the widget, not to the screen, so on a turned widget index
  // 0 may lie elsewhere.
  std::array<Vec2, 4> ScreenCorners(const Widget& widget) const {
    auto corners = widget.WorldCorners();
    for (auto& corner : corners) corner = scene_.GetCamera().WorldToScreen(corner);
    return corners;
  }

  TestEngine engine_;
  // Declared after engine_ because it keeps a reference to that engine and creates its objects
  // there at once.
  UiTestScene scene_{engine_.Get()};
};

// Two opposite corners in screen pixels are enough to fix a rectangle that is not turned.
struct PivotCase {
  Pivot pivot;
  Vec2 topLeft;
  Vec2 bottomRight;
};

// The object at design (100, 0) shows at screen (740, 360). Center spreads the 100 by 50 box
// evenly around that point, TopLeft lets it grow right and down from there, and BottomRight makes
// it end there.
TEST_F(WidgetGeometryTest, PivotPlacesTheRectangleOnTheObject) {
  const PivotCase cases[] = {{Pivot::Center, {690, 335}, {790, 385}},
                             {Pivot::TopLeft, {740, 360}, {840, 410}},
                             {Pivot::BottomRight, {640, 310}, {740, 360}},
                             {Pivot::Left, {740, 335}, {840, 385}}};
  auto& widget = scene_.AddTexture("Box", {100, 0}, {100, 50});
  // One widget is used for the whole list, so its corners have to follow a pivot that is written
  // directly, without a frame or a call in between.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pivot));
    widget.pivot = c.pivot;
    const auto corners = ScreenCorners(widget);
    ExpectNear(corners[0], c.topLeft);
    ExpectNear(corners[2], c.bottomRight);
  }
}

TEST_F(WidgetGeometryTest, CornersFollowTheParentsRotationAndScale) {
  GameObject& turned = scene_.AddObject("Turned", {100, 0});
  // Positive angles turn anticlockwise with y up: (x, y) becomes (-y, x).
  turned.SetLocalRotation(90);
  turned.SetLocalScale({2, 2});
  auto& widget = scene_.AddTexture("Box", {0, 0}, {100, 50}, &turned);

  const auto corners = ScreenCorners(widget);

  // Local (-50, 25) doubles to (-100, 50), turns a quarter to (-50, -100), moves by 100 px.
  ExpectNear(corners[0], ScreenOf({50, -100}));
  // Local (50, -25) doubles to (100, -50), turns to (50, 100) and moves to (150, 100).
  ExpectNear(corners[2], ScreenOf({150, 100}));
  ExpectNear(scene_.GetCamera().WorldToScreen(widget.WorldCenter()), ScreenOf({100, 0}));
}

TEST_F(WidgetGeometryTest, HitTestUsesTheTurnedRectangle) {
  auto& widget = scene_.AddTexture("Diamond", {0, 0}, {100, 100});
  widget.Object().SetLocalRotation(45);
  const Camera& camera = scene_.GetCamera();

  EXPECT_TRUE(widget.ContainsScreenPoint(camera, ScreenOf({0, 0})));
  // This point lies outside the unturned box, which ends at 50, and the next one lies inside that
  // box but outside the diamond, since 45 + 45 is more than 70.7. A test against the unturned box,
  // or against the bounds of the turned one, would get one of them wrong.
  EXPECT_TRUE(widget.ContainsScreenPoint(camera, ScreenOf({65, 0})));  // the diamond reaches 70.7
  EXPECT_FALSE(widget.ContainsScreenPoint(camera, ScreenOf({45, 45})));
}

TEST_F(WidgetGeometryTest, ClippingPanelHidesWhatLiesOutsideItsRectangle) {
  GameObject& list = scene_.AddObject("List", {0, 0});
  auto& panel = list.AddComponent<Panel>();
  panel.clipping = true;
  // The clip area spans -100 to 100 on both axes while the widget reaches 200 to each side, so x =
  // 150 is on the widget but cut off.
  panel.clipSize = {200, 200};
  auto& widget = scene_.AddTexture("Wide", {0, 0}, {400, 100}, &list);
  const Camera& camera = scene_.GetCamera();

  EXPECT_TRUE(widget.ContainsScreenPoint(camera, ScreenOf({50, 0})));
  EXPECT_FALSE(widget.ContainsScreenPoint(camera, ScreenOf({150, 0})));

  // The offset moves the clip area to 0..200 in x and leaves the widget where it is: 150 comes
  // into view and -50 drops out.
  panel.clipOffset = {100, 0};
  EXPECT_TRUE(widget.ContainsScreenPoint(camera, ScreenOf({150, 0})));
  EXPECT_FALSE(widget.ContainsScreenPoint(camera, ScreenOf({-50, 0})));

  // The clip size and offset stay set but no longer count, so the widget's whole width can be hit
  // again.
  panel.clipping = false;
  EXPECT_TRUE(widget.ContainsScreenPoint(camera, ScreenOf({-150, 0})));
}

// Alphas multiply from the outermost panel inwards and then with the widget's own colour: 0.5 *
// 0.4 = 0.2 for the inner panel, and 0.2 * 0.5 = 0.1 for the widget on it.
TEST_F(WidgetGeometryTest, PanelAlphaMultipliesDownNestedPanels) {
  GameObject& outer = scene_.AddObject("Outer", {0, 0});
  outer.AddComponent<Panel>().alpha = 0.5f;
  GameObject& inner = scene_.AddObject("Inner", {0, 0}, &outer);
  auto& innerPanel = inner.AddComponent<Panel>();
  innerPanel.alpha = 0.4f;
  auto& deep = scene_.AddTexture("Deep", {0, 0}, {10, 10}, &inner);
  deep.SetColor({1, 0, 0, 0.5f});
  auto& onPanel = inner.AddComponent<TextureWidget>();
  auto& shallow = scene_.AddTexture("Shallow", {0, 0}, {10, 10}, &outer);
  auto& loose = scene_.AddTexture("Loose", {0, 0}, {10, 10});

  EXPECT_FLOAT_EQ(innerPanel.FinalAlpha(), 0.2f);
  EXPECT_EQ(deep.OwningPanel(), &innerPanel);
  EXPECT_FLOAT_EQ(deep.FinalColor().a, 0.1f);
  // A panel changes only the alpha; the red channel passes through as it was set.
  EXPECT_FLOAT_EQ(deep.FinalColor().r, 1);
  EXPECT_FLOAT_EQ(onPanel.FinalColor().a, 0.2f);  // a panel on the widget's own object counts
  EXPECT_FLOAT_EQ(shallow.FinalColor().a, 0.5f);
  // Without a panel above it, a widget keeps its own alpha.
  EXPECT_EQ(loose.OwningPanel(), nullptr);
  EXPECT_FLOAT_EQ(loose.FinalColor().a, 1);
}

// --- Template fields -----------------------------------------------------------------------

TEST(WidgetFieldsTest, TemplatesSetEveryWidgetField) {
  TestEngine engine;
  // Paths in the template are relative to the object that holds the component: the button's ".."
  // is the Screen object and the slider's "." is Meter itself. A new widget field needs an
  // attribute here and a check below.
  engine.WriteResource("Prefabs/Screen.prefab", R"(<Template>
  <Object name="Screen" layer="UI">
    <Component type="Camera" orthographicSize="2" depth="3" layers="UI, Gameplay" shakeOffset="0.5 0" background="#336699"/>
    <Component type="Panel" alpha="0.5" depth="7" clipping="true" clipCenter="1 2" clipSize="300 200" clipOffset="5 6"/>
    <Object name="Title">
      <Component type="Label" text="Hi" fontSize="40" bold="true" wrap="true" align="Left" outlineColor="#000000" outlineWidth="2"
                 width="300" height="80" pivot="TopLeft" depth="4" raycastTarget="true" color="#FF000080"/>
    </Object>
    <Object name="Bar">
      <Component type="TextureWidget" texture="Textures/bar" fillKind="Radial360" fillAmount="0.25" fillInvert="true" border="1 2 3 4" flipX="true"/>
      <Component type="Button" target=".." message="OnBar" normalTexture="n" pressedTexture="p" disabledTexture="d" isEnabled="false"/>
      <Component type="TweenColor" from="1 0 0 1" to="0 0 1 1" duration="2" delay="0.5" style="PingPong" ease="QuadOut" realTime="true"/>
    </Object>
    <Object name="Hero">
      <Component type="SpriteRenderer" sprite="Textures/hero" color="0.5 0.5 0.5 1" sortingOrder="3" flipX="true" size="20 30" pivot="Bottom"/>
      <Component type="TweenScale" from="1 1" to="2 3" style="Loop"/>
    </Object>
    <Object name="Meter">
      <Component type="TextureWidget" width="200" pivot="Left"/>
      <Component type="Slider" foreground="." value="0.25"/>
    </Object>
    <Object name="List">
      <Component type="Panel"/>
      <Component type="ScrollView" movement="Vertical" restrictWithinPanel="false" momentum="false" springStrength="20"/>
      <Component type="Grid" arrangement="Vertical" cellWidth="50" cellHeight="60" maxPerLine="3" hideInactive="false" pivot="Center" repositionNow="true"/>
    </Object>
  </Object>
</Template>)");
  // Loading and instantiating are separate steps: the first gives a blueprint, the second builds
  // objects and sets their fields. The assertion stops the test before an empty blueprint is
  // dereferenced.
  const auto blueprint = engine->Templates().LoadTemplate("Prefabs/Screen");
  ASSERT_TRUE(blueprint);
  const auto screen = engine->Instantiate(*blueprint);

  const auto& camera = *screen->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 2);
  EXPECT_EQ(camera.depth, 3);
  // The blank after the comma in the attribute is not part of the second layer's name.
  EXPECT_EQ(camera.layers, (std::vector<std::string>{"UI", "Gameplay"}));
  EXPECT_EQ(camera.shakeOffset, Vec2(0.5f, 0));
  // Colours are read as hex pairs scaled by 255: the blue pair 99 is 153, and 153 / 255 = 0.6.
  EXPECT_NEAR(camera.background.b, 0.6f, 1e-6f);

  const auto& panel = *screen->GetComponent<Panel>();
  EXPECT_FLOAT_EQ(panel.alpha, 0.5f);
  EXPECT_EQ(panel.depth, 7);
  EXPECT_TRUE(panel.clipping);
  EXPECT_EQ(panel.clipCenter, Vec2(1, 2));
  EXPECT_EQ(panel.clipSize, Vec2(300, 200));
  EXPECT_EQ(panel.clipOffset, Vec2(5, 6));

  const auto& label = *screen->FindChild("Title")->GetComponent<Label>();
  EXPECT_EQ(label.text, "Hi");
  EXPECT_EQ(label.fontSize, 40);
  EXPECT_TRUE(label.bold);
  EXPECT_TRUE(label.wrap);
  EXPECT_EQ(label.align, TextAlign::Left);
  EXPECT_EQ(label.outlineColor, Color::Black());
  EXPECT_EQ(label.outlineWidth, 2);
  EXPECT_FLOAT_EQ(label.width, 300);
  EXPECT_FLOAT_EQ(label.height, 80);
  EXPECT_EQ(label.pivot, Pivot::TopLeft);
  EXPECT_EQ(label.depth, 4);
  EXPECT_TRUE(label.raycastTarget);
  EXPECT_FLOAT_EQ(label.GetColor().r, 1);
  // The fourth pair of an eight-digit colour is its alpha; hex 80 is 128.
  EXPECT_NEAR(label.GetColor().a, 128.0f / 255.0f, 1e-6f);

  GameObject& bar = *screen->FindChild("Bar");
  const auto& texture = *bar.GetComponent<TextureWidget>();
  EXPECT_EQ(texture.fillKind, FillKind::Radial360);
  EXPECT_FLOAT_EQ(texture.fillAmount, 0.25f);
  EXPECT_TRUE(texture.fillInvert);
  // The four numbers are read in the order left, top, right, bottom.
  EXPECT_FLOAT_EQ(texture.border.left, 1);
  EXPECT_FLOAT_EQ(texture.border.top, 2);
  EXPECT_FLOAT_EQ(texture.border.right, 3);
  EXPECT_FLOAT_EQ(texture.border.bottom, 4);
  EXPECT_TRUE(texture.flipX);
  EXPECT_EQ(texture.texture, "d");  // the disabled button shows its disabled picture
  const auto& button = *bar.GetComponent<Button>();
  EXPECT_EQ(button.target.Get(), screen.Get());
  EXPECT_EQ(button.message, "OnBar");
  EXPECT_EQ(button.normalTexture, "n");
  EXPECT_EQ(button.pressedTexture, "p");
  EXPECT_EQ(button.disabledTexture, "d");
  EXPECT_FALSE(button.isEnabled);
  const auto& tint = *bar.GetComponent<TweenColor>();
  EXPECT_EQ(tint.from, (Color{1, 0, 0, 1}));
  EXPECT_EQ(tint.to, (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(tint.duration, 2);
  EXPECT_FLOAT_EQ(tint.delay, 0.5f);
  EXPECT_EQ(tint.style, TweenStyle::PingPong);
  EXPECT_EQ(tint.ease, Ease::QuadOut);
  EXPECT_TRUE(tint.realTime);

  GameObject& hero = *screen->FindChild("Hero");
  const auto& sprite = *hero.GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite.sprite, "Textures/hero");
  EXPECT_FLOAT_EQ(sprite.GetColor().g, 0.5f);
  EXPECT_EQ(sprite.sortingOrder, 3);
  EXPECT_TRUE(sprite.flipX);
  EXPECT_EQ(sprite.size, Vec2(20, 30));
  EXPECT_EQ(sprite.pivot, Pivot::Bottom);
  const auto& pulse = *hero.GetComponent<TweenScale>();
  EXPECT_EQ(pulse.to, Vec2(2, 3));
  EXPECT_EQ(pulse.style, TweenStyle::Loop);

  GameObject& meter = *screen->FindChild("Meter");
  EXPECT_FLOAT_EQ(meter.GetComponent<Slider>()->value, 0.25f);
  // The slider has already cut the width to 0.25 * 200 = 50, although no frame has run since the
  // template was instantiated.
  EXPECT_FLOAT_EQ(meter.GetComponent<TextureWidget>()->width, 50);  // shown when it woke

  GameObject& list = *screen->FindChild("List");
  const auto& scroll = *list.GetComponent<ScrollView>();
  EXPECT_EQ(scroll.movement, ScrollMovement::Vertical);
  EXPECT_FALSE(scroll.restrictWithinPanel);
  EXPECT_FALSE(scroll.momentum);
  EXPECT_FLOAT_EQ(scroll.springStrength, 20);
  const auto& grid = *list.GetComponent<Grid>();
  EXPECT_EQ(grid.arrangement, GridArrangement::Vertical);
  EXPECT_FLOAT_EQ(grid.cellWidth, 50);
  EXPECT_FLOAT_EQ(grid.cellHeight, 60);
  EXPECT_EQ(grid.maxPerLine, 3);
  EXPECT_FALSE(grid.hideInactive);
  EXPECT_EQ(grid.pivot, Pivot::Center);
  // The flag is still set because no frame has run yet; the grid clears it when it lays out during
  // a frame.
  EXPECT_TRUE(grid.repositionNow);
}

struct FieldErrorCase : test::Named {
  const char* component;  // a <Component> element with one bad field
  const char* field;
  const char* expected;  // part of the message that says what would fit
};

class WidgetFieldErrorTest : public ::testing::TestWithParam<FieldErrorCase> {};

// A bad value has to fail with a message that lets the author of a template mend it without
// reading the code: the file and line, the field, and the values or form it accepts.
TEST_P(WidgetFieldErrorTest, NamesTheFileTheFieldAndWhatFits) {
  const FieldErrorCase& c = GetParam();
  TestEngine engine;
  // The line breaks put the component on the third line of the file, which is the line number the
  // message is checked for.
  engine.WriteResource("Prefabs/Bad.prefab",
                       std::string("<Template>\n  <Object name=\"Bad\">\n    ") + c.component +
                           "\n  </Object>\n</Template>\n");
  const auto blueprint = engine->Templates().LoadTemplate("Prefabs/Bad");
  // The blueprint loads even with the bad value in it. Field values are checked on instantiation,
  // so that is where the error is expected.
  ASSERT_TRUE(blueprint);
  try {
    engine->Instantiate(*blueprint);
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Bad.prefab:3"));
    EXPECT_THAT(error.what(), HasSubstr(std::string("field ") + c.field));
    EXPECT_THAT(error.what(), HasSubstr(c.expected));
  }
  // A failed instantiation must not leave a half-built object among the engine's roots.
  EXPECT_TRUE(engine->Roots().empty());
}

// For a field with fixed names the expected text lists the accepted names; for the others it is a
// word or phrase about the form. The border field is broken in two ways, once by a missing number
// and once by a negative one, and each has its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetFieldErrorTest,
    ::testing::Values(
        FieldErrorCase{
            "pivot", R"(<Component type="TextureWidget" pivot="Middle"/>)", "pivot",
            "TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight"},
        FieldErrorCase{"fillKind", R"(<Component type="TextureWidget" fillKind="Radial"/>)",
                       "fillKind", "None, Horizontal, Vertical, Radial360"},
        FieldErrorCase{"borderOfThree", R"(<Component type="TextureWidget" border="1 2 3"/>)",
                       "border", "left top right bottom"},
        FieldErrorCase{"negativeBorder", R"(<Component type="TextureWidget" border="1 -2 3 4"/>)",
                       "border", "at least 0"},
        FieldErrorCase{"align", R"(<Component type="Label" align="Justify"/>)", "align",
                       "Left, Center, Right"},
        FieldErrorCase{"color", R"(<Component type="Label" color="red"/>)", "color", "colour"},
        FieldErrorCase{"style", R"(<Component type="TweenScale" style="Bounce"/>)", "style",
                       "Once, Loop, PingPong"},
        FieldErrorCase{"ease", R"(<Component type="TweenColor" ease="Elastic"/>)", "ease",
                       "QuadOut"},
        FieldErrorCase{"movement", R"(<Component type="ScrollView" movement="Diagonal"/>)",
                       "movement", "Horizontal, Vertical"},
        FieldErrorCase{"arrangement", R"(<Component type="Grid" arrangement="Table"/>)",
                       "arrangement", "Horizontal, Vertical"},
        FieldErrorCase{"foreground", R"(<Component type="Slider" foreground="Missing"/>)",
                       "foreground", "path"}),
    test::CaseName());

// A size of 0 parses as a number, so it is not a field error: it is logged and replaced by 1, and
// the object is still created. Pixels per unit come from dividing by the size, which 0 would not
// allow.
TEST(WidgetFieldsTest, CameraOfNoSizeFallsBackToOneWithAnError) {
  TestEngine engine;
  engine.WriteResource(
      "Prefabs/Flat.prefab",
      R"(<Template><Object name="Flat"><Component type="Camera" orthographicSize="0"/></Object></Template>)");
  // The capture has to exist before the template is instantiated, because the message is logged
  // during that call.
  test::LogCapture log;
  const auto camera = engine->Instantiate(*engine->Templates().LoadTemplate("Prefabs/Flat"));

  EXPECT_FLOAT_EQ(camera->GetComponent<Camera>()->orthographicSize, 1);
  EXPECT_TRUE(log.Contains("camera \"Flat\": expected an orthographicSize above 0"));
}

// --- Grid ----------------------------------------------------------------------------------

struct GridCase : test::Named {
  GridArrangement arrangement;
  // Cells in a row for Horizontal or in a column for Vertical before the next line starts; 0 sets
  // no limit.
  int maxPerLine;
  Pivot pivot;
  int children;
  int hiddenChild;              // -1: none
  std::vector<Vec2> positions;  // of the shown children, in child order
};

class GridLayoutTest : public ::testing::TestWithParam<GridCase> {};

// Calls Reposition directly, without running a frame, so the cell arithmetic is checked apart from
// the moments at which a grid lays itself out.
TEST_P(GridLayoutTest, PlacesShownChildrenInCells) {
  const GridCase& c = GetParam();
  TestEngine engine;
  UiTestScene scene(engine.Get());
  GameObject& holder = scene.AddObject("Grid", {0, 0});
  auto& grid = holder.AddComponent<Grid>();
  grid.arrangement = c.arrangement;
  grid.maxPerLine = c.maxPerLine;
  grid.pivot = c.pivot;
  grid.cellWidth = 100;
  grid.cellHeight = 50;
  std::vector<GameObject*> shown;
  for (int i = 0; i < c.children; ++i) {
    // The children start far from any cell, so one that the grid leaves out or places wrongly
    // shows up in the comparison.
    GameObject& child = scene.AddObject("Cell" + std::to_string(i), {999, 999}, &holder);
    if (i == c.hiddenChild) {
      child.SetActive(false);
    } else {
      shown.push_back(&child);
    }
  }

  grid.Reposition();

  // Stops here when the counts differ, since the loop below indexes both lists together.
  ASSERT_EQ(shown.size(), c.positions.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(shown[i]->Name());
    ExpectNear(shown[i]->LocalPosition(), c.positions[i]);
  }
  // A hidden child is not moved at all, not even to a cell that it would share with another.
  if (c.hiddenChild >= 0) ExpectNear(holder.Child(c.hiddenChild)->LocalPosition(), {999, 999});
}

// Cells are 100 by 50 and lines grow downwards. In rowsFirst, child 3 of a three-wide grid opens
// the second row at (0, -50); in columnsFirst, child 4 opens the third column at (200, 0). For
// centredBlock the cell positions span 100 by 50, so the block moves by (-50, 25) to put its
// middle on the object. With child 1 hidden, the three others close up to 0, 100 and 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayoutTest,
    ::testing::Values(GridCase{"rowsFirst",
                               GridArrangement::Horizontal,
                               3,
                               Pivot::TopLeft,
                               5,
                               -1,
                               {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}}},
                      GridCase{"columnsFirst",
                               GridArrangement::Vertical,
                               2,
                               Pivot::TopLeft,
                               5,
                               -1,
                               {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
                      GridCase{"oneLineWithoutLimit",
                               GridArrangement::Horizontal,
                               0,
                               Pivot::TopLeft,
                               3,
                               -1,
                               {{0, 0}, {100, 0}, {200, 0}}},
                      GridCase{"centredBlock",
                               GridArrangement::Horizontal,
                               2,
                               Pivot::Center,
                               4,
                               -1,
                               {{-50, 25}, {50, 25}, {-50, -25}, {50, -25}}},
                      GridCase{"hiddenChildTakesNoCell",
                               GridArrangement::Horizontal,
                               0,
                               Pivot::TopLeft,
                               4,
                               1,
                               {{0, 0}, {100, 0}, {200, 0}}}),
    test::CaseName());

TEST(GridTest, LaysOutOnItsFirstFrameAndWhenAskedAfterUpdates) {
  TestEngine engine;
  UiTestScene scene(engine.Get());
  GameObject& holder = scene.AddObject("Grid", {0, 0});
  auto& grid = holder.AddComponent<Grid>();
  grid.cellWidth = 80;
  scene.AddObject("A", {5, 5}, &holder);
  GameObject& b = scene.AddObject("B", {5, 5}, &holder);

  // The first frame lays the grid out unasked: B is the second child, so it lands one cell width
  // along.
  engine.Frames(1);
  ExpectNear(b.LocalPosition(), {80, 0});

  // A child added later does not trigger a layout, so C stays where it was put until the flag asks
  // for one.
  GameObject& c = scene.AddObject("C", {5, 5}, &holder);
  engine.Frames(1);
  ExpectNear(c.LocalPosition(), {5, 5});

  grid.repositionNow = true;
  engine.Frames(1);
  ExpectNear(c.LocalPosition(), {160, 0});
  // The grid resets the flag, so one request gives one layout. Code that adds children has to set
  // it again.
  EXPECT_FALSE(grid.repositionNow);
}

// --- Slider --------------------------------------------------------------------------------

TEST(SliderTest, ValueDrivesTheFillOfAFilledPicture) {
  TestEngine engine;
  // A picture with a fill kind shows the value through fillAmount, and its width must stay as it
  // is.
  engine.WriteResource("Prefabs/Meter.prefab", R"(<Template><Object name="Meter">
    <Component type="TextureWidget" width="200" fillKind="Horizontal"/>
    <Component type="Slider" foreground="." value="1"/>
  </Object></Template>)");
  const auto meter = engine->Instantiate(*engine->Templates().LoadTemplate("Prefabs/Meter"));
  auto& slider = *meter->GetComponent<Slider>();
  const auto& bar = *meter->GetComponent<TextureWidget>();

  slider.SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.3f);
  EXPECT_FLOAT_EQ(bar.width, 200);

  // Values are clamped to 0..1, and the stored value is clamped too, not just what is shown.
  slider.SetValue(1.5f);
  EXPECT_FLOAT_EQ(slider.value, 1);
  EXPECT_FLOAT_EQ(bar.fillAmount, 1);
}

TEST(SliderTest, ValueDrivesTheWidthOfAPlainPictureAndFollowsDirectWrites) {
  TestEngine engine;
  engine.WriteResource("Prefabs/Meter.prefab", R"(<Template><Object name="Meter">
    <Component type="TextureWidget" width="200" pivot="Left"/>
    <Component type="Slider" foreground="." value="1"/>
  </Object></Template>)");
  const auto meter = engine->Instantiate(*engine->Templates().LoadTemplate("Prefabs/Meter"));
  auto& slider = *meter->GetComponent<Slider>();
  const auto& bar = *meter->GetComponent<TextureWidget>();
  EXPECT_FLOAT_EQ(bar.width, 200);

  slider.SetValue(0.25f);
  EXPECT_FLOAT_EQ(bar.width, 50);

  // A direct write bypasses SetValue, so nothing changes until the next frame, when the slider
  // notices the new value, clamps -2 to 0 and updates the picture.
  slider.value = -2;
  engine.Frames(1);
  EXPECT_FLOAT_EQ(slider.value, 0);
  EXPECT_FLOAT_EQ(bar.width, 0);

  // Starting from a width of 0 is the point here: a slider that scaled the current width could not
  // grow again from nothing, while half of the first 200 is 100.
  slider.SetValue(0.5f);
  EXPECT_FLOAT_EQ(bar.width, 100);  // a fraction of the first width, not of the last one
}

TEST(SliderTest, WithoutForegroundReportsAndShowsNothing) {
  TestEngine engine;
  UiTestScene scene(engine.Get());
  test::LogCapture log;
  auto& slider = scene.AddObject("Loose", {0, 0}).AddComponent<Slider>();

  // Setting a value without a foreground must be harmless: the slider logs what it lacks, and the
  // frame after it runs as usual.
  slider.SetValue(0.5f);
  engine.Frames(1);

  EXPECT_TRUE(log.Contains("slider \"Loose\": expected a foreground texture widget"));
}

// --- Tween components ----------------------------------------------------------------------

class TweenComponentTest : public ::testing::Test {
 protected:
  // Frames of a tenth of a second each (the longest step the clock takes).
  void Tenths(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(0.1f);
  }

  TestEngine engine_;
  // Needs engine_ to be built first, so it must stay below it.
  UiTestScene scene_{engine_.Get()};
};

TEST_F(TweenComponentTest, ColourPingPongsBetweenFromAndTo) {
  auto& widget = scene_.AddTexture("Flash", {0, 0}, {10, 10});
  auto& tween = widget.Object().AddComponent<TweenColor>();
  tween.from = {1, 0, 0, 1};
  tween.to = {0, 0, 1, 1};
  tween.style = TweenStyle::PingPong;
  Tenths(1);  // the component's first frame starts the tween, which moves from the next one

  // The tween takes one second each way by default and moves evenly, so five steps bring red from
  // 1 to 0.5. After ten, blue is full; after fifteen, the colour is half way back; after twenty,
  // it is red again and still playing.
  Tenths(5);
  EXPECT_NEAR(widget.GetColor().r, 0.5f, kTolerance);
  Tenths(5);
  EXPECT_NEAR(widget.GetColor().b, 1, kTolerance);
  Tenths(5);
  EXPECT_NEAR(widget.GetColor().r, 0.5f, kTolerance);
  Tenths(5);
  EXPECT_NEAR(widget.GetColor().r, 1, kTolerance);
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenComponentTest, RealTimeScaleLoopRunsWhilePausedAndAGameTimeOneHolds) {
  GameObject& real = scene_.AddObject("Real", {0, 0});
  auto& realTween = real.AddComponent<TweenScale>();
  realTween.to = {2, 2};
  realTween.style = TweenStyle::Loop;
  realTween.realTime = true;
  GameObject& game = scene_.AddObject("Game", {0, 0});
  game.AddComponent<TweenScale>().to = {2, 2};
  // Time is stopped before the first frame, so both tweens also have to start while paused.
  engine_->GetClock().SetTimeScale(0);
  Tenths(1);  // the components' first frame starts the tweens

  // Seven steps of real time take the scale from 1 to 1.7; the paused tween stays at 1.
  Tenths(7);
  EXPECT_NEAR(real.LocalScale().x, 1.7f, kTolerance);
  EXPECT_NEAR(game.LocalScale().x, 1, kTolerance);
  // Twelve steps in total are 1.2 s, which is 0.2 s into the second round, hence 1.2. PingPong
  // would be at 1.8 here.
  Tenths(5);  // past the end it starts again from `from`
  EXPECT_NEAR(real.LocalScale().x, 1.2f, kTolerance);
}

TEST_F(TweenComponentTest, SwitchedOffItHoldsAndSwitchedOnItStartsOver) {
  GameObject& label = scene_.AddObject("Label", {0, 0});
  auto& tween = label.AddComponent<TweenScale>();
  tween.to = {3, 3};
  tween.style = TweenStyle::PingPong;
  Tenths(1);  // the component's first frame starts the tween
  Tenths(5);
  ASSERT_NEAR(label.LocalScale().x, 2, kTolerance);

  tween.SetEnabled(false);
  // The scale is reset by hand so that a write from the switched-off tween would show during the
  // next four frames.
  label.SetLocalScale({1, 1});
  Tenths(4);
  EXPECT_NEAR(label.LocalScale().x, 1, kTolerance);
  EXPECT_FALSE(tween.IsPlaying());

  tween.SetEnabled(true);
  // From 1 to 3, one step gives 1.2. A tween that carried on from where it stopped would be at 2.2
  // instead.
  Tenths(2);  // the frame that restarts it, then one step
  EXPECT_NEAR(label.LocalScale().x, 1.2f, kTolerance);
}

TEST_F(TweenComponentTest, OnceStopsAtToUntilPlayedAgain) {
  GameObject& pop = scene_.AddObject("Pop", {0, 0});
  auto& tween = pop.AddComponent<TweenScale>();
  tween.to = {2, 2};
  // One frame starts the tween, ten play it and one is left over to show that it stays at its end.
  Tenths(12);
  EXPECT_NEAR(pop.LocalScale().x, 2, kTolerance);
  EXPECT_FALSE(tween.IsPlaying());

  // Play puts the scale back to `from` at once, before any frame. The tween then moves in the very
  // next frame, so five steps reach 1.5, unlike the component's own start, which uses up a frame.
  tween.Play();
  EXPECT_NEAR(pop.LocalScale().x, 1, kTolerance);
  Tenths(5);
  EXPECT_NEAR(pop.LocalScale().x, 1.5f, kTolerance);
}

TEST_F(TweenComponentTest, ColourTweenWithoutATintedComponentReports) {
  test::LogCapture log;
  GameObject& bare = scene_.AddObject("Bare", {0, 0});
  bare.AddComponent<TweenColor>();
  // The missing sprite or widget is reported while frames run, not when the component is added, so
  // the other component may be added after the tween.
  Tenths(2);
  EXPECT_TRUE(log.Contains("colour tween on \"Bare\": expected a sprite or widget"));
}

TEST_F(TweenComponentTest, DestroyedWithItsObjectMidTween) {
  GameObject& doomed = scene_.AddObject("Doomed", {0, 0});
  // A looping tween never ends by itself, so a count of 0 at the end can come only from the
  // destruction of its object.
  doomed.AddComponent<TweenScale>().style = TweenStyle::Loop;
  Tenths(1);
  engine_->Destroy(doomed.SelfRef());
  Tenths(3);
  EXPECT_EQ(engine_->Tweens().Count(), 0u);
}

}  // namespace
}  // namespace lanehold
