#pragma once

#include <string>
#include <vector>

#include "platform/render/RenderList.h"

namespace lanehold {

class Camera;
class Engine;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Widget;

// What one camera sees this frame: the enabled sprites, particle systems and widgets of its
// layers whose objects are active in the hierarchy, each list in drawing order (sprites and
// particle systems by sorting order, widgets by panel depth then widget depth; ties in creation
// order).
struct CameraView {
  Camera* camera = nullptr;
  std::vector<SpriteRenderer*> sprites;
  std::vector<ParticleSystem*> particles;
  std::vector<Widget*> widgets;
};

// The views of the active, enabled cameras, lowest depth first (ties in creation order). The
// pointers are valid until the scene changes.
std::vector<CameraView> ViewsByDepth(Engine& engine);

// The active, enabled cameras, lowest depth first (ties in creation order); valid until the
// scene changes.
std::vector<Camera*> CamerasByDepth(Engine& engine);

// The frame's drawing: for each camera by depth, its sprites and particle systems merged by
// sorting order (sprites first at equal orders), then its widgets. The screen is cleared to the
// deepest camera's background.
RenderList BuildRenderList(Engine& engine);

// The camera of the highest depth that draws the object's layer, or nullptr.
Camera* CameraShowing(Engine& engine, const GameObject& object);
// The active, enabled camera of the highest depth that draws the layer, or nullptr.
Camera* CameraDrawing(Engine& engine, const std::string& layer);

}  // namespace lanehold
