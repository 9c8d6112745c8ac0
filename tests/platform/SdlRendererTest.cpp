// The window back end's pure parts: where the canvas lands, the geometry of fills and
// nine-slice images, raster sizes, label layout, caches, pixel compositing and the pointer.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/FrameCache.h"
#include "platform/sdl/ImageFile.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/RasterSize.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/WindowInput.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Most compared values are fractions of a quad, where this allows for float rounding in thirds and
// quotients.
constexpr float kNear = 1e-4f;

// The label tells failures apart when one call compares many points in a loop.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& where = {}) {
  EXPECT_NEAR(actual.x, expected.x, kNear) << where;
  EXPECT_NEAR(actual.y, expected.y, kNear) << where;
}

void ExpectNear(const UnitRect& actual, const UnitRect& expected, const std::string& where = {}) {
  EXPECT_NEAR(actual.left, expected.left, kNear) << where;
  EXPECT_NEAR(actual.top, expected.top, kNear) << where;
  EXPECT_NEAR(actual.right, expected.right, kNear) << where;
  EXPECT_NEAR(actual.bottom, expected.bottom, kNear) << where;
}

// --- Letterbox ---

struct LetterboxCase : test::Named {
  int outputWidth;
  int outputHeight;
  float scale;
  int x, y, width, height;
};

class LetterboxTest : public testing::TestWithParam<LetterboxCase> {};

// The scale is the smaller of width / 1280 and height / 720, and the space left over is split
// evenly. For 1600 × 720 that is min(1.25, 1) = 1, leaving 320 px, so x is 160.
TEST_P(LetterboxTest, PlacesTheCanvasAsSdlDoes) {
  const auto& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.outputWidth, c.outputHeight);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_EQ(box.x, c.x);
  EXPECT_EQ(box.y, c.y);
  EXPECT_EQ(box.width, c.width);
  EXPECT_EQ(box.height, c.height);
}

// Odd sizes round down: 1921 leaves 1 px, and half of it gives x 0. A 1000 px square scales by
// 0.78125, so the height 562.5 becomes 562 and y is (1000 - 562) / 2 = 219. With no output the
// scale is 1 and not 0, so dividing by it stays defined.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LetterboxTest,
    testing::Values(LetterboxCase{"DesignSize", 1280, 720, 1, 0, 0, 1280, 720},
                    LetterboxCase{"BarsLeftAndRight", 1600, 720, 1, 160, 0, 1280, 720},
                    LetterboxCase{"BarsAboveAndBelow", 1280, 1024, 1, 0, 152, 1280, 720},
                    LetterboxCase{"HalfSize", 640, 360, 0.5f, 0, 0, 640, 360},
                    LetterboxCase{"OnePixelTooWide", 1921, 1080, 1.5f, 0, 0, 1920, 1080},
                    LetterboxCase{"Square", 1000, 1000, 0.78125f, 0, 219, 1000, 562},
                    LetterboxCase{"NoOutput", 0, 0, 1, 0, 0, 0, 0}),
    test::CaseName());

// --- Quad geometry ---

TEST(QuadGeometryTest, PointsFollowARotatedQuad) {
  // A 100 px square turned a quarter turn clockwise around (50, 50).
  const std::array<Vec2, 4> corners{Vec2{100, 0}, Vec2{100, 100}, Vec2{0, 100}, Vec2{0, 0}};
  // Corners run top left, top right, bottom right, bottom left of the picture, wherever they land
  // on screen. For (0.25, 0.5), a quarter along the picture's top edge is (100, 25), and halfway
  // from there to its bottom edge is (50, 25).
  ExpectNear(PointInQuad(corners, {0, 0}), {100, 0});
  ExpectNear(PointInQuad(corners, {1, 0}), {100, 100});
  ExpectNear(PointInQuad(corners, {0.25f, 0.5f}), {50, 25});
  // The extent is the length of the quad's own sides, not of its bounding box: (30, 40) is 50
  // long, and (-40, 70) is about 80.62.
  const Extent extent = QuadExtent({Vec2{0, 0}, Vec2{30, 40}, Vec2{-10, 110}, Vec2{-40, 70}});
  EXPECT_NEAR(extent.width, 50, kNear);
  EXPECT_NEAR(extent.height, 80.6226f, 1e-3f);
}

struct RadialCase : test::Named {
  float amount;
  bool invert;
  std::vector<Vec2> fan;
};

class RadialFillTest : public testing::TestWithParam<RadialCase> {};

// A fan starts with the centre of the unit square, then follows the rim from the middle of the top
// edge. Neighbouring rim points form triangles with the centre.
TEST_P(RadialFillTest, FansOutClockwiseFromTheTop) {
  const auto& c = GetParam();
  const std::vector<Vec2> fan = RadialFillFan(c.amount, c.invert);
  // The loop indexes both lists by one size, so a mismatch has to end the test first.
  ASSERT_EQ(fan.size(), c.fan.size());
  for (std::size_t i = 0; i < fan.size(); ++i)
    ExpectNear(fan[i], c.fan[i], "point " + std::to_string(i));
}

// The amount is a share of a full turn. 0.3 is 108°, or 18° below the right-hand horizontal, so
// the rim is cut at y = 0.5 + 0.5 * tan 18° = 0.6625. An eighth ends exactly on a corner, which
// must appear once and not twice. Inverting mirrors x, and a whole turn repeats its first rim
// point to close the fan.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RadialFillTest,
    testing::Values(
        RadialCase{"Nothing", 0, false, {}}, RadialCase{"BelowNothing", -0.5f, false, {}},
        RadialCase{"OneEighthEndsOnTheCorner", 0.125f, false, {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}}},
        RadialCase{"Quarter", 0.25f, false, {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}}},
        RadialCase{"QuarterInverted", 0.25f, true, {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}}},
        RadialCase{"ThreeTenthsCutsTheRightEdge",
                   0.3f,
                   false,
                   {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.6625f}}},
        RadialCase{"Whole",
                   1,
                   false,
                   {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.5f, 0}}},
        RadialCase{"AboveWholeIsWhole",
                   3,
                   false,
                   {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0.5f, 0}}}),
    test::CaseName());

struct LinearCase : test::Named {
  Fill fill;
  UnitRect area;
};

class LinearFillTest : public testing::TestWithParam<LinearCase> {};

TEST_P(LinearFillTest, ShowsThePartFromTheStartingEdge) {
  ExpectNear(LinearFillArea(GetParam().fill), GetParam().area);
}

// Areas are in unit coordinates with y pointing down, so a vertical fill of 0.3 from the bottom
// starts at 0.7. The inverted flag swaps the starting edge. An amount of 1.5 counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LinearFillTest,
    testing::Values(
        LinearCase{"HorizontalFromTheLeft", {FillKind::Horizontal, 0.3f, false}, {0, 0, 0.3f, 1}},
        LinearCase{"HorizontalFromTheRight", {FillKind::Horizontal, 0.3f, true}, {0.7f, 0, 1, 1}},
        LinearCase{"VerticalFromTheBottom", {FillKind::Vertical, 0.3f, false}, {0, 0.7f, 1, 1}},
        LinearCase{"VerticalFromTheTop", {FillKind::Vertical, 0.3f, true}, {0, 0, 1, 0.3f}},
        LinearCase{"AmountClamped", {FillKind::Horizontal, 1.5f, false}, {0, 0, 1, 1}},
        LinearCase{"Empty", {FillKind::Horizontal, 0, false}, {0, 0, 0, 1}}),
    test::CaseName());

TEST(QuadGeometryTest, CuttingPiecesCutsTheirSourcesInProportion) {
  // A nine-slice row of pieces cut by a horizontal fill through the middle piece.
  const std::vector<QuadPiece> pieces{{{0, 0, 0.2f, 1}, {0, 0, 0.5f, 1}},
                                      {{0.2f, 0, 0.8f, 1}, {0.5f, 0, 0.6f, 1}},
                                      {{0.8f, 0, 1, 1}, {0.6f, 0, 1, 1}}};
  // The middle piece covers 0.2..0.8, so a cut at 0.5 keeps half of it. Half of its source
  // 0.5..0.6 ends at 0.55. The third piece lies wholly outside and is dropped.
  const auto cut = CutPieces(pieces, {0, 0, 0.5f, 1});
  ASSERT_EQ(cut.size(), 2u);
  ExpectNear(cut[0].place, {0, 0, 0.2f, 1});
  ExpectNear(cut[0].source, {0, 0, 0.5f, 1});
  ExpectNear(cut[1].place, {0.2f, 0, 0.5f, 1});
  ExpectNear(cut[1].source, {0.5f, 0, 0.55f, 1});
  // An area with no width leaves no pieces, not three empty ones.
  EXPECT_TRUE(CutPieces(pieces, {0, 0, 0, 1}).empty());
}

TEST(QuadGeometryTest, AMirroredImageCutFromTheLeftShowsItsRightSideReversed) {
  const auto cut =
      CutPieces(Mirror(WholeImage()), LinearFillArea({FillKind::Horizontal, 0.3f, false}));
  ASSERT_EQ(cut.size(), 1u);
  ExpectNear(cut[0].place, {0, 0, 0.3f, 1});
  ExpectNear(cut[0].source, {1, 0, 0.7f, 1});
}

// A texture holding only the part of its picture that shows: what each piece still shows of it,
// read in the part's own coordinates.
TEST(QuadGeometryTest, CroppingToThePartThatShowsKeepsEachPieceOverWhatItShowed) {
  // The part is given in the whole picture's coordinates, while the resulting sources count from
  // the part's own edges.
  const UnitRect part{0.25f, 0.5f, 0.75f, 1};
  const auto whole = CropToPart(WholeImage(), part);
  ASSERT_EQ(whole.size(), 1u);
  ExpectNear(whole[0].place, part);
  ExpectNear(whole[0].source, {0, 0, 1, 1});

  const auto mirrored = CropToPart(Mirror(WholeImage()), part);
  ASSERT_EQ(mirrored.size(), 1u);
  ExpectNear(mirrored[0].place, {0.25f, 0.5f, 0.75f, 1});
  // The part is centred across the picture, so mirroring leaves its place alone and reverses just
  // the source.
  ExpectNear(mirrored[0].source, {1, 0, 0, 1});

  // A fill that has cut the picture to its left tenth shows none of the part.
  EXPECT_TRUE(
      CropToPart(CutPieces(WholeImage(), LinearFillArea({FillKind::Horizontal, 0.1f, false})), part)
          .empty());
  // A nine-slice corner stays the size it was on the quad, cut where the part begins.
  const std::vector<QuadPiece> corner{{{0, 0, 0.1f, 0.1f}, {0, 0, 0.5f, 0.5f}}};
  // The corner shows 0..0.5 of the picture and the part begins at 0.25, so the first half of the
  // corner goes and its place starts at 0.05. The remaining source ends at (0.5 - 0.25) / 0.75 =
  // 1/3.
  const auto cut = CropToPart(corner, {0.25f, 0.25f, 1, 1});
  ASSERT_EQ(cut.size(), 1u);
  ExpectNear(cut[0].place, {0.05f, 0.05f, 0.1f, 0.1f});
  ExpectNear(cut[0].source, {0, 0, 1.0f / 3, 1.0f / 3});
}

TEST(NineSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  // A 100 × 50 image with 20 px borders drawn 300 × 100.
  const auto pieces = NineSlicePieces({300, 100}, {100, 50}, {20, 20, 20, 20});
  // Pieces come row by row: 0 is the top left, 4 the middle and 8 the bottom right. A 20 px border
  // is 20/300 of the quad's width but 20/100 of the image's, which keeps corners at their pixel
  // size.
  ASSERT_EQ(pieces.size(), 9u);
  ExpectNear(pieces[0].place, {0, 0, 20.0f / 300, 0.2f}, "top left");
  ExpectNear(pieces[0].source, {0, 0, 0.2f, 0.4f}, "top left");
  ExpectNear(pieces[4].place, {20.0f / 300, 0.2f, 280.0f / 300, 0.8f}, "middle");
  ExpectNear(pieces[4].source, {0.2f, 0.4f, 0.8f, 0.6f}, "middle");
  ExpectNear(pieces[8].place, {280.0f / 300, 0.8f, 1, 1}, "bottom right");
  ExpectNear(pieces[8].source, {0.8f, 0.6f, 1, 1}, "bottom right");
}

// A bar 36 px high with 18 px borders drawn 40 px high: its middle row stretches the one line
// between the borders over 4 px, and keeps doing so on a picture cropped to what shows.
TEST(NineSliceTest, BordersThatFillThePictureLeaveAMiddleRowOfOneLine) {
  const auto pieces = NineSlicePieces({400, 40}, {400, 36}, {18, 18, 18, 18});
  ASSERT_EQ(pieces.size(), 9u);
  // The row's place runs from 18/40 to 22/40, while its source starts and ends at 18/36. A source
  // without height is valid here: dropping such a piece would leave a gap across the bar.
  ExpectNear(pieces[4].place, {18.0f / 400, 0.45f, 382.0f / 400, 0.55f}, "middle");
  ExpectNear(pieces[4].source, {18.0f / 400, 0.5f, 382.0f / 400, 0.5f}, "middle");
  const auto cropped = CropToPart(pieces, {0, 0.25f, 1, 0.75f});
  ASSERT_EQ(cropped.size(), 9u);
  ExpectNear(cropped[4].place, pieces[4].place, "cropped middle");
  // Remapped into the part, the line is (0.5 - 0.25) / 0.5 = 0.5 again. Working out shares of this
  // source must not divide by its zero height.
  ExpectNear(cropped[4].source, {18.0f / 400, 0.5f, 382.0f / 400, 0.5f}, "cropped middle");
}

TEST(NineSliceTest, BordersWiderThanTheQuadShareItAndTheMiddleGoes) {
  // 20 + 20 px of border on a quad 30 px wide: each border gets 15 px.
  const auto pieces = NineSlicePieces({30, 100}, {100, 100}, {20, 10, 20, 10});
  // The middle column has no width left, so three rows of two pieces remain and index 1 is now the
  // right border. The sources still span the full 20 px, so the borders are squeezed, not cropped.
  ASSERT_EQ(pieces.size(), 6u);
  ExpectNear(pieces[0].place, {0, 0, 0.5f, 0.1f});
  ExpectNear(pieces[0].source, {0, 0, 0.2f, 0.1f});
  ExpectNear(pieces[1].place, {0.5f, 0, 1, 0.1f});
  ExpectNear(pieces[1].source, {0.8f, 0, 1, 0.1f});
}

TEST(NineSliceTest, MirroringMovesEachBorderWithItsOwnWidth) {
  // Left border 10 px, right 30 px; mirrored, the 30 px border shows reversed on the left.
  const auto pieces = Mirror(NineSlicePieces({200, 100}, {100, 100}, {10, 0, 30, 0}));
  // Borders of zero height produce no pieces, which leaves a single row of three.
  ASSERT_EQ(pieces.size(), 3u);
  // Mirroring keeps the order of the list, so the old right border is still last although it now
  // sits at the left. Its width is 30/200 = 0.15 and its source is read from 1 back to 0.7.
  ExpectNear(pieces[2].place, {0, 0, 0.15f, 1}, "old right border");
  ExpectNear(pieces[2].source, {1, 0, 0.7f, 1}, "old right border");
  ExpectNear(pieces[0].place, {0.95f, 0, 1, 1}, "old left border");
  ExpectNear(pieces[0].source, {0.1f, 0, 0, 1}, "old left border");
}

struct VisibleCase : test::Named {
  std::array<Vec2, 4> corners;
  UnitRect part;
};

class VisiblePartTest : public testing::TestWithParam<VisibleCase> {};

// The result is in the quad's own unit coordinates, measured from its first corner, not in screen
// pixels.
TEST_P(VisiblePartTest, IsThePartOfTheQuadOnTheScreen) {
  const UnitRect part = VisiblePart(GetParam().corners, {0, 0, 1000, 500});
  const UnitRect& expected = GetParam().part;
  // An empty part can be written with many different edges, so just its emptiness is compared.
  if (expected.IsEmpty()) {
    EXPECT_TRUE(part.IsEmpty());
    return;
  }
  // kNear would swamp the Huge case, whose visible edges are 1000 / 1e9 = 1e-6 and 500 / 1e9 =
  // 5e-7.
  EXPECT_NEAR(part.left, expected.left, 1e-6f);
  EXPECT_NEAR(part.top, expected.top, 1e-6f);
  EXPECT_NEAR(part.right, expected.right, 1e-6f);
  EXPECT_NEAR(part.bottom, expected.bottom, 1e-6f);
}

// The screen is 1000 × 500. A quad spanning x -1000..3000 is 4000 px wide, so the screen covers
// 1000/4000 = 0.25 to 2000/4000 = 0.5 of it. The mirrored quad has its first corner at x 2000, so
// the visible x 0..1000 is its far half, 0.5..1. A turned quad is not cut.
INSTANTIATE_TEST_SUITE_P(
    Quads, VisiblePartTest,
    testing::Values(
        VisibleCase{"Inside", {{{10, 10}, {110, 10}, {110, 60}, {10, 60}}}, {}},
        VisibleCase{"WiderThanTheScreen",
                    {{{-1000, 0}, {3000, 0}, {3000, 1000}, {-1000, 1000}}},
                    {0.25f, 0, 0.5f, 0.5f}},
        VisibleCase{"Huge", {{{0, 0}, {1e9f, 0}, {1e9f, 1e9f}, {0, 1e9f}}}, {0, 0, 1e-6f, 5e-7f}},
        VisibleCase{"Mirrored", {{{2000, 0}, {0, 0}, {0, 500}, {2000, 500}}}, {0.5f, 0, 1, 1}},
        VisibleCase{"OffTheScreen",
                    {{{2000, 0}, {2100, 0}, {2100, 50}, {2000, 50}}},
                    {1, 0, 1, 1}},  // empty
        VisibleCase{"TurnedIsLeftWhole", {{{0, 0}, {3000, 100}, {2900, 3100}, {-100, 3000}}}, {}}),
    test::CaseName());

// --- Raster sizes ---

struct RasterCase : test::Named {
  float needed;
  int natural;
  int length;
};

class RasterLengthTest : public testing::TestWithParam<RasterCase> {};

TEST_P(RasterLengthTest, RoundsUpToAStep) {
  EXPECT_EQ(RasterLength(GetParam().needed, GetParam().natural), GetParam().length)
      << "needed " << GetParam().needed << ", natural " << GetParam().natural;
}

// Small lengths go up in steps of 16. The larger ones fit a ladder where a step is five quarters
// of the one before, rounded up to a multiple of 16: 1104 gives 1380, so 1392; 1744 gives 2180, so
// 2192. The natural size is a step of its own, which is why 1200 of 1280 gets 1280 and not 1392.
// Infinity and NaN have no int value, so they get fixed answers: the longest raster and the
// smallest step.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RasterLengthTest,
    testing::Values(RasterCase{"HalfAPixelOf64", 0.5f, 64, 16}, RasterCase{"TenOf64", 10, 64, 16},
                    RasterCase{"FortyOf64", 40, 64, 48}, RasterCase{"FortyEightOf64", 48, 64, 48},
                    // the natural size's step
                    RasterCase{"FortyNineAndAHalfOf64", 49.5f, 64, 64},
                    RasterCase{"SixtyOf64", 60, 64, 64}, RasterCase{"SixtyFiveOf64", 65, 64, 80},
                    RasterCase{"Of1280Needing130", 130, 1280, 160},
                    RasterCase{"Of1280Needing161", 161, 1280, 208},
                    RasterCase{"Of1280Needing1000", 1000, 1280, 1104},
                    // drawn near its own size
                    RasterCase{"Of1280Needing1200", 1200, 1280, 1280},
                    RasterCase{"Of1280Needing1280", 1280, 1280, 1280},
                    RasterCase{"Of1280Needing1281", 1281, 1280, 1392},
                    RasterCase{"Of1280Needing1920", 1920, 1280, 2192},
                    RasterCase{"Of4000Needing4000", 4000, 4000, 4000},
                    RasterCase{"PastTheLongestRaster", 4000, 1280, kLongestRaster},
                    RasterCase{"AThousandMillion", 1e9f, 1280, kLongestRaster},
                    RasterCase{"AThousandMillionOfAHugePicture", 1e9f, 100000, kLongestRaster},
                    RasterCase{"Infinite", std::numeric_limits<float>::infinity(), 64,
                               kLongestRaster},
                    RasterCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 64, 16},
                    RasterCase{"Negative", -5, 64, 16}),
    test::CaseName());

TEST(RasterLengthTest, EverySizeGetsARasterAtLeastAsLargeAndAtMostAQuarterLarger) {
  // Starts above the small sizes, where a step of 16 can be more than a quarter. Moving by 7
  // visits different remainders modulo 16.
  for (int needed = 129; needed <= kLongestRaster; needed += 7) {
    const int length = RasterLength(static_cast<float>(needed), 64);
    ASSERT_GE(length, needed);
    // A quarter for the step plus up to 16 for rounding: 161 may reach 201 + 16 = 217, and the
    // table above gives 208.
    ASSERT_LE(length, needed * 5 / 4 + 16) << needed;
  }
}

// --- Label layout ---

// Ten pixels a character.
float MonoWidth(std::string_view text) {
  return 10.0f * static_cast<float>(text.size());
}

struct BreakCase : test::Named {
  const char* text;
  float maxWidth;
  std::vector<std::string> lines;
};

class BreakLinesTest : public testing::TestWithParam<BreakCase> {};

// A maximum width of 0 turns wrapping off, and newlines then remain the sole breaks.
TEST_P(BreakLinesTest, BreaksAtNewlinesAndBetweenWords) {
  EXPECT_EQ(BreakLines(GetParam().text, GetParam().maxWidth, MonoWidth), GetParam().lines);
}

// At ten pixels a character, "one two" is 70 wide and fits both 75 and exactly 70, while "three
// four" is 100 and breaks. A word wider than the limit gets its own line and is not split. Two
// newlines in a row keep an empty line between them.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLinesTest,
    testing::Values(
        BreakCase{"OneLine", "Play", 0, {"Play"}},
        BreakCase{"NewlinesWithoutWrapping", "a\n\nb c", 0, {"a", "", "b c"}},
        BreakCase{"WrapsAtTheWidth", "one two three four", 75, {"one two", "three", "four"}},
        BreakCase{"ExactFitStays", "one two", 70, {"one two"}},
        BreakCase{"LongWordAlone", "a extraordinary b", 50, {"a", "extraordinary", "b"}},
        BreakCase{"NewlinesAndWrapping", "one two\nthree", 40, {"one", "two", "three"}},
        BreakCase{"NoWrapIgnoresWidth", "one two three", 0, {"one two three"}}),
    test::CaseName());

TEST(TextLayoutTest, AlignsAcrossAndCentresDown) {
  const ScreenRect box{100, 50, 200, 60};
  // The box is x, y, width, height. Centred, an 80 × 20 block starts at 100 + (200 - 80) / 2 = 160
  // and 50 + (60 - 20) / 2 = 70. Alignment affects x alone.
  ExpectNear(PlaceBlock(box, TextAlign::Left, 80, 20), {100, 70});
  ExpectNear(PlaceBlock(box, TextAlign::Center, 80, 20), {160, 70});
  ExpectNear(PlaceBlock(box, TextAlign::Right, 80, 20), {220, 70});
  // Text larger than its box overflows evenly.
  ExpectNear(PlaceBlock(box, TextAlign::Center, 240, 100), {80, 30});
}

// --- Frame cache ---

TEST(FrameCacheTest, KeepsWhatFramesUseAndDropsWhatTheyStopUsing) {
  FrameCache<std::string, int> cache(2);
  cache.Insert("kept", 1);
  cache.Insert("dropped", 2);
  for (int frame = 0; frame < 5; ++frame) {
    // Looking an entry up counts as using it, which renews "kept" in each frame. "dropped" must
    // not be looked up before the loop ends, or the check itself would keep it alive.
    ASSERT_NE(cache.Find("kept"), nullptr) << frame;
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Find("dropped"), nullptr);
  EXPECT_EQ(*cache.Find("kept"), 1);
  EXPECT_EQ(cache.Size(), 1u);
}

// With a keep of 3 the entry outlasts three frame ends and goes at the fourth, as the frame it was
// inserted in counts as a use. Size is read here because Find would renew the entry.
TEST(FrameCacheTest, AnEntryUnusedForTheWholeKeepSurvivesUntilThen) {
  FrameCache<int, int> cache(3);
  cache.Insert(7, 70);
  cache.EndFrame();
  cache.EndFrame();
  cache.EndFrame();
  EXPECT_EQ(cache.Size(), 1u);
  cache.EndFrame();
  EXPECT_EQ(cache.Size(), 0u);
}

// --- Pixels ---

TEST(DrawOverTest, CompositesStraightAlphaWithoutDarkening) {
  RgbaImage target = RgbaImage::Blank(2, 1);
  target.Set(1, 0, {0, 0, 255, 255});
  RgbaImage halfRed = RgbaImage::Blank(2, 1);
  halfRed.Set(0, 0, {255, 0, 0, 128});
  halfRed.Set(1, 0, {255, 0, 0, 128});
  DrawOver(target, halfRed, 0, 0);
  // Over nothing it keeps its colour; over opaque blue it mixes half and half.
  EXPECT_EQ(target.At(0, 0), (RgbaImage::Pixel{255, 0, 0, 128}));
  // Coverage is 128/255, so red becomes 128 and blue keeps 255 * 127 / 255 = 127. Over the clear
  // pixel, weighing in its black would have darkened the red.
  EXPECT_EQ(target.At(1, 0), (RgbaImage::Pixel{128, 0, 127, 255}));
}

TEST(DrawOverTest, DropsWhatFallsOutsideTheTarget) {
  RgbaImage target = RgbaImage::Blank(3, 3);
  RgbaImage white = RgbaImage::Blank(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) white.Set(x, y, {255, 255, 255, 255});
  }
  // Placed at (-1, 2), the source pixel (1, 0) lands on (0, 2). The rest falls left of or below
  // the target and must not wrap into a neighbouring row.
  DrawOver(target, white, -1, 2);
  int covered = 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) covered += target.At(x, y)[3] == 255 ? 1 : 0;
  }
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(target.At(0, 2)[3], 255);
}

struct ShownPartCase : test::Named {
  std::vector<std::pair<int, int>> visible;  // pixels of a 10 × 8 image that are not clear
  PixelRect part;
};

class ShownPartTest : public testing::TestWithParam<ShownPartCase> {};

TEST_P(ShownPartTest, IsTheRectangleAroundWhatShowsWithAPixelOfMargin) {
  RgbaImage image = RgbaImage::Blank(10, 8);
  // An alpha of 1 is the faintest that still shows, so nearly clear pixels must count too.
  for (const auto& [x, y] : GetParam().visible) image.Set(x, y, {9, 9, 9, 1});
  EXPECT_EQ(ShownPart(image), GetParam().part);
}

// Parts are x, y, width, height. Pixel (4, 3) with its margin covers x 3..5 and y 2..4, giving {3,
// 2, 3, 3}. The margin is clipped at the image's edges. A clear image gives one pixel, so the part
// is never without size.
INSTANTIATE_TEST_SUITE_P(
    Images, ShownPartTest,
    testing::Values(ShownPartCase{{"Clear"}, {}, {0, 0, 1, 1}},
                    ShownPartCase{{"OnePixel"}, {{4, 3}}, {3, 2, 3, 3}},
                    ShownPartCase{{"TwoApart"}, {{2, 5}, {6, 1}}, {1, 0, 7, 7}},
                    ShownPartCase{{"AtTheEdges"}, {{0, 0}, {9, 7}}, {0, 0, 10, 8}}),
    test::CaseName());

TEST(ShownPartTest, CroppingKeepsThePixelsOfThePart) {
  RgbaImage image = RgbaImage::Blank(6, 4);
  image.Set(3, 2, {200, 100, 50, 255});
  // The pixel at (3, 2) gives a part starting at (2, 1), so it moves to (1, 1), and the margin
  // around it stays clear.
  const RgbaImage part = Cropped(image, ShownPart(image));
  ASSERT_EQ(part.width, 3);
  ASSERT_EQ(part.height, 3);
  EXPECT_EQ(part.At(1, 1), (RgbaImage::Pixel{200, 100, 50, 255}));
  EXPECT_EQ(part.At(0, 0)[3], 0);
}

TEST(ImageFileTest, WritesAndReadsBackAPng) {
  const test::ScratchDir scratch;
  RgbaImage image = RgbaImage::Blank(3, 2);
  image.Set(0, 0, {10, 20, 30, 255});
  image.Set(2, 1, {200, 100, 50, 128});
  const auto file = scratch.Path() / "pixels.png";
  std::string error;
  ASSERT_TRUE(WriteImageFile(image, file, &error)) << error;
  const auto read = ReadImageFile(file, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  // Comparing the raw bytes also covers the half-transparent pixel, whose colour must not be
  // multiplied by its alpha on the way through the file.
  EXPECT_EQ(read->bytes, image.bytes);
}

// Covers a missing file, a file that is not an image, and a folder that does not exist, which
// writing does not create. The same string is reused, so a later failure must put its own file
// name in it.
TEST(ImageFileTest, NamesTheFileThatCannotBeReadOrWritten) {
  const test::ScratchDir scratch;
  std::string error;
  EXPECT_FALSE(ReadImageFile(scratch.Path() / "none.png", &error));
  EXPECT_NE(error.find("none.png"), std::string::npos) << error;
  const auto damaged = scratch.Write("damaged.png", "not a picture");
  EXPECT_FALSE(ReadImageFile(damaged, &error));
  EXPECT_NE(error.find("damaged.png"), std::string::npos) << error;
  EXPECT_FALSE(
      WriteImageFile(RgbaImage::Blank(1, 1), scratch.Path() / "no" / "such" / "x.png", &error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

// --- Pointer ---

class WindowInputTest : public testing::Test {
 protected:
  using Kind = WindowEvent::Kind;
  // The fingers' two ids just have to differ, so that they count as separate pointers.
  static constexpr WindowEvent::Pointer kMouse{};
  static constexpr WindowEvent::Pointer kFinger{true, 4};
  static constexpr WindowEvent::Pointer kSecondFinger{true, 9};

  void Pointer(Kind kind, WindowEvent::Pointer pointer, Vec2 at) {
    input_.Handle({kind, at, pointer});
  }
  void Send(Kind kind) { input_.Handle({kind, {}, {}}); }
  // Taking a frame hands over what has gathered since the last one and clears the one-frame
  // events. The position and the held state carry over.
  FrameInput Frame() { return input_.TakeFrame(); }

  WindowInput input_;
};

TEST_F(WindowInputTest, ATapInsideOneFrameIsPressedAndReleasedAndNotHeld) {
  Pointer(Kind::PointerDown, kMouse, {100, 200});
  Pointer(Kind::PointerUp, kMouse, {110, 205});
  const Input::Sample tap = Frame().sample;
  EXPECT_TRUE(tap.pressed);
  EXPECT_TRUE(tap.released);
  // This is the state at the end of the frame, while pressed and released tell what happened
  // during it. A quick tap would be lost if the held state were all there was.
  EXPECT_FALSE(tap.pointerDown);
  ExpectNear(tap.position, {110, 205});
  const Input::Sample after = Frame().sample;
  EXPECT_FALSE(after.pressed || after.released || after.pointerDown);
  ExpectNear(after.position, {110, 205});
}

TEST_F(WindowInputTest, AHoldStaysDownAcrossFramesAndFollowsTheFinger) {
  Pointer(Kind::PointerDown, kFinger, {10, 10});
  EXPECT_TRUE(Frame().sample.pressed);
  Pointer(Kind::PointerMove, kFinger, {20, 30});
  const Input::Sample held = Frame().sample;
  EXPECT_TRUE(held.pointerDown);
  EXPECT_FALSE(held.pressed);
  ExpectNear(held.position, {20, 30});
  Pointer(Kind::PointerUp, kFinger, {25, 30});
  const Input::Sample up = Frame().sample;
  EXPECT_TRUE(up.released);
  EXPECT_FALSE(up.pointerDown);
}

// The pointer that goes down first is followed until it lifts. Another finger's touch, moves and
// release, and the mouse's moves, change nothing meanwhile.
TEST_F(WindowInputTest, OnlyTheFirstPointerCounts) {
  Pointer(Kind::PointerDown, kFinger, {10, 10});
  Pointer(Kind::PointerDown, kSecondFinger, {500, 500});
  Pointer(Kind::PointerMove, kSecondFinger, {510, 510});
  Pointer(Kind::PointerMove, kMouse, {700, 700});
  Pointer(Kind::PointerUp, kSecondFinger, {510, 510});
  const Input::Sample sample = Frame().sample;
  EXPECT_TRUE(sample.pointerDown);
  EXPECT_FALSE(sample.released);
  ExpectNear(sample.position, {10, 10});
  // Once the first finger lifts, the second one's new touch is the pointer.
  Pointer(Kind::PointerUp, kFinger, {12, 12});
  Pointer(Kind::PointerDown, kSecondFinger, {300, 300});
  const Input::Sample next = Frame().sample;
  // One frame can carry the end of one touch and the start of the next, and the position is then
  // that of the new touch.
  EXPECT_TRUE(next.released && next.pressed && next.pointerDown);
  ExpectNear(next.position, {300, 300});
}

TEST_F(WindowInputTest, TheMouseMovesThePointerWhileNothingIsHeld) {
  Pointer(Kind::PointerMove, kMouse, {40, 50});
  EXPECT_FALSE(Frame().sample.pointerDown);
  Pointer(Kind::PointerMove, kFinger, {90, 90});  // a finger not down moves nothing
  ExpectNear(Frame().sample.position, {40, 50});
}

TEST_F(WindowInputTest, KeysAndTheCloseButtonLastOneFrame) {
  Send(Kind::Back);
  Send(Kind::ToggleFullscreen);
  Send(Kind::ToggleFullscreen);
  Send(Kind::Close);
  const FrameInput frame = Frame();
  EXPECT_TRUE(frame.sample.backPressed);
  // Toggles are counted and not flagged, so two in one frame are both passed on.
  EXPECT_EQ(frame.fullscreenToggles, 2);
  EXPECT_TRUE(frame.close);
  const FrameInput next = Frame();
  EXPECT_FALSE(next.sample.backPressed || next.close);
  EXPECT_EQ(next.fullscreenToggles, 0);
}

TEST_F(WindowInputTest, GoingToTheBackgroundIsReportedOnceAndReleasesThePointer) {
  Pointer(Kind::PointerDown, kMouse, {5, 5});
  // Takes the press out of the way, so the next frame starts with a pointer that is already held.
  Frame();
  Send(Kind::Background);  // focus lost
  Send(Kind::Background);  // then minimised
  const FrameInput away = Frame();
  // The value is true on leaving, false on returning, and empty when nothing changed since the
  // last report. Losing the window also ends the hold, or the pointer would stay down if its
  // release never arrived.
  EXPECT_EQ(away.background, std::optional<bool>(true));
  EXPECT_TRUE(away.sample.released);
  EXPECT_FALSE(away.sample.pointerDown);
  EXPECT_FALSE(Frame().background.has_value());
  // The release of the button that was held when focus went is not a second release.
  Pointer(Kind::PointerUp, kMouse, {5, 5});
  // The late release came before this event and is ignored, because the pointer was already let go
  // on the way out.
  Send(Kind::Foreground);
  const FrameInput back = Frame();
  EXPECT_EQ(back.background, std::optional<bool>(false));
  EXPECT_FALSE(back.sample.released);
}

// The state at the end of the frame is compared with the last one reported, so leaving and
// returning in between cancel out.
TEST_F(WindowInputTest, ABackgroundTripInsideOneFrameIsNotReported) {
  Send(Kind::Background);
  Send(Kind::Foreground);
  EXPECT_FALSE(Frame().background.has_value());
}

}  // namespace
}  // namespace lanehold
