// The still effect pictures: shadow, critical hit, ice block, immunity marker, health bar.
#include "art/Effects.h"
#include "art/Shapes.h"

namespace lanehold::art {

namespace {

const Colour kIce = Hex("#9adcff");
const Colour kDeepIce = Hex("#3a8ad8");

// Six arms with two twigs each, centred on the origin.
std::vector<Element> Snowflake(double radius, Colour colour) {
  // The strokes of an arm are laid out pointing up, then turned by 60 degrees per step. With
  // radius 21 the twigs fork 11.55 from the centre and end 5.88 to either side at a height of
  // 16.8.
  PathData arms;
  for (int i = 0; i < 6; ++i) {
    const Affine turn = Affine::Rotate(60.0 * i);
    const auto at = [&turn](double x, double y) { return turn.Apply({x, y}); };
    arms.MoveTo(at(0, 0)).LineTo(at(0, -radius));
    arms.MoveTo(at(0, -radius * 0.55)).LineTo(at(-radius * 0.28, -radius * 0.8));
    arms.MoveTo(at(0, -radius * 0.55)).LineTo(at(radius * 0.28, -radius * 0.8));
  }
  // The arms share one path, so the colour goes over the ink of the whole flake and no arm's ink
  // crosses another.
  return {Path(arms, Stroked(kInk, radius * 0.34)), Path(arms, Stroked(colour, radius * 0.17))};
}

}  // namespace

Document GroundShadow() {
  Document shadow(90, 24);
  shadow.Add(SoftOval({45, 12}, 44, 11, Hex("#1a0c1e"), 0.5));
  return shadow;
}

Document CriticalMarker() {
  Document crit(80, 80);
  const Vec2 c{40, 40};
  // The glow fades to nothing at radius 38, short of the 40 from centre to edge, so no square
  // border shows.
  crit.Add(Circle(
      c, 38,
      Filled(RadialGradient{
          c,
          38,
          {{0, Hex("#fff2a0"), 0.9}, {0.5, Hex("#ff9a30"), 0.45}, {1, Hex("#ff6a20"), 0}}})));
  crit.Add(Path(Star(c, 12, 36, 20, 8), Outlined(Shading(Hex("#f04a2a"), {10, 10}, {70, 70}))));
  crit.Add(Path(Star(c, 8, 25, 13, 0), Outlined(Shading(Hex("#ffd040"), {20, 20}, {60, 60}), 3)));
  crit.Add(Path(Star(c, 4, 13, 5, 45), Filled(Hex("#fff8d8"))));
  for (const Vec2 spark : {Vec2{12, 14}, Vec2{68, 18}, Vec2{66, 66}}) {
    crit.Add(Path(Star(spark, 4, 6, 2, 0), Outlined(Hex("#fff2a0"), 1.5)));
  }
  return crit;
}

std::vector<Element> IceBlock() {
  std::vector<Element> block;
  const std::vector<Vec2> outline{{22, 14},   {70, 4},   {118, 12}, {134, 56}, {130, 140},
                                  {112, 156}, {28, 156}, {8, 138},  {6, 52}};
  // The fill is see-through, 0.45 to 0.6, so what lies under the block stays visible, while the
  // ink outline is solid.
  block.push_back(Polygon(
      outline,
      {.fill = LinearGradient{{0, 0},
                              {140, 160},
                              {{0, Hex("#e8f8ff"), 0.6}, {0.5, kIce, 0.45}, {1, kDeepIce, 0.6}}},
       .stroke = kInk,
       .strokeWidth = kOutline,
       .opacity = 1}));
  // Facet edges and glints on the ice.
  const Colour white = Hex("#ffffff");
  // The facet lines join corners of the outline to two inner corners, (44, 40) and (104, 46), so
  // moving an outline point means moving its lines too.
  block.push_back(Path(Polyline({{22, 14}, {44, 40}, {70, 4}}, false), Stroked(white, 2.5, 0.7)));
  block.push_back(Path(Polyline({{44, 40}, {36, 120}, {28, 156}}, false), Stroked(white, 2, 0.5)));
  block.push_back(Path(Polyline({{44, 40}, {104, 46}, {118, 12}}, false), Stroked(white, 2, 0.5)));
  block.push_back(
      Path(Polyline({{104, 46}, {112, 130}, {112, 156}}, false), Stroked(kDeepIce, 2, 0.45)));
  block.push_back(Path(Polyline({{6, 52}, {44, 40}}, false), Stroked(white, 2, 0.5)));
  block.push_back(Path(Polyline({{104, 46}, {134, 56}}, false), Stroked(kDeepIce, 2, 0.45)));
  block.push_back(Path(Polyline({{18, 60}, {18, 110}}, false), Stroked(white, 5, 0.6)));
  block.push_back(Path(Polyline({{26, 64}, {26, 84}}, false), Stroked(white, 3, 0.5)));
  // A cap of frost on top and icicles hanging at the foot.
  block.push_back(
      Path(SmoothOpen({{24, 15}, {46, 8}, {70, 6}, {96, 9}, {117, 13}}), Stroked(white, 6, 0.8)));
  // The icicles' points at y 159 hang 3 below the block's lower edge and stay inside the 160 of
  // FreezeBlock.
  for (const double x : {40.0, 62.0, 88.0, 106.0}) {
    block.push_back(Polygon({{x - 5, 150}, {x + 5, 150}, {x, 159}}, Filled(white, 0.75)));
  }
  Append(block, Transformed(Snowflake(9, white), Affine::Translate(98, 96)));
  return block;
}

Document FreezeBlock() {
  Document block(140, 160);
  block.Add(IceBlock());
  return block;
}

Document FreezeImmune() {
  Document marker(64, 64);
  const Colour red = Hex("#e8402a");
  marker.Add(Circle({32, 32}, 28, Filled(Hex("#fff6e0"), 0.85)));
  marker.Add(Transformed(Snowflake(21, kIce), Affine::Translate(32, 32)));
  // Ring and bar are both laid down in ink before either gets its red, so the bar's ink does not
  // cut across the red ring. The ink reaches 26 + 5 = 31 from the centre, within the picture's 32.
  marker.Add(Circle({32, 32}, 26, Stroked(kInk, 10)));
  marker.Add(Path(Polyline({{14, 14}, {50, 50}}, false), Stroked(kInk, 10)));
  marker.Add(Circle({32, 32}, 26, Stroked(red, 5)));
  marker.Add(Path(Polyline({{14, 14}, {50, 50}}, false), Stroked(red, 5)));
  return marker;
}

Document HealthBarGroove() {
  Document groove(80, 12);
  // The stroke is centred on the rectangle's edge, so an inset of half its width, 1.25, puts its
  // outer side exactly on the picture's border.
  groove.Add(Rect(1.25, 1.25, 77.5, 9.5, 4.75,
                  {.fill = VerticalShade(Hex("#2e1a12"), 1, 11),
                   .stroke = kInk,
                   .strokeWidth = 2.5,
                   .opacity = 1}));
  return groove;
}

Document HealthBarFill() {
  Document fill(80, 12);
  // The picture has the groove's size, so the two line up when laid on one another. The groove's
  // stroke ends 2.5 in, which leaves a gap of 0.5 around this fill at 3.
  fill.Add(Rect(3, 3, 74, 6, 3,
                Filled(LinearGradient{
                    {0, 3},
                    {0, 9},
                    {{0, Hex("#ff8a70"), 1}, {0.5, Hex("#e8402a"), 1}, {1, Hex("#a82418"), 1}}})));
  fill.Add(Rect(5, 3.8, 70, 1.6, 0.8, Filled(Hex("#ffe0d0"), 0.6)));
  return fill;
}

}  // namespace lanehold::art
