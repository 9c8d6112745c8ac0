#pragma once

#include <string>

#include "platform/base/Vec2.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Input.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold::test {

// A screen built as the game builds one: a root scaled 1/360 on its own layer, with a camera
// at the root's origin, so that positions and sizes below it are design pixels and the root's
// origin is the middle of the screen.
class UiTestScene {
 public:
  static constexpr float kRootScale = 1.0f / 360.0f;

  UiTestScene(Engine& engine, const std::string& layer = "UI", int cameraDepth = 0)
      : engine_(engine), root_(engine.CreateObject(layer + " Root")) {
    root_->SetLayer(layer);
    root_->SetLocalScale({kRootScale, kRootScale});
    auto camera = engine.CreateObject("Camera", root_.Get());
    auto& view = camera->AddComponent<Camera>();
    view.layers = {layer};
    view.depth = cameraDepth;
    camera_ = view.RefAs<Camera>();
  }

  GameObject& Root() const { return *root_; }
  Camera& GetCamera() const { return *camera_; }

  // A child object at a position in design pixels (from the screen's middle, y up).
  GameObject& AddObject(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
    auto object = engine_.CreateObject(name, parent ? parent : root_.Get());
    object->SetLocalPosition(position);
    return *object;
  }

  // A textured rectangle of `size` design pixels centred on `position`.
  TextureWidget& AddTexture(const std::string& name, Vec2 position, Vec2 size,
                            GameObject* parent = nullptr, int depth = 0) {
    auto& widget = AddObject(name, position, parent).AddComponent<TextureWidget>();
    widget.texture = "Textures/" + name;
    widget.width = size.x;
    widget.height = size.y;
    widget.depth = depth;
    return widget;
  }

 private:
  Engine& engine_;
  Ref<GameObject> root_;
  Ref<Camera> camera_;
};

// Where a design-pixel position below a UiTestScene root shows on the screen.
inline Vec2 ScreenOf(Vec2 position) {
  return {640 + position.x, 360 - position.y};
}

// One frame with the pointer as given.
inline void PointerFrame(Engine& engine, Vec2 screen, bool down, bool pressed, bool released) {
  engine.GetInput().Feed(
      {.pointerDown = down, .pressed = pressed, .released = released, .position = screen});
  engine.Frame(1.0f / 60.0f);
}
inline void PressAt(Engine& engine, Vec2 screen) {
  PointerFrame(engine, screen, true, true, false);
}
inline void HoldAt(Engine& engine, Vec2 screen) {
  PointerFrame(engine, screen, true, false, false);
}
inline void ReleaseAt(Engine& engine, Vec2 screen) {
  PointerFrame(engine, screen, false, false, true);
}
// Pointer up and still.
inline void IdleFrame(Engine& engine, Vec2 screen = {}) {
  PointerFrame(engine, screen, false, false, false);
}
inline void TapAt(Engine& engine, Vec2 screen) {
  PressAt(engine, screen);
  ReleaseAt(engine, screen);
}

}  // namespace lanehold::test
