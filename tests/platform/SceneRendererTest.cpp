/*
 * Builds small scenes and checks the list of draw commands made from them: what is drawn, in which
 * order, and with which colours, clips and screen positions. Each test sets up objects through
 * scene helpers, calls Build() and reads the commands as images, texts or rectangles. Scene
 * positions have their origin at the screen centre with y upwards, while screen rectangles count
 * from the top left with y downwards. The expected numbers fit a screen of 1280 by 720 pixels.
 */
#include "platform/render/SceneRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/UiTestScene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScreenOf;
using test::TestEngine;
using test::UiTestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(const std::optional<ScreenRect>& actual, const ScreenRect& expected) {
  // Ends the helper before the empty optional could be dereferenced below.
  ASSERT_TRUE(actual.has_value());
  ExpectNear({actual->x, actual->y}, {expected.x, expected.y});
  ExpectNear({actual->width, actual->height}, {expected.width, expected.height});
}

// What each command draws: an image's path, a text, or "rect".
std::vector<std::string> Drawn(const RenderList& list) {
  std::vector<std::string> names;
  for (const auto& command : list.commands) {
    if (const auto* image = std::get_if<ImageDraw>(&command)) {
      names.push_back(image->image);
    } else if (const auto* text = std::get_if<TextDraw>(&command)) {
      names.push_back(text->text);
    } else {
      names.push_back("rect");
    }
  }
  return names;
}

class SceneRendererTest : public ::testing::Test {
 protected:
  RenderList Build() { return BuildRenderList(engine_.Get()); }

  // The object's name doubles as the end of its image path, which is how the tests recognise a
  // sprite in the drawn list.
  SpriteRenderer& AddSprite(UiTestScene& scene, const std::string& name, int sortingOrder,
                            GameObject* parent = nullptr) {
    auto& sprite = scene.AddObject(name, {0, 0}, parent).AddComponent<SpriteRenderer>();
    sprite.sprite = "Sprites/" + name;
    sprite.sortingOrder = sortingOrder;
    return sprite;
  }

  TestEngine engine_;
  // The base scene has depth 0, the reference for the depths of scenes added in the tests. It is
  // built on engine_ and must come after it.
  UiTestScene ui_{engine_.Get(), "UI", 0};
};

TEST_F(SceneRendererTest, CamerasDrawByDepthEachSpritesBeforeWidgetsOfItsLayers) {
  // Cameras are created in the depth order 0, 5, -3 but draw as -3, 0, 5, so creation order plays
  // no part. Within the UI scene the sprite comes before the widget, though the widget was made
  // first.
  UiTestScene world(engine_.Get(), "Gameplay", 5);
  UiTestScene back(engine_.Get(), "Back", -3);
  ui_.AddTexture("Hud", {0, 0}, {10, 10});
  AddSprite(ui_, "UiSprite", 0);
  AddSprite(world, "Zombie", 0);
  back.AddTexture("Sky", {0, 0}, {10, 10});
  // Set on the camera with the lowest depth, the one that draws first; the list takes its clear
  // colour from there.
  back.GetCamera().background = {0.2f, 0.3f, 0.4f, 1};

  const RenderList list = Build();

  EXPECT_THAT(Drawn(list),
              ElementsAre("Textures/Sky", "Sprites/UiSprite", "Textures/Hud", "Sprites/Zombie"));
  EXPECT_EQ(list.clearColor, (Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(SceneRendererTest, CameraDrawsEveryLayerItListsAndADisabledOneNothing) {
  UiTestScene dialogs(engine_.Get(), "Dialog", 10);
  ui_.AddTexture("Hud", {0, 0}, {10, 10});
  dialogs.AddTexture("Frame", {0, 0}, {10, 10});

  // Hud is now drawn twice, once by its own camera and once by this one. In the second pass it
  // precedes Frame although "Dialog" is listed first, so the order of layers does not decide the
  // drawing order.
  dialogs.GetCamera().layers = {"Dialog", "UI"};
  EXPECT_THAT(Drawn(Build()), ElementsAre("Textures/Hud", "Textures/Hud", "Textures/Frame"));

  dialogs.GetCamera().SetEnabled(false);
  EXPECT_THAT(Drawn(Build()), ElementsAre("Textures/Hud"));
  // With its camera disabled, no camera shows the Dialog layer and the lookup gives null.
  EXPECT_EQ(CameraShowing(engine_.Get(), dialogs.Root()), nullptr);
  dialogs.GetCamera().SetEnabled(true);
  // Both cameras show the UI layer now; the answer is the one with depth 10, drawn over the one
  // with depth 0.
  EXPECT_EQ(CameraShowing(engine_.Get(), ui_.Root()), &dialogs.GetCamera());
}

TEST_F(SceneRendererTest, SpritesSortBySortingOrderThenCreation) {
  AddSprite(ui_, "Two", 2);
  AddSprite(ui_, "OneFirst", 1);
  AddSprite(ui_, "Under", -5);
  // Ties with OneFirst at order 1 and was made after it, so it is drawn later.
  AddSprite(ui_, "OneSecond", 1);

  EXPECT_THAT(Drawn(Build()),
              ElementsAre("Sprites/Under", "Sprites/OneFirst", "Sprites/OneSecond", "Sprites/Two"));
}

TEST_F(SceneRendererTest, WidgetsSortByPanelDepthThenWidgetDepthThenCreation) {
  GameObject& top = ui_.AddObject("Top", {0, 0});
  top.AddComponent<Panel>().depth = 1;
  GameObject& bottom = ui_.AddObject("Bottom", {0, 0});
  bottom.AddComponent<Panel>().depth = 0;
  // The branches have no panel of their own, so their widgets sort under the panel of Bottom.
  GameObject& early = ui_.AddObject("EarlyBranch", {0, 0}, &bottom);
  GameObject& late = ui_.AddObject("LateBranch", {0, 0}, &bottom);
  // Panel depth is compared first: even at widget depth -9 this is drawn last, because its panel
  // has depth 1.
  ui_.AddTexture("TopLow", {0, 0}, {10, 10}, &top, -9);
  ui_.AddTexture("MadeFirst", {0, 0}, {10, 10}, &late, 5);  // later in the tree, made first
  ui_.AddTexture("MadeSecond", {0, 0}, {10, 10}, &early, 5);
  ui_.AddTexture("BottomLow", {0, 0}, {10, 10}, &bottom, 1);
  // Without a panel it sorts as if in one of depth 0, landing between widget depths 1 and 5 of
  // Bottom.
  ui_.AddTexture("NoPanel", {0, 0}, {10, 10}, nullptr, 3);

  EXPECT_THAT(Drawn(Build()),
              ElementsAre("Textures/BottomLow", "Textures/NoPanel", "Textures/MadeFirst",
                          "Textures/MadeSecond", "Textures/TopLow"));
}

TEST_F(SceneRendererTest, HiddenObjectsAndDisabledComponentsAreSkipped) {
  GameObject& hidden = ui_.AddObject("Hidden", {0, 0});
  ui_.AddTexture("UnderHidden", {0, 0}, {10, 10}, &hidden);
  AddSprite(ui_, "SpriteUnderHidden", 0, &hidden);
  auto& off = ui_.AddTexture("Off", {0, 0}, {10, 10});
  AddSprite(ui_, "OffSprite", 0).SetEnabled(false);
  ui_.AddTexture("Shown", {0, 0}, {10, 10});

  // Deactivating the parent hides the widget and the sprite beneath it, without touching their own
  // enabled state.
  hidden.SetActive(false);
  off.SetEnabled(false);

  EXPECT_THAT(Drawn(Build()), ElementsAre("Textures/Shown"));

  hidden.SetActive(true);
  // Reactivating the parent brings back its children only; Off and OffSprite were disabled
  // themselves and stay out.
  EXPECT_THAT(Drawn(Build()),
              ElementsAre("Sprites/SpriteUnderHidden", "Textures/UnderHidden", "Textures/Shown"));
}

TEST_F(SceneRendererTest, ColoursCarryTheAlphaOfThePanelsAbove) {
  GameObject& dialog = ui_.AddObject("Dialog", {0, 0});
  dialog.AddComponent<Panel>().alpha = 0.5f;
  GameObject& inner = ui_.AddObject("Inner", {0, 0}, &dialog);
  inner.AddComponent<Panel>().alpha = 0.5f;
  ui_.AddTexture("Icon", {0, 0}, {10, 10}, &inner).SetColor({1, 0.5f, 0, 0.8f});
  // Zero alpha yields no command at all, which is why one command is expected below.
  ui_.AddTexture("Invisible", {0, 0}, {10, 10}, &inner).SetColor({1, 1, 1, 0});

  const RenderList list = Build();

  ASSERT_EQ(list.commands.size(), 1u);
  const auto& image = std::get<ImageDraw>(list.commands[0]);
  // Both panels multiply in: 0.8 × 0.5 × 0.5 = 0.2. The other channels are left as they were, so
  // green stays 0.5.
  EXPECT_FLOAT_EQ(image.color.a, 0.2f);
  EXPECT_FLOAT_EQ(image.color.g, 0.5f);
}

TEST_F(SceneRendererTest, ClippingPanelsGiveTheirScreenRectangleIntersected) {
  GameObject& list = ui_.AddObject("List", {100, 0});
  auto& outer = list.AddComponent<Panel>();
  outer.clipping = true;
  outer.clipSize = {200, 100};
  outer.clipOffset = {50, 0};
  GameObject& nested = ui_.AddObject("Nested", {0, 0}, &list);
  auto& inner = nested.AddComponent<Panel>();
  inner.clipping = true;
  // Taller than the outer clip but half as wide, so each rectangle limits the other in one
  // direction.
  inner.clipSize = {100, 300};
  GameObject& plain = ui_.AddObject("Plain", {0, 0}, &list);
  // A panel that does not clip still passes on the clip of the panel above it.
  plain.AddComponent<Panel>();
  // Spans 865 to 915 on screen while the clip ends at 890. A widget partly outside is still drawn
  // and left to the clip.
  ui_.AddTexture("InOuter", {150, 0}, {50, 50}, &list);
  ui_.AddTexture("InBoth", {0, 0}, {50, 50}, &nested);
  ui_.AddTexture("UnderPlain", {150, 0}, {50, 50}, &plain);
  // Centred 700 px right of the middle, entirely past the clip, so it gets no command.
  ui_.AddTexture("FarAway", {600, 0}, {50, 50}, &list);
  ui_.AddTexture("Unclipped", {0, 0}, {50, 50});

  const RenderList drawn = Build();

  ASSERT_THAT(Drawn(drawn), ElementsAre("Textures/InOuter", "Textures/InBoth",
                                        "Textures/UnderPlain", "Textures/Unclipped"));
  // Centre 100 + 50 px right of the middle, 200 × 100 px.
  const ScreenRect outerRect{690, 310, 200, 100};
  ExpectNear(std::get<ImageDraw>(drawn.commands[0]).clip, outerRect);
  // The inner rectangle covers x 690 to 790 and y 210 to 510. Cut with the outer 690 to 890 and
  // 310 to 410, it leaves 100 × 100.
  ExpectNear(std::get<ImageDraw>(drawn.commands[1]).clip, {690, 310, 100, 100});
  ExpectNear(std::get<ImageDraw>(drawn.commands[2]).clip, outerRect);
  EXPECT_FALSE(std::get<ImageDraw>(drawn.commands[3]).clip.has_value());
}

TEST_F(SceneRendererTest, LabelCommandCarriesItsTextSettingsAndScalesWithTheObject) {
  GameObject& holder = ui_.AddObject("Title", {0, 100});
  auto& label = holder.AddComponent<Label>();
  label.text = "Wave 3";
  label.width = 200;
  label.height = 40;
  label.fontSize = 30;
  label.bold = true;
  label.wrap = true;
  label.align = TextAlign::Right;
  label.outlineWidth = 2;
  label.outlineColor = {0, 0, 0, 1};
  label.SetColor({1, 1, 0, 0.5f});
  holder.AddComponent<Label>();  // no text: draws nothing

  RenderList list = Build();
  ASSERT_EQ(list.commands.size(), 1u);
  const auto& text = std::get<TextDraw>(list.commands[0]);
  EXPECT_EQ(text.text, "Wave 3");
  // The box is centred on the object: 640 - 100 = 540 across, and 360 - 100 - 20 = 240 down.
  ExpectNear(text.box, {540, 240, 200, 40});
  EXPECT_EQ(text.fontSize, 30);
  EXPECT_TRUE(text.bold);
  EXPECT_TRUE(text.wrap);
  EXPECT_EQ(text.align, TextAlign::Right);
  EXPECT_EQ(text.color, (Color{1, 1, 0, 0.5f}));
  EXPECT_EQ(text.outlineWidth, 2);
  // The outline was given alpha 1 but fades with the label's own alpha of 0.5.
  EXPECT_FLOAT_EQ(text.outlineColor.a, 0.5f);

  holder.SetLocalScale({2, 2});
  list = Build();
  // Assigning the new list ends the life of the command `text` refers to, so it has to be fetched
  // again.
  const auto& scaled = std::get<TextDraw>(list.commands[0]);
  EXPECT_EQ(scaled.fontSize, 60);
  EXPECT_EQ(scaled.outlineWidth, 4);
  // The centre stays at (640, 260) while both sides double, which moves the corner from (540, 240)
  // to (440, 220).
  ExpectNear(scaled.box, {440, 220, 400, 80});
}

TEST_F(SceneRendererTest, TextureCommandCarriesFillSlicesAndCorners) {
  auto& bar = ui_.AddTexture("Bar", {-100, 50}, {200, 40});
  bar.pivot = Pivot::Left;
  bar.fillKind = FillKind::Radial360;
  bar.fillAmount = 1.5f;
  bar.fillInvert = true;
  bar.border = {4, 5, 6, 7};
  bar.flipX = true;
  auto& empty = ui_.AddTexture("Empty", {0, 0}, {10, 10});
  empty.fillKind = FillKind::Vertical;
  // A fill of zero shows nothing, so only Bar produces a command.
  empty.fillAmount = 0;

  RenderList list = Build();
  ASSERT_EQ(list.commands.size(), 1u);
  const auto& image = std::get<ImageDraw>(list.commands[0]);
  EXPECT_EQ(image.image, "Textures/Bar");
  EXPECT_EQ(image.fill.kind, FillKind::Radial360);
  EXPECT_FLOAT_EQ(image.fill.amount, 1);  // shown clamped
  EXPECT_TRUE(image.fill.invert);
  // The first and last numbers of the border are checked, which pins left and bottom to 4 and 7.
  EXPECT_FLOAT_EQ(image.slices.left, 4);
  EXPECT_FLOAT_EQ(image.slices.bottom, 7);
  EXPECT_TRUE(image.flipX);
  // With the pivot at the left, the bar runs from x -100 to 100 and, centred on y 50, from 30 to
  // 70. Corner 0 is the top left and corner 2 the bottom right.
  ExpectNear(image.corners[0], ScreenOf({-100, 70}));
  ExpectNear(image.corners[2], ScreenOf({100, 30}));

  // A widget without a texture is drawn as a plain rectangle in its colour, through another
  // command type.
  bar.texture.clear();
  bar.SetColor({0, 0, 0, 0.6f});
  list = Build();
  ASSERT_EQ(list.commands.size(), 1u);
  const auto& rect = std::get<RectDraw>(list.commands[0]);
  ExpectNear(rect.rect, {540, 290, 200, 40});
  EXPECT_FLOAT_EQ(rect.color.a, 0.6f);
}

TEST_F(SceneRendererTest, SpriteCommandFollowsItsObjectAndTint) {
  GameObject& holder = ui_.AddObject("Unit", {200, -100});
  holder.SetLocalScale({-1, 1});
  auto& sprite = holder.AddComponent<SpriteRenderer>();
  sprite.sprite = "Sprites/unit";
  sprite.size = {60, 90};
  sprite.pivot = Pivot::Bottom;
  // The flag is passed on as it is, separately from the mirroring that the negative scale applies
  // to the corners.
  sprite.flipX = true;
  sprite.SetColor({0.5f, 0.5f, 1, 1});
  holder.AddComponent<SpriteRenderer>().sprite = "";  // nothing to draw

  const RenderList list = Build();
  ASSERT_EQ(list.commands.size(), 1u);
  const auto& image = std::get<ImageDraw>(list.commands[0]);
  EXPECT_EQ(image.image, "Sprites/unit");
  EXPECT_TRUE(image.flipX);
  EXPECT_EQ(image.color, (Color{0.5f, 0.5f, 1, 1}));
  EXPECT_FALSE(image.clip.has_value());
  // Mirrored by the scale: the local left edge lands on the right.
  ExpectNear(image.corners[0], ScreenOf({230, -10}));
  // The sprite stands on its bottom pivot, so its local box is x -30 to 30 and y 0 to 90. The
  // local bottom right (30, 0), mirrored and moved by (200, -100), gives (170, -100).
  ExpectNear(image.corners[2], ScreenOf({170, -100}));
}

TEST_F(SceneRendererTest, EmptySceneClearsToBlackAndDrawsNothing) {
  // ui_ is the only scene here. Once its root is gone, the clear colour falls back to black.
  engine_->DestroyImmediate(ui_.Root().SelfRef());
  const RenderList list = Build();
  EXPECT_THAT(list.commands, IsEmpty());
  EXPECT_EQ(list.clearColor, Color::Black());
}

}  // namespace
}  // namespace lanehold
