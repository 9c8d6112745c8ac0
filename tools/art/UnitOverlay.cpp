/*
 * Draws the pictures that float over a unit, each as a document of fixed size. A bar comes as two
 * documents of equal size, a groove and a fill, so one laid on the other lines up without an
 * offset. The alerts are painted from back to front: the glow and the backing shape go in first,
 * and each later shape covers what lies below it.
 */
#include "art/UnitOverlay.h"

#include <algorithm>

#include "art/Effects.h"
#include "art/Shapes.h"
#include "art/UnitCards.h"
#include "art/UnitGear.h"

namespace lanehold::art {

namespace {

Document Groove(double width, double height) {
  Document groove(width, height);
  // The stroke straddles its path, so the rectangle is set in by half a line and its outer edge
  // meets the canvas edge instead of being cut. At 70 x 10 the line is 2.5 and the rectangle 67.5
  // x 7.5 at 1.25.
  const double line = height < 10 ? 2 : 2.5;
  groove.Add(Rect(line / 2, line / 2, width - line, height - line, (height - line) / 2,
                  {.fill = VerticalShade(Hex("#2e1a12"), 0, height),
                   .stroke = kInk,
                   .strokeWidth = line,
                   .opacity = 1}));
  return groove;
}

// The bar's fill inside its groove, lit along the top.
Document Fill(double width, double height, Colour light, Colour mid, Colour dark) {
  Document fill(width, height);
  // Half a pixel more than the groove's line at either height, so a thin strip of the groove shows
  // round the fill. A height of 8 leaves a fill 3 high, 14 leaves 8.
  const double inset = height < 10 ? 2.5 : 3;
  const double h = height - inset * 2;
  fill.Add(Rect(inset, inset, width - inset * 2, h, h / 2,
                Filled(LinearGradient{
                    {0, inset}, {0, inset + h}, {{0, light, 1}, {0.5, mid, 1}, {1, dark, 1}}})));
  fill.Add(Rect(inset + 2, inset + 0.6, width - inset * 2 - 4, std::max(1.0, h * 0.28), 0.6,
                Filled(Hex("#ffffff"), 0.5)));
  return fill;
}

// A bubble pointing down at the unit, with something inside it.
std::vector<Element> Bubble(Colour fill, Colour glow) {
  PathData bubble;
  bubble.MoveTo({14, 4}).LineTo({42, 4}).QuadTo({52, 4}, {52, 14}).LineTo({52, 36});
  bubble.QuadTo({52, 46}, {42, 46}).LineTo({34, 46}).LineTo({28, 58}).LineTo({22, 46});
  bubble.LineTo({14, 46}).QuadTo({4, 46}, {4, 36}).LineTo({4, 14}).QuadTo({4, 4}, {14, 4}).Close();
  return {Circle({28, 26}, 30, Filled(Glow({28, 26}, 30, glow, 0.55))),
          Path(bubble, Outlined(VerticalShade(fill, 4, 46)))};
}

}  // namespace

Document UnitHealthBarBack() {
  return Groove(70, 10);
}

Document UnitHealthBarFill() {
  return Fill(70, 10, Hex("#b8f07a"), Hex("#5ac83a"), Hex("#2e8a22"));
}

Document ShootBarBack() {
  return Groove(70, 8);
}

Document ShootBarFill() {
  return Fill(70, 8, Hex("#fff0a0"), Hex("#f2b030"), Hex("#c87818"));
}

Document UpgradeBarBack() {
  return Groove(80, 14);
}

Document UpgradeBarFill() {
  Document fill = Fill(80, 14, Hex("#b8f4ff"), Hex("#3ab8f0"), Hex("#1e74c0"));
  // Chevrons pointing up the bar as it fills.
  for (double x = 10; x < 74; x += 10) {
    fill.Add(Path(Polyline({{x, 4.5}, {x + 4, 7}, {x, 9.5}}, false),
                  Stroked(Hex("#ffffff"), 1.6, 0.55)));
  }
  return fill;
}

Document ReloadAlert() {
  Document alert(56, 64);
  alert.Add(Bubble(Hex("#fff6d0"), Hex("#ffb030")));
  // A magazine inside an arrow going round it.
  PathData turn;
  turn.MoveTo({16, 20}).ArcTo(13, 13, true, true, {22, 37});
  // The same arc twice: ink 7 wide under orange 3.5 wide leaves a rim of 1.75 on either side.
  alert.Add(Path(turn, Stroked(kInk, 7)));
  alert.Add(Path(turn, Stroked(Hex("#f08a20"), 3.5)));
  alert.Add(Polygon({{16, 31}, {27, 39}, {16, 44}}, Outlined(Hex("#f08a20"), 2)));
  Element magazine =
      Rect(-5, -9, 10, 18, 2, Outlined(Shading(Hex("#5a5e6a"), {-5, 0}, {5, 0}, 0.4, 0.3)));
  magazine.transform = Affine::Translate(29, 25) * Affine::Rotate(12);
  alert.Add(magazine);
  Element bullet = Rect(-2, -12.5, 4, 5, 2, Outlined(kBrass, 1.5));
  // Sharing the magazine's transform keeps the bullet seated in its top at whatever tilt; the two
  // overlap by 1.5 before the turn.
  bullet.transform = magazine.transform;
  alert.Add(bullet);
  return alert;
}

Document UpgradeAlert() {
  Document alert(56, 64);
  alert.Add(Circle({28, 26}, 30, Filled(Glow({28, 26}, 30, Hex("#ffe070"), 0.6))));
  // The ribbon goes in before the disc, whose lower edge at 46 hides the ribbon's top at 44.
  alert.Add(Polygon({{20, 44}, {36, 44}, {28, 60}}, Outlined(kGold, 3)));
  alert.Add(Circle({28, 25}, 21, Outlined(Shading(Hex("#5ac83a"), {10, 6}, {46, 46}, 0.35, 0.35))));
  alert.Add(Circle({28, 25}, 17, Stroked(kGold, 3)));
  const std::vector<Vec2> arrow{{28, 11}, {40, 24}, {33, 24}, {33, 37},
                                {23, 37}, {23, 24}, {16, 24}};
  alert.Add(Polygon(arrow, Outlined(Hex("#ffffff"), 2.5)));
  for (const auto& [at, size] : {std::pair{Vec2{9, 9}, 6.0}, {Vec2{48, 12}, 5.0}}) {
    alert.Add(Path(Star(at, 5, size, size * 0.42, 0), Outlined(kGold, 1.6)));
  }
  return alert;
}

Document UnitFreezeEffect() {
  Document ice(100, 116);
  // One factor for both axes keeps the block's proportions: 140 units become the canvas's 100.
  ice.Add(Resized(IceBlock(), 100.0 / 140.0));
  return ice;
}

Document UpgradePricePlate() {
  Document plate(76, 26);
  plate.Add(PricePlate(76, 26));
  return plate;
}

}  // namespace lanehold::art
