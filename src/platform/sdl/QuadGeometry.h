#pragma once

#include <array>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/render/RenderList.h"

namespace lanehold {

// The geometry of image draws, apart from any renderer. Places on a quad are given in its unit
// square (s across from the top-left corner to the top-right one, t down to the bottom-left
// one); places on an image in texture coordinates (0..1 across and down).

struct UnitRect {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool operator==(const UnitRect&) const = default;
};

struct Extent {
  float width = 0;
  float height = 0;
};

// A part of the quad and the part of the image drawn on it.
struct QuadPiece {
  UnitRect place;
  UnitRect source;
  bool operator==(const QuadPiece&) const = default;
};

// The point of the quad at unit coordinates (s, t); corners are top left, top right, bottom
// right, bottom left.
Vec2 PointInQuad(const std::array<Vec2, 4>& corners, Vec2 unit);
// Width (top edge) and height (left edge) of the quad in design pixels.
Extent QuadExtent(const std::array<Vec2, 4>& corners);

// The whole image over the whole quad.
std::vector<QuadPiece> WholeImage();
// A nine-slice image: corners keep their size (the border in design pixels of the image at
// its natural size), edges stretch one way, the middle both. Borders wider than the quad
// shrink in proportion; empty pieces are left out.
std::vector<QuadPiece> NineSlicePieces(Extent drawn, Extent natural, const SliceBorder& border);
// The pieces mirrored left to right: each moves to the other side of the quad and shows its
// part of the image reversed (a source whose left is greater than its right).
std::vector<QuadPiece> Mirror(std::vector<QuadPiece> pieces);

// The part of the quad that a horizontal or vertical fill shows.
UnitRect LinearFillArea(const Fill& fill);
// The pieces cut to `area`, each source cut in proportion; pieces outside it are dropped.
std::vector<QuadPiece> CutPieces(const std::vector<QuadPiece>& pieces, UnitRect area);

// The pieces showing only `part` of the image (a texture holding that part alone, the rest of the
// image being transparent), their sources given in the part's own texture coordinates; pieces
// that show none of it are dropped.
std::vector<QuadPiece> CropToPart(const std::vector<QuadPiece>& pieces, UnitRect part);

// The part of an upright quad (edges along the axes, mirrored or not) that lies inside
// `visible`, so that a quad far larger than the screen is drawn as the piece that shows: a
// renderer given vertices millions of pixels out loses them or its precision. Empty when
// nothing of it shows; the whole quad when it is turned, or has no area.
UnitRect VisiblePart(const std::array<Vec2, 4>& corners, const ScreenRect& visible);

// The shown part of a radial fill as a triangle fan in unit coordinates: the centre first,
// then points on the square's edge from the top, clockwise (anticlockwise when inverted),
// through `amount` of a full turn. Empty when nothing shows.
std::vector<Vec2> RadialFillFan(float amount, bool invert);

}  // namespace lanehold
