/*
 * Pins down the exact text and arithmetic of the SVG layer, from single numbers and colours
 * through transforms and path data to whole documents. The later tests build on the earlier rules:
 * path and transform text shows the same short number format, and the document tests use colours
 * read by Hex. Expected strings are compared literally, so a change in spacing or attribute order
 * can fail a test while the picture looks the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "art/Shapes.h"
#include "art/Svg.h"

namespace lanehold::art {
namespace {

TEST(FormatNumber, WritesAtMostTwoDecimalsWithoutNoise) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding must not leave a sign on zero, so -0.001 becomes "0" and not "-0". Trailing zeros go
  // as well: -2.499 rounds to -2.50 and is written "-2.5", and 0.996 becomes "1".
  const Case cases[] = {{0, "0"},     {-0.0, "0"},       {-0.001, "0"},       {12.5, "12.5"},
                        {100, "100"}, {3.14159, "3.14"}, {-2.499, "-2.5"},    {0.1 + 0.2, "0.3"},
                        {1e-9, "0"},  {1280, "1280"},    {-45.678, "-45.68"}, {0.996, "1"}};
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, RefusesNumbersThatAreNotFinite) {
  EXPECT_THROW(FormatNumber(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(Colours, ReadAndWriteHexAndRefuseMalformedText) {
  EXPECT_EQ(Hex("#2b1a12"), (Colour{0x2b, 0x1a, 0x12}));
  EXPECT_EQ(Hex("#A0b0C0"), (Colour{0xa0, 0xb0, 0xc0}));
  EXPECT_EQ(ToHex(Hex("#09fA3c")), "#09fa3c");
  // In turn: empty, no hash, five digits, seven digits, a letter outside hex, and a colour name.
  for (const char* bad : {"", "2b1a12", "#2b1a1", "#2b1a123", "#2b1g12", "red"}) {
    EXPECT_THROW(Hex(bad), std::invalid_argument) << bad;
  }
  // Halfway between 0 and 255 is 127.5, which rounds up to 128, or 0x80.
  EXPECT_EQ(Mix(Hex("#000000"), Hex("#ffffff"), 0.5), Hex("#808080"));
  EXPECT_EQ(Mix(Hex("#102030"), Hex("#ffffff"), 0), Hex("#102030"));
}

TEST(Affine, RotatesClockwiseOnScreenAndComposesRightToLeft) {
  // With y pointing down, a quarter turn takes the x axis to the y axis, which looks clockwise.
  const Vec2 down = Affine::Rotate(90).Apply({1, 0});
  EXPECT_NEAR(down.x, 0, 1e-12);
  EXPECT_NEAR(down.y, 1, 1e-12);
  // Scale first, then move.
  const Vec2 p = (Affine::Translate(10, 20) * Affine::Scale(2)).Apply({1, 1});
  // (1, 1) doubles to (2, 2) and then moves to (12, 22); the other order would give (22, 42).
  EXPECT_DOUBLE_EQ(p.x, 12);
  EXPECT_DOUBLE_EQ(p.y, 22);
}

TEST(PathData, WritesAbsoluteCommands) {
  PathData path;
  path.MoveTo({1, 2}).LineTo({3.333, -4}).ArcTo(5, 5, false, true, {6, 7}).Close();
  EXPECT_EQ(path.Text(), "M1 2 L3.33 -4 A5 5 0 0 1 6 7 Z");
  PathData more;
  more.MoveTo({0, 0}).LineTo({1, 1});
  // Appending keeps the second path's own M command, so it starts a separate subpath.
  EXPECT_EQ(path.Append(more).Text(), "M1 2 L3.33 -4 A5 5 0 0 1 6 7 Z M0 0 L1 1");
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(Document, DefinesEachDistinctGradientOnceInUserSpace) {
  Document document(10, 10);
  const LinearGradient shade = VerticalShade(Hex("#80c060"), 0, 10);
  document.Add(Rect(0, 0, 5, 5, 0, Filled(shade)));
  // The same gradient as the first rectangle's, so both must refer to one definition, g0. The glow
  // is the second distinct gradient and becomes g1.
  document.Add(Rect(5, 5, 5, 5, 0, Outlined(shade)));
  document.Add(Circle({5, 5}, 2, Filled(Glow({5, 5}, 2, Hex("#ffffff")))));
  const std::string text = document.Text();
  EXPECT_EQ(Count(text, "<linearGradient"), 1u);
  EXPECT_EQ(Count(text, "<radialGradient"), 1u);
  EXPECT_EQ(Count(text, "fill=\"url(#g0)\""), 2u);
  EXPECT_EQ(Count(text, "fill=\"url(#g1)\""), 1u);
  EXPECT_EQ(Count(text, "gradientUnits=\"userSpaceOnUse\""), 2u);
  EXPECT_NE(text.find("<defs>"), text.find("<rect"));
  EXPECT_LT(text.find("</defs>"), text.find("<rect"));  // defined before first use
}

TEST(Document, WritesTheShortestTransformAndKeepsStrokesWhenResized) {
  Document document(20, 20);
  Element moved = Circle({0, 0}, 1, Filled(Hex("#ffffff")));
  moved.transform = Affine::Translate(3, 4);
  document.Add(moved);
  document.Add(Circle({0, 0}, 1, Filled(Hex("#ffffff"))));
  document.Add(Resized({Circle({0, 0}, 1, Outlined(Hex("#ffffff")))}, 2));
  const std::string text = document.Text();
  EXPECT_EQ(Count(text, "transform=\"translate(3 4)\""), 1u);
  EXPECT_EQ(Count(text, "transform=\"matrix(2 0 0 2 0 0)\""), 1u);
  // Two in total, so the circle left at its default transform writes no attribute at all.
  EXPECT_EQ(Count(text, "transform="), 2u);
  // Doubled in size, the outline keeps its width on screen: half of it in its own units.
  EXPECT_EQ(Count(text, "stroke-width=\"2\""), 1u);
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // of the text's beginning.
  EXPECT_EQ(text.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" "
                       "viewBox=\"0 0 20 20\">",
                       0),
            0u);
}

}  // namespace
}  // namespace lanehold::art
