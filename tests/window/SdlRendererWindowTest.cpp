// Draws hand-made render lists in a real window, with each renderer, and reads the pixels
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/base/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "support/TestSupport.h"
#include "window/WindowTestSupport.h"

namespace lanehold {
namespace {

using test::Image;
using test::Near;
using test::Rgb;

constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};
// The clear colour as the bytes read back: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153.
constexpr Rgb kBackgroundRgb{51, 102, 153};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// Pictures of the tests' own, each made to show one thing plainly.
constexpr const char* kWhiteSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
    R"(<rect width="64" height="64" fill="#ffffff"/></svg>)";
// 60 × 60: a red border 10 px wide around green.
constexpr const char* kFrame =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">)"
    R"(<rect width="60" height="60" fill="#ff0000"/><rect x="10" y="10" width="40" height="40" )"
    R"(fill="#00ff00"/></svg>)";
// Red on the left, blue on the right.
constexpr const char* kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">)"
    R"(<rect width="32" height="32" fill="#ff0000"/><rect x="32" width="32" height="32" )"
    R"(fill="#0000ff"/></svg>)";

// 100 × 100, clear but for a red square from (60, 20) to (80, 40).
constexpr const char* kSpeck =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="60" y="20" width="20" height="20" fill="#ff0000"/></svg>)";

// The extent of the pixels in a region that match a colour.
struct InkBox {
  // The edges start beyond any canvas coordinate on the wrong side, so the first matching pixel
  // replaces all four. Right and bottom are the last matching pixels themselves: a square 40
  // pixels wide from 220 ends at 259.
  int left = 1 << 20;
  int top = 1 << 20;
  int right = -1;
  int bottom = -1;
  int count = 0;

  bool Empty() const { return count == 0; }
  // Without ink the start values give a meaningless centre, so Empty is checked first where ink
  // might be missing.
  float CentreX() const { return static_cast<float>(left + right) / 2; }
  float CentreY() const { return static_cast<float>(top + bottom) / 2; }
};

// Scans the region pixel by pixel and widens the box around every match. The region's edges are
// cut to whole pixels, the right and bottom ones excluded, and the callers keep it inside the
// frame.
InkBox FindInk(const RgbaImage& frame, const ScreenRect& region, Rgb colour, int tolerance) {
  InkBox box;
  for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.height); ++y) {
    for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.width); ++x) {
      if (!Near(frame.At(x, y), colour, tolerance)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
      ++box.count;
    }
  }
  return box;
}

std::string NameOf(RendererKind kind) {
  return kind == RendererKind::Software ? "Software" : "Accelerated";
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup in the enum's namespace, which does not reach
// into an unnamed one. That is why the unnamed namespace is closed before it and opened again
// after.
void PrintTo(RendererKind kind, std::ostream* out) {
  *out << NameOf(kind);
}

namespace {

// Runs every test once per renderer kind against a real window. A test describes its picture as
// draw commands, Draw renders them over the background colour and reads the canvas back, and
// ExpectPixel or FindInk then judges the pixels. Colours are compared with a tolerance, since the
// two renderers may round and smooth differently.
class RendererTest : public testing::TestWithParam<RendererKind> {
 protected:
  void SetUp() override {
    engine_.WriteResource("Textures/Test/white.svg", kWhiteSquare);
    engine_.WriteResource("Textures/Test/frame.svg", kFrame);
    engine_.WriteResource("Textures/Test/halves.svg", kHalves);
    engine_.WriteResource("Textures/Test/speck.svg", kSpeck);
    WindowSettings settings;
    // Without vsync a draw need not wait for the display, which keeps the many frames of these
    // tests short.
    settings.vsync = false;
    settings.renderer = GetParam();
    window_ = std::make_unique<SdlWindow>(settings);
    if (GetParam() == RendererKind::Software) {
      // A fatal failure in SetUp skips the test body, so nothing is drawn if the software renderer
      // was not obtained.
      ASSERT_TRUE(window_->IsSoftware());
    }
    const BuildSettings& build = engine_->Settings();
    // The renderer is built on the window and the engine's resources, so both must exist before
    // it.
    renderer_ = std::make_unique<SdlRenderer>(*window_, engine_->Resources(),
                                              FontFiles{build.FontPath, build.FontBoldPath});
  }

  // One whole frame: clear, draw the commands in order, read back. Later commands cover earlier
  // ones.
  RgbaImage Draw(std::vector<DrawCommand> commands) {
    RenderList list;
    list.clearColor = kBackground;
    list.commands = std::move(commands);
    renderer_->Draw(list);
    std::string error;
    auto frame = renderer_->ReadFrame(&error);
    EXPECT_TRUE(frame) << error;
    // After a failed read the test has already failed. The blank canvas of full size keeps the
    // pixel lookups that follow within bounds.
    return frame ? *frame : RgbaImage::Blank(1280, 720);
  }

  static void ExpectPixel(const RgbaImage& frame, int x, int y, Rgb colour, int tolerance = 4) {
    EXPECT_TRUE(Near(frame.At(x, y), colour, tolerance))
        << "at (" << x << ", " << y << "): " << test::Describe(frame.At(x, y));
  }

  // Members are destroyed in reverse order, so the renderer goes before the window and the engine
  // whose resources it was given. Reordering these declarations would break that.
  test::TestEngine engine_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_P(RendererTest, ReadsBackTheWholeCanvas) {
  // With no commands only the clear colour is drawn, and the two opposite corners show that it
  // reaches the whole canvas.
  const RgbaImage frame = Draw({});
  EXPECT_EQ(frame.width, 1280);
  EXPECT_EQ(frame.height, 720);
  ExpectPixel(frame, 0, 0, kBackgroundRgb);
  ExpectPixel(frame, 1279, 719, kBackgroundRgb);
}

TEST_P(RendererTest, FillsRectanglesWithAlpha) {
  const RgbaImage frame = Draw({RectDraw{{10, 10, 100, 50}, {1, 0, 0, 1}, {}},
                                RectDraw{{60, 10, 100, 50}, {1, 1, 1, 0.5f}, {}}});
  ExpectPixel(frame, 30, 30, kRed);
  // Half white over red: red stays 255, while green and blue become 0.5 × 255, about 128.
  ExpectPixel(frame, 80, 30, {255, 128, 128});
  // The same white over the background gives the midpoints: (51 + 255) / 2 = 153, then 178.5 and
  // 204.
  ExpectPixel(frame, 130, 30, {153, 178, 204});
  ExpectPixel(frame, 130, 70, kBackgroundRgb);
}

TEST_P(RendererTest, DrawsAnSvgFromTheResources) {
  const RgbaImage frame = Draw({Image("Textures/UI/Icons/star", {100, 100, 256, 256})});
  // The gold star's middle, and the transparent corner of its square.
  const auto middle = frame.At(228, 240);
  // Loose bounds are enough to tell gold, strong in red and green and weak in blue, from the
  // bluish background.
  EXPECT_GT(middle[0], 200) << test::Describe(middle);
  EXPECT_GT(middle[1], 150) << test::Describe(middle);
  EXPECT_LT(middle[2], 150) << test::Describe(middle);
  ExpectPixel(frame, 104, 104, kBackgroundRgb);
}

TEST_P(RendererTest, TintsAndFadesImages) {
  const RgbaImage frame = Draw({Image("Textures/Test/white", {100, 100, 100, 100}, {0, 0, 1, 0.5f}),
                                Image("Textures/Test/white", {300, 100, 100, 100}, {1, 0, 0, 1})});
  // The tint turns white into pure blue, which is then mixed half and half with the background:
  // 25.5, 51 and (153 + 255) / 2 = 204.
  ExpectPixel(frame, 150, 150, {26, 51, 204});
  ExpectPixel(frame, 350, 150, kRed);
}

// A fill, with sample points that must show the picture and others that must show the background.
struct FillCase {
  const char* name;
  Fill fill;
  std::vector<Vec2> shown;  // inside the 200 × 100 image at (100, 100)
  std::vector<Vec2> hidden;
};

TEST_P(RendererTest, FillsShowThePartTheyAmountTo) {
  // The image covers x 100 to 300 and y 100 to 200. A horizontal half shows x up to 200, and an
  // inverted quarter shows x from 250. A vertical quarter rises from the bottom, so it begins at y
  // 175. Radial fills start at the top and run clockwise: a quarter is the upper right, and its
  // inverse the upper left.
  const std::vector<FillCase> cases{
      {"horizontal half",
       {FillKind::Horizontal, 0.5f, false},
       {{110, 150}, {190, 150}},
       {{210, 150}, {290, 150}}},
      {"horizontal from the right",
       {FillKind::Horizontal, 0.25f, true},
       {{260, 150}},
       {{240, 150}, {110, 150}}},
      {"vertical quarter",
       {FillKind::Vertical, 0.25f, false},
       {{200, 190}},
       {{200, 170}, {200, 110}}},
      {"radial quarter",
       {FillKind::Radial360, 0.25f, false},
       {{250, 120}, {290, 145}},
       {{150, 120}, {250, 180}, {150, 180}}},
      {"radial quarter inverted",
       {FillKind::Radial360, 0.25f, true},
       {{150, 120}},
       {{250, 120}, {150, 180}}},
      {"radial three quarters",
       {FillKind::Radial360, 0.75f, false},
       {{250, 120}, {250, 180}, {150, 180}},
       {{150, 120}}},
      {"radial nothing", {FillKind::Radial360, 0, false}, {}, {{250, 120}, {150, 180}}},
  };
  for (const FillCase& c : cases) {
    ImageDraw image = Image("Textures/Test/white", {100, 100, 200, 100});
    image.fill = c.fill;
    const RgbaImage frame = Draw({image});
    // The checks do not stop the loop, so one run reports every wrong point, each with its case's
    // name.
    for (const Vec2 point : c.shown) {
      EXPECT_TRUE(Near(frame.At(static_cast<int>(point.x), static_cast<int>(point.y)), kWhite))
          << c.name << ": shown at " << point.x << ", " << point.y;
    }
    for (const Vec2 point : c.hidden) {
      EXPECT_TRUE(
          Near(frame.At(static_cast<int>(point.x), static_cast<int>(point.y)), kBackgroundRgb))
          << c.name << ": hidden at " << point.x << ", " << point.y;
    }
  }
}

TEST_P(RendererTest, NineSliceKeepsItsBordersAtTheirDesignSize) {
  ImageDraw sliced = Image("Textures/Test/frame", {100, 100, 300, 120});
  // The borders stay 10 pixels wide at any size: on an image from x 100 to 400 they cover 100 to
  // 110 and 390 to 400, and only the part between is stretched. The samples lie a few pixels to
  // either side of those edges.
  sliced.slices = {10, 10, 10, 10};
  const RgbaImage frame = Draw({sliced, Image("Textures/Test/frame", {500, 100, 300, 120})});
  ExpectPixel(frame, 104, 160, kRed);
  ExpectPixel(frame, 115, 160, kGreen);
  ExpectPixel(frame, 385, 160, kGreen);
  ExpectPixel(frame, 395, 160, kRed);
  ExpectPixel(frame, 250, 104, kRed);
  ExpectPixel(frame, 250, 115, kGreen);
  ExpectPixel(frame, 250, 215, kRed);
  // Stretched whole, the same picture's border is five times as wide.
  ExpectPixel(frame, 540, 160, kRed);
}

TEST_P(RendererTest, MirrorsAndRotatesImages) {
  ImageDraw mirrored = Image("Textures/Test/halves", {100, 100, 200, 100});
  // The source is red on the left, so a mirrored copy shows blue there.
  mirrored.flipX = true;
  // A square turned an eighth of a turn: a diamond around (600, 300).
  ImageDraw turned = Image("Textures/Test/white", {});
  // The four corners place this image, so its rectangle is left empty.
  turned.corners = {Vec2{600, 200}, Vec2{700, 300}, Vec2{600, 400}, Vec2{500, 300}};
  const RgbaImage frame = Draw({mirrored, turned});
  ExpectPixel(frame, 120, 150, kBlue);
  ExpectPixel(frame, 280, 150, kRed);
  ExpectPixel(frame, 600, 300, kWhite);
  ExpectPixel(frame, 600, 215, kWhite);
  // This point is inside the diamond's bounding square but outside its slanted edge, so an
  // unrotated square would fail here.
  ExpectPixel(frame, 515, 215, kBackgroundRgb);
}

// Only the part of a picture that shows is kept as a texture; it is drawn where it lies in the
// picture, however the picture is drawn.
TEST_P(RendererTest, APictureMostlyClearShowsWhatItHoldsWhereItLies) {
  // Drawn at twice its size, the square lies 120 to 160 pixels from the picture's left edge.
  // Mirrored, it lies 40 to 80 from the left, which is x 440 to 479 here. Trimming the clear
  // margins without mirroring their offset would put it elsewhere.
  ImageDraw mirrored = Image("Textures/Test/speck", {400, 100, 200, 200});
  mirrored.flipX = true;
  ImageDraw half = Image("Textures/Test/speck", {700, 100, 200, 200});
  // 0.7 of the whole 200 pixels is 140. The fraction counts over the full picture, clear parts
  // included, and not over the red square alone.
  half.fill = {FillKind::Horizontal, 0.7f, false};
  const RgbaImage frame =
      Draw({Image("Textures/Test/speck", {100, 100, 200, 200}), mirrored, half});
  const InkBox plain = FindInk(frame, {100, 100, 200, 200}, kRed, 40);
  EXPECT_NEAR(plain.left, 220, 2);
  EXPECT_NEAR(plain.right, 259, 2);
  EXPECT_NEAR(plain.top, 140, 2);
  EXPECT_NEAR(plain.bottom, 179, 2);
  const InkBox flipped = FindInk(frame, {400, 100, 200, 200}, kRed, 40);
  EXPECT_NEAR(flipped.left, 440, 2);
  EXPECT_NEAR(flipped.right, 479, 2);
  // The fill ends at x 840, halfway across the square.
  const InkBox filled = FindInk(frame, {700, 100, 200, 200}, kRed, 40);
  EXPECT_NEAR(filled.left, 820, 2);
  EXPECT_NEAR(filled.right, 839, 2);
  ExpectPixel(frame, 150, 250, kBackgroundRgb);
}

TEST_P(RendererTest, ClipsEachKindOfDrawToItsRectangle) {
  // A clip left unset puts no limit on a draw, while a set clip of zero width, as on the last
  // rectangle below, must hide it completely.
  const ScreenRect clip{100, 100, 50, 50};
  ImageDraw image = Image("Textures/Test/white", {300, 0, 400, 400});
  image.clip = ScreenRect{400, 100, 50, 50};
  TextDraw text;
  // Eight wide letters at this size run well past both sides of the 30 pixel clip, so the clip has
  // something to cut.
  text.text = "MMMMMMMM";
  text.fontSize = 80;
  text.box = {800, 100, 400, 100};
  text.clip = ScreenRect{900, 100, 30, 100};
  const RgbaImage frame =
      Draw({RectDraw{{0, 0, 300, 300}, {1, 0, 0, 1}, clip}, image, text,
            RectDraw{{0, 400, 300, 300}, {1, 0, 0, 1}, ScreenRect{10, 500, 0, 40}}});
  ExpectPixel(frame, 125, 125, kRed);
  ExpectPixel(frame, 95, 125, kBackgroundRgb);
  ExpectPixel(frame, 155, 125, kBackgroundRgb);
  ExpectPixel(frame, 125, 155, kBackgroundRgb);
  ExpectPixel(frame, 425, 125, kWhite);
  ExpectPixel(frame, 395, 125, kBackgroundRgb);
  // The region reaches from the end of the image to the edge of the canvas, so letters that
  // escaped the clip would be found too.
  const InkBox ink = FindInk(frame, {700, 0, 580, 300}, kWhite, 60);
  // Needed before the bounds: an empty box has its left edge at 1 << 20 and its right at -1, which
  // would pass both checks below.
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, 900);
  EXPECT_LE(ink.right, 930);
  // An empty clip rectangle leaves nothing.
  EXPECT_TRUE(FindInk(frame, {0, 400, 300, 300}, kRed, 4).Empty());
}

TEST_P(RendererTest, LabelsAlignAcrossTheirBoxAndCentreDown) {
  const ScreenRect box{100, 100, 600, 100};
  // The box runs from x 100 to 700 and y 100 to 200, so the ink should start near 100, centre on
  // 400 or end near 700, and its vertical centre should be near 150 each time.
  for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    TextDraw text;
    text.text = "Lanehold";
    text.fontSize = 40;
    text.box = box;
    text.align = align;
    const RgbaImage frame = Draw({text});
    const InkBox ink = FindInk(frame, {0, 0, 1280, 720}, kWhite, 40);
    ASSERT_FALSE(ink.Empty());
    switch (align) {
      case TextAlign::Left:
        // The few pixels of tolerance allow for the blank margin that a font leaves beside a
        // letter.
        EXPECT_NEAR(ink.left, 100, 5);
        break;
      case TextAlign::Center:
        EXPECT_NEAR(ink.CentreX(), 400, 3);
        break;
      case TextAlign::Right:
        EXPECT_NEAR(ink.right, 700, 5);
        break;
    }
    // Wider than the horizontal tolerance, because capitals and small letters do not fill the
    // line's height evenly.
    EXPECT_NEAR(ink.CentreY(), 150, 10);
    EXPECT_GT(ink.right - ink.left, 120) << "40 px letters";
    EXPECT_LT(ink.bottom - ink.top, 45);
  }
}

TEST_P(RendererTest, OutlinesGoAroundTheLettersInTheirColour) {
  TextDraw text;
  text.text = "HOLD";
  text.fontSize = 60;
  text.bold = true;
  text.box = {100, 100, 400, 100};
  text.color = {1, 1, 0, 1};
  text.outlineColor = {0, 0, 0, 1};
  text.outlineWidth = 4;
  const RgbaImage frame = Draw({text});
  // Letters and outline have colours far apart from each other and from the background, so two
  // searches over the whole canvas separate them.
  const InkBox letters = FindInk(frame, {0, 0, 1280, 720}, {255, 255, 0}, 30);
  const InkBox outline = FindInk(frame, {0, 0, 1280, 720}, {0, 0, 0}, 30);
  ASSERT_FALSE(letters.Empty());
  ASSERT_FALSE(outline.Empty());
  // The outline reaches its 4 pixels beyond the letters on every side measured, so it adds to the
  // letters' size instead of eating into them.
  EXPECT_NEAR(outline.left, letters.left - 4, 2);
  EXPECT_NEAR(outline.right, letters.right + 4, 2);
  EXPECT_NEAR(outline.top, letters.top - 4, 2);
  // The outline stays centred with the letters.
  EXPECT_NEAR(outline.CentreX(), letters.CentreX(), 1.5f);
  EXPECT_NEAR(letters.CentreX(), 300, 3);
}

TEST_P(RendererTest, WrapsLabelsAtTheBoxWidthOnlyWhenAsked) {
  TextDraw text;
  text.text = "one two three four five six";
  text.fontSize = 30;
  text.box = {100, 100, 200, 300};
  text.wrap = true;
  // The same text is measured twice with only the wrap flag changed, so any difference comes from
  // wrapping.
  const InkBox wrapped = FindInk(Draw({text}), {0, 0, 1280, 720}, kWhite, 40);
  text.wrap = false;
  const InkBox single = FindInk(Draw({text}), {0, 0, 1280, 720}, kWhite, 40);
  EXPECT_LE(wrapped.right - wrapped.left, 200);
  EXPECT_GT(wrapped.bottom - wrapped.top, 80) << "three lines or more";
  // The block of lines is centred as a whole: the box runs from y 100 to 400.
  EXPECT_NEAR(wrapped.CentreY(), 250, 12);
  // Without wrapping the text stays on one line and runs past the 200 pixel box, which does not
  // clip it.
  EXPECT_GT(single.right - single.left, 300);
  EXPECT_LT(single.bottom - single.top, 35);
}

TEST_P(RendererTest, DrawsPngImages) {
  RgbaImage dot = RgbaImage::Blank(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) dot.Set(x, y, {255, 0, 255, 255});
  }
  // The PNG is written to the engine's overlay and then named without its extension, just as the
  // SVG pictures are.
  ASSERT_TRUE(WriteImageFile(dot, engine_.Overlay().Path() / "Textures" / "Test" / "dot.png"));
  const RgbaImage frame = Draw({Image("Textures/Test/dot", {100, 100, 40, 40})});
  ExpectPixel(frame, 120, 120, {255, 0, 255});
}

TEST_P(RendererTest, AMissingOrBrokenImageIsReportedOnceAndDrawsNothing) {
  engine_.WriteResource("Textures/Test/broken.svg", "this is no picture");
  // The capture starts before the first draw, because a report that comes only once would
  // otherwise be missed.
  const test::LogCapture log;
  // The absent picture appears twice in the list and the list is drawn twice, so it is asked for
  // four times and the broken one twice. Still only two reports may come, one per picture.
  const RenderList list{kBackground,
                        {Image("Textures/Test/none", {0, 0, 200, 200}),
                         Image("Textures/Test/broken", {0, 0, 200, 200}),
                         Image("Textures/Test/none", {0, 0, 200, 200})}};
  renderer_->Draw(list);
  renderer_->Draw(list);
  const RgbaImage frame = *renderer_->ReadFrame();
  ExpectPixel(frame, 100, 100, kBackgroundRgb);
  // Warnings and errors are added together, so the test fixes the number of reports and not their
  // level.
  ASSERT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 2)
      << testing::PrintToString(log.Lines());
  EXPECT_TRUE(log.Contains("Textures/Test/none"));
  EXPECT_TRUE(log.Contains("broken.svg"));
}

// Sizes far past any the game draws come out bounded: the picture stretched from a raster of
// at most kLongestRaster, in no more time than a frame of the game's own.
TEST_P(RendererTest, APictureDrawnOrDeclaredHugeIsDrawnFromABoundedRaster) {
  // 20000 pixels a side is below the 65536 limit on declared sizes, so this picture must be drawn
  // and not refused.
  const std::string huge = "20000";
  engine_.WriteResource("Textures/Test/huge.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + huge +
                            R"(" height=")" + huge + R"("><rect width=")" + huge + R"(" height=")" +
                            huge + R"(" fill="#ff0000"/></svg>)");
  const test::LogCapture log;
  // The left end of one wide picture, the right end of another, a huge square's top-left
  // (its raster size once overflowed and spun for ever), a huge rectangle's top.
  const RgbaImage frame = Draw({Image("Textures/Test/halves", {0, 0, 1e6f, 200}),
                                Image("Textures/Test/halves", {640 - 1e6f, 200, 1e6f, 100}),
                                Image("Textures/Test/huge", {100, 400, 200, 200}),
                                Image("Textures/Test/white", {400, 400, 1e9f, 1e9f}),
                                RectDraw{{-1e12f, 650, 2e12f, 1e12f}, {0, 1, 0, 1}, {}}});
  // The picture's red half is 500000 pixels wide here, so both ends of the canvas show red.
  ExpectPixel(frame, 20, 100, kRed);
  ExpectPixel(frame, 1260, 100, kRed);
  // The second picture ends at x 640, so its blue right half fills the canvas up to there and the
  // background follows.
  ExpectPixel(frame, 620, 250, kBlue);
  ExpectPixel(frame, 660, 250, kBackgroundRgb);
  ExpectPixel(frame, 200, 500, kRed);
  ExpectPixel(frame, 1200, 500, kWhite);
  ExpectPixel(frame, 100, 700, kGreen);
  // Drawing from a smaller raster is normal work and must not be logged as an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << testing::PrintToString(log.Lines());
}

TEST_P(RendererTest, APictureTooLargeToReadIsReportedOnceAndDrawsNothing) {
  engine_.WriteResource("Textures/Test/absurd.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e30" height="10">)"
                        R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
  std::string png = "\x89PNG\r\n\x1a\n";
  // The length is given because the literal holds zero bytes, at which a string built from a plain
  // literal would end. Only the header is written, with no pixel data behind it.
  png += std::string("\0\0\0\x0dIHDR\0\x01\0\0\0\x01\0\0\x08\x06\0\0\0", 21);  // 65536 × 65536
  engine_.WriteResource("Textures/Test/absurd_png.png", png);
  const test::LogCapture log;
  const RenderList list{kBackground,
                        {Image("Textures/Test/absurd", {0, 0, 200, 200}),
                         Image("Textures/Test/absurd_png", {0, 0, 200, 200})}};
  renderer_->Draw(list);
  // The second draw must add no report: the count below stays at one per picture.
  renderer_->Draw(list);
  ExpectPixel(*renderer_->ReadFrame(), 100, 100, kBackgroundRgb);
  ASSERT_EQ(log.Count(LogLevel::Error), 2) << testing::PrintToString(log.Lines());
  EXPECT_TRUE(
      log.Contains("absurd.svg: expected a picture of at most 65536 pixels a side, "
                   "found 1e+30 × 10"));
  // Only the start of this message is checked, while the SVG's is checked down to the size found.
  EXPECT_TRUE(log.Contains("absurd_png.png: expected a picture of at most"));
}

TEST_P(RendererTest, ALabelTooLargeToRenderIsReportedOnceAndDrawsNothing) {
  // Three labels pass a limit in different ways: one by the length of its line, one by the size of
  // its letters, and one by the height of its many wrapped lines.
  TextDraw longText;
  longText.text = std::string(100000, 'W');
  longText.fontSize = 100;
  longText.box = {100, 100, 400, 100};
  TextDraw hugeLetters = longText;
  // The long text is copied too, yet the report expected for this label is about its letters, 2000
  // against a limit of 1024.
  hugeLetters.fontSize = 2000;
  TextDraw manyLines = longText;
  manyLines.wrap = true;
  // The words "lane " repeated 2000 times make the 10000 bytes that the message quotes.
  manyLines.text.clear();
  for (int word = 0; word < 2000; ++word) manyLines.text += "lane ";
  const test::LogCapture log;
  for (int frame = 0; frame < 3; ++frame) {
    // The point is the middle of the box the labels share, so a partly drawn label would show
    // here.
    ExpectPixel(Draw({longText, hugeLetters, manyLines}), 300, 150, kBackgroundRgb);
  }
  // Three labels over three frames give one report each and not nine.
  ASSERT_EQ(log.Count(LogLevel::Error), 3) << testing::PrintToString(log.Lines());
  EXPECT_TRUE(
      log.Contains("label \"WWWWWWWWWWWWWWWWWWWWWWWW…\" (100000 bytes): expected a text "
                   "of at most 4096 pixels a side, found "));
  EXPECT_TRUE(
      log.Contains("expected letters and outline of at most 1024 pixels, found letters "
                   "of 2000"));
  // The message quotes only the first 24 characters of the text, followed by an ellipsis.
  EXPECT_TRUE(log.Contains("label \"lane lane lane lane lane…\" (10000 bytes): expected a text"))
      << testing::PrintToString(log.Lines());
}

INSTANTIATE_TEST_SUITE_P(Renderers, RendererTest,
                         testing::Values(RendererKind::Accelerated, RendererKind::Software),
                         [](const auto& param) {
                           return param.param == RendererKind::Software
                                      ? std::string("Software")
                                      : std::string("Accelerated");
                         });

// A window size and the scale at which the 1280 × 720 canvas fits in it: the smaller of width /
// 1280 and height / 720.
struct WindowSize : test::Named {
  int width;
  int height;
  float scale;  // window pixels per design pixel
};

// Each test makes its own window, since the size is part of the parameter.
class LetterboxedWindowTest : public testing::TestWithParam<std::tuple<RendererKind, WindowSize>> {
};

TEST_P(LetterboxedWindowTest, DrawsAndClipsOnTheCanvasAndReadsItWithoutTheBars) {
  const auto [kind, size] = GetParam();
  test::TestEngine engine;
  WindowSettings settings;
  settings.width = size.width;
  settings.height = size.height;
  settings.vsync = false;
  settings.renderer = kind;
  SdlWindow window(settings);
  // No fonts are named, as this test draws no text.
  SdlRenderer renderer(window, engine->Resources(), {});
  // The blue square's clip is in canvas coordinates; taken as window pixels it would hide it.
  renderer.Draw({kBackground,
                 {RectDraw{{0, 0, 20, 20}, {1, 0, 0, 1}, {}},
                  RectDraw{{1260, 700, 20, 20}, {0, 0, 1, 1}, ScreenRect{1200, 600, 80, 120}}}});
  const auto frame = renderer.ReadFrame();
  ASSERT_TRUE(frame);
  // The size read back is that of the scaled canvas and not of the window: 1280 × 720 from the
  // 1600 × 720 window, and 640 × 360 at half size.
  EXPECT_EQ(frame->width, static_cast<int>(1280 * size.scale));
  EXPECT_EQ(frame->height, static_cast<int>(720 * size.scale));
  // Turns a design point into a pixel of the frame read back: at half size (1275, 715) becomes
  // (637, 357). No bar offset is added, because the frame begins at the canvas's corner.
  const auto at = [&](float x, float y) {
    return frame->At(static_cast<int>(x * size.scale), static_cast<int>(y * size.scale));
  };
  EXPECT_TRUE(Near(at(5, 5), kRed)) << test::Describe(at(5, 5));
  EXPECT_TRUE(Near(at(1275, 715), kBlue)) << test::Describe(at(1275, 715));
  EXPECT_TRUE(Near(at(640, 360), kBackgroundRgb)) << test::Describe(at(640, 360));
}

// Two renderers and three window sizes make six runs. In the 1600 pixel window the canvas starts
// at x 160, so the blue square lies at window x 1420 to 1440, well away from a clip wrongly taken
// as window x 1200 to 1280.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxedWindowTest,
    testing::Combine(testing::Values(RendererKind::Accelerated, RendererKind::Software),
                     testing::Values(WindowSize{"BarsBeside", 1600, 720, 1},
                                     WindowSize{"BarsAboveAndBelow", 1280, 900, 1},
                                     WindowSize{"HalfSize", 640, 360, 0.5f})),
    [](const auto& param) {
      // Joins both parts into one name, such as SoftwareHalfSize, because test names may hold only
      // letters, digits and underscores.
      return NameOf(std::get<0>(param.param)) + std::get<1>(param.param).name;
    });

}  // namespace
}  // namespace lanehold
