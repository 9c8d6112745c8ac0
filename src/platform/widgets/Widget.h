#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/render/RenderList.h"
#include "platform/render/Tinted.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

class Camera;
class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where a pivot sits in a rectangle: x 0 left, 0.5 centre, 1 right; y 0 bottom, 1 top.
Vec2 PivotFraction(Pivot pivot);
// Corners of a `size` rectangle placed on the origin by `pivot`, in local space (y up):
// top left, top right, bottom right, bottom left.
std::array<Vec2, 4> PivotedCorners(Vec2 size, Pivot pivot);
// The axis-aligned screen rectangle around four screen points.
ScreenRect BoundingRect(const std::array<Vec2, 4>& corners);

// The template field "color" of a tinted component: it writes through SetColor, so the
// component's colour has one home.
struct TintField {
  Tinted& owner;
};

void ParseField(std::string_view text, Pivot& value, const FieldContext&);
void ParseField(std::string_view text, FillKind& value, const FieldContext&);
void ParseField(std::string_view text, TextAlign& value, const FieldContext&);
// "left top right bottom".
void ParseField(std::string_view text, SliceBorder& value, const FieldContext&);
void ParseField(std::string_view text, TintField& value, const FieldContext& context);

// Base of the screen widgets (labels, textures, sprites). A widget is a rectangle of
// `width` × `height` local units (design pixels under a root scaled 1/360) around its object's
// position, placed by `pivot`, drawn in `depth` order inside its panel (the nearest Panel among
// its ancestors), with its colour times the panel's alpha.
class Widget : public Tinted {
 public:
  float width = 100;
  float height = 100;
  Pivot pivot = Pivot::Center;
  int depth = 0;
  // Takes the pointer: the topmost such widget under the pointer receives presses and clicks,
  // and nothing below it does (a full-screen one blocks touches).
  bool raycastTarget = false;

  // Lists the widget fields for a derived type's DescribeFields.
  template <class Self>
  static void DescribeWidgetFields(FieldList<Self>& fields);

  // The panel this widget draws in, or nullptr.
  Panel* OwningPanel() const;
  // Colour with the alpha of every panel above multiplied in.
  Color FinalColor() const;
  // The widget's corners in world space: top left, top right, bottom right, bottom left.
  std::array<Vec2, 4> WorldCorners() const;
  // The middle of the rectangle in world space.
  Vec2 WorldCenter() const;
  // Whether a screen point (design pixels) lies on the widget as `camera` shows it: inside its
  // rectangle and not clipped away by a clipping panel above it.
  bool ContainsScreenPoint(const Camera& camera, Vec2 screen) const;

  // Appends this widget's draw commands for `camera`.
  virtual void Draw(const Camera& camera, RenderList& list) const = 0;

 protected:
  // Where and how the widget shows on a camera's screen.
  struct Placement {
    std::array<Vec2, 4> corners;  // screen corners, in WorldCorners order
    Color color;                  // FinalColor
    std::optional<ScreenRect> clip;
  };
  // Nothing when the widget would show nothing: fully transparent or clipped away.
  std::optional<Placement> PlaceOn(const Camera& camera) const;
  // Design pixels on `camera`'s screen per local unit of this widget, vertically.
  float ScreenScale(const Camera& camera) const;

 private:
  TintField colorField_{*this};
};

template <class Self>
void Widget::DescribeWidgetFields(FieldList<Self>& fields) {
  fields.Add("width", &Widget::width)
      .Add("height", &Widget::height)
      .Add("pivot", &Widget::pivot)
      .Add("depth", &Widget::depth)
      .Add("raycastTarget", &Widget::raycastTarget)
      .Add("color", &Widget::colorField_);
}

}  // namespace lanehold
