/*
 * Draws a coin turned about its upright axis by squashing its parts sideways with the cosine of
 * the turn and showing its rim with the sine. Coin returns loose shapes, back to front, for use at
 * any place and size; GoldDrop puts them on a canvas and steps the turn from frame to frame. The
 * position marker is a separate drawing that uses none of the coin's shapes.
 */
#include "art/Coin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Shapes.h"
#include "art/UnitGear.h"

namespace lanehold::art {

namespace {

const Colour kCoinEdge = Hex("#c07c22");
// The coin is small: its outline is thinner than a character's.
constexpr double kCoinLine = 3;

// The shield on the coin's face, centred on the origin, `size` tall.
PathData Shield(double size) {
  // The outline below runs from -12 to 13, 25 units in all, so this factor makes it `size` tall.
  const double s = size / 25;
  PathData shield;
  shield.MoveTo({0, -12 * s}).LineTo({10 * s, -8 * s}).LineTo({10 * s, 0});
  shield.CurveTo({10 * s, 6 * s}, {5 * s, 10 * s}, {0, 13 * s});
  shield.CurveTo({-5 * s, 10 * s}, {-10 * s, 6 * s}, {-10 * s, 0});
  shield.LineTo({-10 * s, -8 * s}).Close();
  return shield;
}

}  // namespace

std::vector<Element> Coin(Vec2 centre, double radius, double turn) {
  const double radians = turn * std::numbers::pi / 180;
  // The absolute value keeps the width positive past 90 degrees, and the floor of 0.08 leaves a
  // sliver when the coin is edge on and the cosine is almost 0.
  const double face = std::max(0.08, std::abs(std::cos(radians)));
  const double thickness = radius * 0.22 * std::abs(std::sin(radians));
  const Vec2 back = centre + Vec2{thickness, 0};
  const LinearGradient gold{
      centre + Vec2{0, -radius},
      centre + Vec2{0, radius},
      {{0, Hex("#fff08a"), 1}, {0.5, Hex("#f2c040"), 1}, {1, Hex("#d89422"), 1}}};
  std::vector<Element> parts;
  // The rim seen as the coin turns: the back face and the band joining it to the front.
  if (thickness > 0.5) {
    parts.push_back(Ellipse(back, radius * face, radius, Outlined(kCoinEdge, kCoinLine)));
    parts.push_back(Rect(centre.x, centre.y - radius, thickness, radius * 2, 0, Filled(kCoinEdge)));
  } else {
    // Facing the viewer there is no side rim, so the back ellipse slips down by a tenth of the
    // radius and shows as a lower edge. Of the GoldDrop frames, 0 alone comes here; frame 1
    // already has a thickness of about 1.5.
    parts.push_back(Ellipse(centre + Vec2{0, radius * 0.1}, radius * face, radius,
                            Outlined(kCoinEdge, kCoinLine)));
  }
  parts.push_back(Ellipse(centre, radius * face, radius, Outlined(gold, kCoinLine)));
  parts.push_back(Ellipse(centre, radius * 0.72 * face, radius * 0.72,
                          Stroked(Hex("#b87a1e"), std::max(1.0, radius * 0.1))));
  Element shield =
      Path(Shield(radius * 0.95),
           {.fill = Hex("#c88a22"), .stroke = Hex("#fff3c4"), .strokeWidth = 1.6, .opacity = 1});
  // The shield is squeezed about its own origin first and then moved; the other order would shift
  // it off the coin.
  shield.transform = Affine::Translate(centre) * Affine::Scale(face, 1);
  parts.push_back(shield);
  // The shine goes once the turn passes 60 degrees: in GoldDrop, frames 3, 4 and 5 have none.
  if (face > 0.5) {
    PathData shine;
    shine.MoveTo(centre + Vec2{-radius * 0.72 * face, -radius * 0.25})
        .QuadTo(centre + Vec2{-radius * 0.6 * face, -radius * 0.7},
                centre + Vec2{-radius * 0.15 * face, -radius * 0.8});
    parts.push_back(Path(shine, Stroked(Hex("#ffffff"), radius * 0.12, 0.8)));
  }
  return parts;
}

Document GoldDrop(int frame) {
  Document coin(48, 48);
  // Eight frames step by 22.5 degrees. The next would be 180, which looks like frame 0 because
  // Coin uses absolute values, so the loop closes without a jump.
  const double turn = 180.0 * frame / kCoinFrames;
  coin.Add(SoftOval({24, 44}, 14, 3, Hex("#1a0c1e"), 0.35));
  coin.Add(Coin({24, 22}, 18, turn));
  if (frame == 0 || frame == 1) coin.Add(Glint({frame == 0 ? 15.0 : 17.0, 10}, 5));
  return coin;
}

Document PositionMarker() {
  Document marker(100, 90);
  const Vec2 centre{50, 60};
  marker.Add(SoftOval(centre, 46, 22, Hex("#fff2c8"), 0.55));
  // A ring of dashes round the spot.
  PathData dashes;
  // Dashes start every 22.5 degrees and span 12, leaving gaps of 10.5. Each MoveTo starts a new
  // piece, so one path holds the whole ring.
  for (int i = 0; i < 16; ++i) {
    const double a0 = (i * 22.5) * std::numbers::pi / 180;
    const double a1 = a0 + 12 * std::numbers::pi / 180;
    dashes.MoveTo(centre + Vec2{36 * std::cos(a0), 16 * std::sin(a0)});
    dashes.LineTo(centre + Vec2{36 * std::cos(a1), 16 * std::sin(a1)});
  }
  marker.Add(Path(dashes, Stroked(Hex("#fff8e8"), 2.5, 0.8)));
  // A faint plus standing over the spot.
  PathData plus;
  plus.MoveTo({50, 34}).LineTo({50, 58}).MoveTo({38, 46}).LineTo({62, 46});
  marker.Add(Path(plus, Stroked(Hex("#7a4a1a"), 10, 0.3)));
  marker.Add(Path(plus, Stroked(Hex("#fff6d8"), 6, 0.85)));
  return marker;
}

}  // namespace lanehold::art
