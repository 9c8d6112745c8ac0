#pragma once

#include <array>
#include <string>

#include "platform/base/Vec2.h"
#include "platform/render/RenderList.h"
#include "platform/render/Tinted.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

class Camera;

// Draws a sprite (resource path without extension) over a `size` rectangle of local units
// placed on the object by `pivot`, tinted by its colour. Cameras draw their layers' sprites
// before their widgets, in increasing `sortingOrder`, ties in creation order.
class SpriteRenderer : public Tinted {
 public:
  std::string sprite;
  int sortingOrder = 0;
  bool flipX = false;
  Vec2 size{100, 100};
  Pivot pivot = Pivot::Center;

  static void DescribeFields(FieldList<SpriteRenderer>& fields);

  // The sprite's corners in world space: top left, top right, bottom right, bottom left.
  std::array<Vec2, 4> WorldCorners() const;
  Vec2 WorldCenter() const;
  // Appends the sprite's draw command for `camera` (nothing without a sprite or when clear).
  void Draw(const Camera& camera, RenderList& list) const;

 private:
  TintField colorField_{*this};
};

}  // namespace lanehold
