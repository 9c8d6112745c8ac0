#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"

namespace lanehold {

// An orthographic camera looking at the objects of its layers. The screen is 1280 × 720 design
// pixels; `orthographicSize` is half the screen height in world units (1: one world unit is
// 360 design pixels). Cameras draw in increasing `depth`. A camera with no layers draws nothing.
class Camera : public Component {
 public:
  static constexpr float kScreenWidth = 1280;
  static constexpr float kScreenHeight = 720;

  float orthographicSize = 1;
  int depth = 0;
  std::vector<std::string> layers;  // layer names drawn and hit-tested by this camera
  // Moved by camera shakes on top of the object's position.
  Vec2 shakeOffset;
  // What the screen shows behind everything when this is the deepest camera.
  Color background = Color::Black();
  // Its widgets lie over a field drawn by the cameras behind it (a battle's HUD over the
  // battlefield): a collider there that takes the pointer first keeps a press from them, as a
  // collider of this camera does (see Collider::takesPointerFirst).
  bool yieldsToField = false;

  static void DescribeFields(FieldList<Camera>& fields);

  bool DrawsLayer(const std::string& layer) const;
  // World point ↔ screen point in design pixels (origin top left, y down).
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }
  // The world point at the middle of the screen: the object's position plus the shake.
  Vec2 Center() const;

 protected:
  void Awake() override;
};

}  // namespace lanehold
