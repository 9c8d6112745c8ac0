#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/RenderList.h"
#include "platform/Tinted.h"
#include "platform/Vec2.h"

namespace lanehold {

class Camera;
class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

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
  // Whether a screen point (design pixels) lies on the widget as `camera` shows it.
  bool ContainsScreenPoint(const Camera& camera, Vec2 screen) const;

  // Appends this widget's draw commands for `camera`.
  virtual void Draw(const Camera& camera, RenderList& list) const = 0;
};

}  // namespace lanehold
