/*
 * Maps points between world and screen around a centre that includes the shake, and tells which
 * layers the camera draws; both mappings scale by PixelsPerUnit, so Awake first replaces a size of
 * 0 or less.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Camera);

void Camera::DescribeFields(FieldList<Camera>& fields) {
  fields.Add("orthographicSize", &Camera::orthographicSize)
      .Add("depth", &Camera::depth)
      .Add("layers", &Camera::layers)
      .Add("shakeOffset", &Camera::shakeOffset)
      .Add("background", &Camera::background)
      .Add("yieldsToField", &Camera::yieldsToField);
}

void Camera::Awake() {
  // PixelsPerUnit divides by this size. It is checked only on waking, so code that changes it
  // later must keep it above 0.
  if (orthographicSize <= 0) {
    Log::Error("camera \"" + Object().Name() + "\": expected an orthographicSize above 0, found " +
               FormatFloat(orthographicSize) + "; using 1");
    orthographicSize = 1;
  }
}

bool Camera::DrawsLayer(const std::string& layer) const {
  return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

Vec2 Camera::Center() const {
  return Object().Position() + shakeOffset;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  // With size 1 and the centre at (0, 0), world (1, 0.5) gives the offset (360, 180) and lands on
  // (1000, 180); ScreenToWorld undoes exactly these steps.
  const Vec2 offset = (world - Center()) * PixelsPerUnit();
  return {kScreenWidth / 2 + offset.x, kScreenHeight / 2 - offset.y};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const Vec2 offset{screen.x - kScreenWidth / 2, kScreenHeight / 2 - screen.y};
  return Center() + offset / PixelsPerUnit();
}

}  // namespace lanehold
