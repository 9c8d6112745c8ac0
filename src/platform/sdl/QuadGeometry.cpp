#include "platform/sdl/QuadGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace lanehold {

namespace {

// Split points of one axis of a nine-slice image: where the edges end on the quad and on the
// image.
struct SliceAxis {
  std::array<float, 4> place;
  std::array<float, 4> source;
};

// Two borders that together exceed `length` shrink to share it in proportion.
std::array<float, 2> FitBorders(float first, float second, float length) {
  first = std::max(first, 0.0f);
  second = std::max(second, 0.0f);
  const float total = first + second;
  if (total <= length || total <= 0) return {first, second};
  const float shrink = length / total;
  return {first * shrink, second * shrink};
}

std::array<float, 4> SplitPoints(float first, float second, float length) {
  if (length <= 0) return {0, 0, 1, 1};
  const auto [start, end] = FitBorders(first, second, length);
  return {0, start / length, 1 - end / length, 1};
}

SliceAxis SliceOneAxis(float first, float second, float drawn, float natural) {
  return {SplitPoints(first, second, drawn), SplitPoints(first, second, natural)};
}

float CutAt(float value, float from, float to, float sourceFrom, float sourceTo) {
  const float share = (value - from) / (to - from);
  return sourceFrom + (sourceTo - sourceFrom) * share;
}

// One axis of a piece: where it lies on the quad and what of the image it shows there.
struct Span {
  float placeFrom;
  float placeTo;
  float sourceFrom;
  float sourceTo;
};

// The span kept to where its source lies between `low` and `high` (a mirrored source runs from
// high to low and stays so), the source then read with that range as 0..1.
std::optional<Span> KeepSource(const Span& span, float low, float high) {
  const float length = high - low;
  // A piece that stretches one line of the picture (the middle of a nine-slice whose borders
  // fill the picture) stays whole while that line shows.
  if (span.sourceFrom == span.sourceTo) {
    if (span.sourceFrom < low || span.sourceFrom > high) return std::nullopt;
    const float line = (span.sourceFrom - low) / length;
    return Span{span.placeFrom, span.placeTo, line, line};
  }
  const float from = std::clamp(span.sourceFrom, low, high);
  const float to = std::clamp(span.sourceTo, low, high);
  if (from == to) return std::nullopt;
  const auto placeOf = [&span](float source) {
    return CutAt(source, span.sourceFrom, span.sourceTo, span.placeFrom, span.placeTo);
  };
  return Span{placeOf(from), placeOf(to), (from - low) / length, (to - low) / length};
}

// The point where a ray from the centre at `angle` (clockwise from straight up) leaves the
// unit square.
Vec2 EdgePointAt(float angle) {
  const Vec2 direction{std::sin(angle), -std::cos(angle)};
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2{0.5f, 0.5f} + direction * reach;
}

// The unit range of an edge from `from` to `to` that falls between `low` and `high`.
std::pair<float, float> UnitRange(float from, float to, float low, float high) {
  const float a = (low - from) / (to - from);
  const float b = (high - from) / (to - from);
  return {std::clamp(std::min(a, b), 0.0f, 1.0f), std::clamp(std::max(a, b), 0.0f, 1.0f)};
}

}  // namespace

Vec2 PointInQuad(const std::array<Vec2, 4>& corners, Vec2 unit) {
  const Vec2 top = Vec2::Lerp(corners[0], corners[1], unit.x);
  const Vec2 bottom = Vec2::Lerp(corners[3], corners[2], unit.x);
  return Vec2::Lerp(top, bottom, unit.y);
}

Extent QuadExtent(const std::array<Vec2, 4>& corners) {
  return {(corners[1] - corners[0]).Length(), (corners[3] - corners[0]).Length()};
}

std::vector<QuadPiece> WholeImage() {
  return {QuadPiece{}};
}

std::vector<QuadPiece> NineSlicePieces(Extent drawn, Extent natural, const SliceBorder& border) {
  const SliceAxis across = SliceOneAxis(border.left, border.right, drawn.width, natural.width);
  const SliceAxis down = SliceOneAxis(border.top, border.bottom, drawn.height, natural.height);
  std::vector<QuadPiece> pieces;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const QuadPiece piece{
          {across.place[column], down.place[row], across.place[column + 1], down.place[row + 1]},
          {across.source[column], down.source[row], across.source[column + 1],
           down.source[row + 1]}};
      if (!piece.place.IsEmpty()) pieces.push_back(piece);
    }
  }
  return pieces;
}

std::vector<QuadPiece> Mirror(std::vector<QuadPiece> pieces) {
  for (QuadPiece& piece : pieces) {
    piece.place = {1 - piece.place.right, piece.place.top, 1 - piece.place.left,
                   piece.place.bottom};
    piece.source = {piece.source.right, piece.source.top, piece.source.left, piece.source.bottom};
  }
  return pieces;
}

UnitRect LinearFillArea(const Fill& fill) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  switch (fill.kind) {
    case FillKind::Horizontal:
      return fill.invert ? UnitRect{1 - amount, 0, 1, 1} : UnitRect{0, 0, amount, 1};
    case FillKind::Vertical:
      return fill.invert ? UnitRect{0, 0, 1, amount} : UnitRect{0, 1 - amount, 1, 1};
    case FillKind::None:
    case FillKind::Radial360:
      break;
  }
  return {};
}

std::vector<QuadPiece> CutPieces(const std::vector<QuadPiece>& pieces, UnitRect area) {
  std::vector<QuadPiece> cut;
  for (const QuadPiece& piece : pieces) {
    const UnitRect& place = piece.place;
    const UnitRect& source = piece.source;
    const UnitRect kept{std::max(place.left, area.left), std::max(place.top, area.top),
                        std::min(place.right, area.right), std::min(place.bottom, area.bottom)};
    if (kept.IsEmpty()) continue;
    cut.push_back({kept,
                   {CutAt(kept.left, place.left, place.right, source.left, source.right),
                    CutAt(kept.top, place.top, place.bottom, source.top, source.bottom),
                    CutAt(kept.right, place.left, place.right, source.left, source.right),
                    CutAt(kept.bottom, place.top, place.bottom, source.top, source.bottom)}});
  }
  return cut;
}

std::vector<QuadPiece> CropToPart(const std::vector<QuadPiece>& pieces, UnitRect part) {
  std::vector<QuadPiece> cropped;
  for (const QuadPiece& piece : pieces) {
    const auto across =
        KeepSource({piece.place.left, piece.place.right, piece.source.left, piece.source.right},
                   part.left, part.right);
    const auto down =
        KeepSource({piece.place.top, piece.place.bottom, piece.source.top, piece.source.bottom},
                   part.top, part.bottom);
    if (!across || !down) continue;
    cropped.push_back({{across->placeFrom, down->placeFrom, across->placeTo, down->placeTo},
                       {across->sourceFrom, down->sourceFrom, across->sourceTo, down->sourceTo}});
  }
  return cropped;
}

UnitRect VisiblePart(const std::array<Vec2, 4>& corners, const ScreenRect& visible) {
  const Vec2 topLeft = corners[0];
  const Vec2 topRight = corners[1];
  const Vec2 bottomLeft = corners[3];
  const bool upright = topLeft.y == topRight.y && topLeft.x == bottomLeft.x;
  if (!upright || topLeft.x == topRight.x || topLeft.y == bottomLeft.y) return {};
  const auto [left, right] = UnitRange(topLeft.x, topRight.x, visible.x, visible.x + visible.width);
  const auto [top, bottom] =
      UnitRange(topLeft.y, bottomLeft.y, visible.y, visible.y + visible.height);
  return {left, top, right, bottom};
}

std::vector<Vec2> RadialFillFan(float amount, bool invert) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float end = amount * kTurn;
  std::vector<Vec2> fan{{0.5f, 0.5f}, EdgePointAt(0)};
  // Corners of the square lie at the odd eighths of the turn.
  for (int eighth = 1; eighth < 8; eighth += 2) {
    const float corner = static_cast<float>(eighth) * kTurn / 8;
    if (corner >= end) break;
    fan.push_back(EdgePointAt(corner));
  }
  fan.push_back(EdgePointAt(end));
  if (invert) {
    for (Vec2& point : fan) point.x = 1 - point.x;
  }
  return fan;
}

}  // namespace lanehold
