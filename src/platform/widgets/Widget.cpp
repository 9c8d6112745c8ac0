/*
 * Works out where a widget lies and whether it can be seen or hit. Size and pivot give local
 * corners, the object's transform takes them to world space, and the camera to the screen. The hit
 * test goes the other way, from screen to local. The owning panel fades the colour and clips both
 * drawing and touches. The rest reads widget fields from text.
 */
#include "platform/widgets/Widget.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/EnumField.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Panel.h"

namespace lanehold {

namespace {

constexpr EnumNames<Pivot, 9> kPivotNames{{{"TopLeft", Pivot::TopLeft},
                                           {"Top", Pivot::Top},
                                           {"TopRight", Pivot::TopRight},
                                           {"Left", Pivot::Left},
                                           {"Center", Pivot::Center},
                                           {"Right", Pivot::Right},
                                           {"BottomLeft", Pivot::BottomLeft},
                                           {"Bottom", Pivot::Bottom},
                                           {"BottomRight", Pivot::BottomRight}}};

constexpr EnumNames<FillKind, 4> kFillNames{{{"None", FillKind::None},
                                             {"Horizontal", FillKind::Horizontal},
                                             {"Vertical", FillKind::Vertical},
                                             {"Radial360", FillKind::Radial360}}};

constexpr EnumNames<TextAlign, 3> kAlignNames{
    {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}}};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  // Rectangles that only touch at an edge count as overlapping.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

}  // namespace

// The pivot's place as a share of the size, measured from the left and from the bottom, as y
// points up.
Vec2 PivotFraction(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft:
      return {0, 1};
    case Pivot::Top:
      return {0.5f, 1};
    case Pivot::TopRight:
      return {1, 1};
    case Pivot::Left:
      return {0, 0.5f};
    case Pivot::Center:
      return {0.5f, 0.5f};
    case Pivot::Right:
      return {1, 0.5f};
    case Pivot::BottomLeft:
      return {0, 0};
    case Pivot::Bottom:
      return {0.5f, 0};
    case Pivot::BottomRight:
      return {1, 0};
  }
  // Reached only by a value outside the enum, which is treated as the centre.
  return {0.5f, 0.5f};
}

// Places the rectangle so that the pivot falls on the local origin: 100 by 40 with TopLeft gives
// (0, 0), (100, 0), (100, -40), (0, -40). Callers rely on this order, with corners 0 and 2
// opposite each other.
std::array<Vec2, 4> PivotedCorners(Vec2 size, Pivot pivot) {
  const Vec2 fraction = PivotFraction(pivot);
  const float left = -fraction.x * size.x;
  const float bottom = -fraction.y * size.y;
  const float right = left + size.x;
  const float top = bottom + size.y;
  return {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}};
}

// The smallest upright rectangle around the corners, whatever their order, with x and y at the
// lowest values; for a rotated widget it is larger than the widget.
ScreenRect BoundingRect(const std::array<Vec2, 4>& corners) {
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2 corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void ParseField(std::string_view text, Pivot& value, const FieldContext&) {
  ParseEnumField(text, value, kPivotNames);
}

void ParseField(std::string_view text, FillKind& value, const FieldContext&) {
  ParseEnumField(text, value, kFillNames);
}

void ParseField(std::string_view text, TextAlign& value, const FieldContext&) {
  ParseEnumField(text, value, kAlignNames);
}

void ParseField(std::string_view text, SliceBorder& value, const FieldContext&) {
  const auto pieces = SplitList(text, ' ');
  std::array<float, 4> edges{};
  std::size_t count = 0;
  for (const auto& piece : pieces) {
    // Repeated spaces leave empty pieces, which are not counted as edges.
    if (piece.empty()) continue;
    const auto edge = ParseFloat(piece);
    // The count test turns away a fifth number before it could be written past the array.
    if (!edge || *edge < 0 || count == edges.size()) {
      throw FieldError{"expected four edges \"left top right bottom\" of at least 0, found \"" +
                       std::string(text) + "\""};
    }
    edges[count++] = *edge;
  }
  // Catches too few numbers, such as "8 8 8".
  if (count != edges.size()) {
    throw FieldError{"expected four edges \"left top right bottom\", found \"" + std::string(text) +
                     "\""};
  }
  // Assigned only after every check, so a failed parse leaves the old border in place.
  value = {edges[0], edges[1], edges[2], edges[3]};
}

void ParseField(std::string_view text, TintField& value, const FieldContext& context) {
  Color color;
  ParseField(text, color, context);
  // Goes through the owner's setter, so the parsed colour takes the same path as one set by code.
  value.owner.SetColor(color);
}

Panel* Widget::OwningPanel() const {
  return PanelOf(Object());
}

Color Widget::FinalColor() const {
  Color color = GetColor();
  // Multiplies, so a widget at 0.5 in a panel at 0.8 is shown at 0.4; only this copy changes, not
  // the widget's own colour.
  if (const Panel* panel = OwningPanel()) color.a *= panel->FinalAlpha();
  return color;
}

std::array<Vec2, 4> Widget::WorldCorners() const {
  auto corners = PivotedCorners({width, height}, pivot);
  for (auto& corner : corners) corner = Object().TransformPoint(corner);
  return corners;
}

Vec2 Widget::WorldCenter() const {
  const auto corners = WorldCorners();
  // The midpoint of two opposite corners is the centre for any pivot, rotation or scale.
  return (corners[0] + corners[2]) * 0.5f;
}

bool Widget::ContainsScreenPoint(const Camera& camera, Vec2 screen) const {
  const Vec2 world = camera.ScreenToWorld(screen);
  // In local space the rectangle is upright, so plain comparisons are enough even for a rotated or
  // scaled widget.
  const Vec2 local = Object().InverseTransformPoint(world);
  const auto corners = PivotedCorners({width, height}, pivot);
  // The edges belong to the widget. Colour plays no part, so a fully clear widget can still be
  // hit.
  const bool inside = local.x >= corners[0].x && local.x <= corners[2].x &&
                      local.y >= corners[2].y && local.y <= corners[0].y;
  if (!inside) return false;
  const Panel* panel = OwningPanel();
  // The part of a widget that its panel clips away takes no touches; without a panel the whole
  // rectangle does.
  return !panel || panel->Reveals(world);
}

std::optional<Widget::Placement> Widget::PlaceOn(const Camera& camera) const {
  Placement placement;
  placement.color = FinalColor();
  // Tested first, which spares clear widgets the clip and corner work.
  if (placement.color.a <= 0) return std::nullopt;
  if (const Panel* panel = OwningPanel()) placement.clip = panel->ScreenClip(camera);
  // A clip without area hides everything. No clip at all means the opposite: the widget is drawn
  // whole.
  if (placement.clip && (placement.clip->width <= 0 || placement.clip->height <= 0))
    return std::nullopt;
  const auto world = WorldCorners();
  for (std::size_t i = 0; i < world.size(); ++i)
    placement.corners[i] = camera.WorldToScreen(world[i]);
  // Drops widgets wholly outside the clip, such as rows scrolled out of view. The bounding box may
  // keep a rotated one that just misses, and its clip still applies.
  if (placement.clip && !Overlap(BoundingRect(placement.corners), *placement.clip))
    return std::nullopt;
  return placement;
}

float Widget::ScreenScale(const Camera& camera) const {
  // Taken from the vertical scale alone; a mirrored object has a negative scale, and the absolute
  // value keeps the result from turning negative.
  return camera.PixelsPerUnit() * std::abs(Object().LossyScale().y);
}

}  // namespace lanehold
