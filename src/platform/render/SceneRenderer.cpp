/*
 * Turns the scene tree into an ordered list of draw commands and answers which camera shows a
 * layer. One walk from the engine's roots gathers the visible components with their sort keys; the
 * lists are sorted once for the whole scene and then filtered per camera, which keeps their order.
 * Drawing goes camera by camera, and each item appends its own commands, so a later camera paints
 * over an earlier one. Nothing is cached here: each call walks the tree again.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

namespace {

// Objects are numbered as they are made; a component's place on its object breaks the tie.
struct CreationOrder {
  std::uint64_t object = 0;
  std::size_t component = 0;
  auto operator<=>(const CreationOrder&) const = default;
};

// An item with its sort keys, copied when it is collected. `std::sort` is not stable, so items
// with equal primary and secondary keys rely on `order` for a repeatable result.
template <class T>
struct Sorted {
  T* item;
  int primary;
  int secondary;
  CreationOrder order;
  bool operator<(const Sorted& other) const {
    return std::tie(primary, secondary, order) <
           std::tie(other.primary, other.secondary, other.order);
  }
};

struct SceneContents {
  std::vector<Sorted<Camera>> cameras;
  std::vector<Sorted<SpriteRenderer>> sprites;
  std::vector<Sorted<ParticleSystem>> particles;
  std::vector<Sorted<Widget>> widgets;
};

void Sort(SceneContents& contents) {
  std::sort(contents.cameras.begin(), contents.cameras.end());
  std::sort(contents.sprites.begin(), contents.sprites.end());
  std::sort(contents.particles.begin(), contents.particles.end());
  std::sort(contents.widgets.begin(), contents.widgets.end());
}

// The first cast that fits decides, so a component lands in at most one list; one that fits none
// is skipped.
void CollectComponent(Component& component, CreationOrder order, SceneContents& contents) {
  if (auto* camera = dynamic_cast<Camera*>(&component)) {
    contents.cameras.push_back({camera, camera->depth, 0, order});
  } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component)) {
    contents.sprites.push_back({sprite, sprite->sortingOrder, 0, order});
  } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
    contents.particles.push_back({particles, particles->sortingOrder, 0, order});
  } else if (auto* widget = dynamic_cast<Widget*>(&component)) {
    const Panel* panel = widget->OwningPanel();
    // The panel outranks the widget: a widget of depth 50 in a panel of depth 1 comes before one
    // of depth 0 in a panel of depth 2. Without a panel, the panel depth counts as 0.
    contents.widgets.push_back({widget, panel ? panel->depth : 0, widget->depth, order});
  }
}

// A hidden object hides everything below it.
void Collect(const GameObject& object, SceneContents& contents) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    // A disabled component is left out alone; its siblings and the child objects are still
    // visited.
    if (component.IsDestroyed() || !component.IsEnabled()) continue;
    CollectComponent(component, {object.InstanceId(), i}, contents);
  }
  for (const auto& child : object.Children()) Collect(*child, contents);
}

template <class T>
std::vector<T*> OnLayersOf(const Camera& camera, const std::vector<Sorted<T>>& items) {
  std::vector<T*> seen;
  for (const auto& entry : items) {
    if (camera.DrawsLayer(entry.item->Object().Layer())) seen.push_back(entry.item);
  }
  return seen;
}

// A camera's sprites and particle systems in one pass by sorting order.
void DrawSpritesAndParticles(const CameraView& view, RenderList& list) {
  // One cursor runs through the particle systems, which needs both lists sorted. With sprites at 0
  // and 5 and particle systems at 0, 3 and 5, the result is sprite 0, particles 0, particles 3,
  // sprite 5, then particles 5 from the last loop.
  auto particles = view.particles.begin();
  for (const SpriteRenderer* sprite : view.sprites) {
    for (; particles != view.particles.end() && (*particles)->sortingOrder < sprite->sortingOrder;
         ++particles) {
      (*particles)->Draw(*view.camera, list);
    }
    sprite->Draw(*view.camera, list);
  }
  for (; particles != view.particles.end(); ++particles) (*particles)->Draw(*view.camera, list);
}

// Follows the same visibility rules as Collect but gathers just cameras, so a caller that needs no
// views does not pay for sorting the rest.
void CollectCameras(const GameObject& object, std::vector<Sorted<Camera>>& cameras) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return;
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* camera = dynamic_cast<Camera*>(components[i].get());
    if (camera && !camera->IsDestroyed() && camera->IsEnabled()) {
      cameras.push_back({camera, camera->depth, 0, {object.InstanceId(), i}});
    }
  }
  for (const auto& child : object.Children()) CollectCameras(*child, cameras);
}

}  // namespace

std::vector<Camera*> CamerasByDepth(Engine& engine) {
  std::vector<Sorted<Camera>> sorted;
  for (const auto& root : engine.Roots()) CollectCameras(*root, sorted);
  std::sort(sorted.begin(), sorted.end());
  std::vector<Camera*> cameras;
  for (const auto& entry : sorted) cameras.push_back(entry.item);
  return cameras;
}

std::vector<CameraView> ViewsByDepth(Engine& engine) {
  SceneContents contents;
  for (const auto& root : engine.Roots()) Collect(*root, contents);
  Sort(contents);
  std::vector<CameraView> views;
  for (const auto& entry : contents.cameras) {
    const Camera& camera = *entry.item;
    views.push_back({entry.item, OnLayersOf(camera, contents.sprites),
                     OnLayersOf(camera, contents.particles), OnLayersOf(camera, contents.widgets)});
  }
  return views;
}

RenderList BuildRenderList(Engine& engine) {
  RenderList list;
  const auto views = ViewsByDepth(engine);
  // Without a camera the list keeps its default black and has no commands.
  if (!views.empty()) list.clearColor = views.front().camera->background;
  for (const auto& view : views) {
    DrawSpritesAndParticles(view, list);
    for (const Widget* widget : view.widgets) widget->Draw(*view.camera, list);
  }
  return list;
}

Camera* CameraShowing(Engine& engine, const GameObject& object) {
  const auto views = ViewsByDepth(engine);
  // Searched from the back, so at equal depths the camera created last wins, which is also the one
  // drawn last. Only the object's layer is tested, not whether the object is active.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (view->camera->DrawsLayer(object.Layer())) return view->camera;
  }
  return nullptr;
}

Camera* CameraDrawing(Engine& engine, const std::string& layer) {
  const auto cameras = CamerasByDepth(engine);
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if ((*camera)->DrawsLayer(layer)) return *camera;
  }
  return nullptr;
}

}  // namespace lanehold
