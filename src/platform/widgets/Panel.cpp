/*
 * Works out how nested panels combine their alpha and clipping. Panels keep no links to each
 * other: each query walks up the object tree through ParentPanel and recurses, so moving an object
 * under another parent takes effect at the next query. Reveals tests a point in each clipping
 * panel's local space, while ScreenClip intersects rectangles on screen.
 */
#include "platform/widgets/Panel.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Panel);

namespace {

// Rectangles that don't meet give zero size, not a negative one: spans 0 to 100 and 150 to 200
// yield left 150, right 100, width 0.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

void Panel::DescribeFields(FieldList<Panel>& fields) {
  fields.Add("alpha", &Panel::alpha)
      .Add("depth", &Panel::depth)
      .Add("clipping", &Panel::clipping)
      .Add("clipCenter", &Panel::clipCenter)
      .Add("clipSize", &Panel::clipSize)
      .Add("clipOffset", &Panel::clipOffset);
}

Panel* PanelOf(const GameObject& object) {
  for (const GameObject* node = &object; node; node = node->Parent()) {
    if (auto* panel = node->GetComponent<Panel>()) return panel;
  }
  return nullptr;
}

// The search starts at the parent object; starting at this one would find this panel again and the
// recursive queries would never end.
Panel* Panel::ParentPanel() const {
  const GameObject* parent = Object().Parent();
  return parent ? PanelOf(*parent) : nullptr;
}

float Panel::FinalAlpha() const {
  const Panel* parent = ParentPanel();
  return alpha * (parent ? parent->FinalAlpha() : 1.0f);
}

std::array<Vec2, 4> Panel::LocalClipCorners() const {
  auto corners = PivotedCorners(clipSize, Pivot::Center);
  for (auto& corner : corners) corner += clipCenter + clipOffset;
  return corners;
}

bool Panel::Reveals(Vec2 world) const {
  if (clipping) {
    const Vec2 local = Object().InverseTransformPoint(world);
    const auto corners = LocalClipCorners();
    // Local y grows upwards, so corner 0 holds the smallest x and largest y and corner 2 the
    // opposite. Points on the edge count as inside.
    const bool inside = local.x >= corners[0].x && local.x <= corners[2].x &&
                        local.y >= corners[2].y && local.y <= corners[0].y;
    if (!inside) return false;
  }
  const Panel* parent = ParentPanel();
  return !parent || parent->Reveals(world);
}

std::optional<ScreenRect> Panel::ScreenClip(const Camera& camera) const {
  const Panel* parent = ParentPanel();
  std::optional<ScreenRect> outer = parent ? parent->ScreenClip(camera) : std::nullopt;
  // A panel that doesn't clip passes on the limits from above unchanged.
  if (!clipping) return outer;
  auto corners = LocalClipCorners();
  for (auto& corner : corners) corner = camera.WorldToScreen(Object().TransformPoint(corner));
  // A rotated clip area becomes its upright bounding box here, so this can keep more than Reveals
  // accepts.
  const ScreenRect own = BoundingRect(corners);
  return outer ? Intersect(*outer, own) : own;
}

TweenId FadePanelTo(const Ref<Panel>& panel, float alpha, TweenOptions options) {
  if (!panel) return {};
  const float from = panel->alpha;
  auto apply = [panel, from, alpha](float t) {
    // The tween is tied to the object, so the panel itself is checked before writing.
    if (panel) panel->alpha = from + (alpha - from) * t;
  };
  const Ref<GameObject> owner = panel->Object().SelfRef();
  return owner->GetEngine().Tweens().Start(owner, std::move(apply), std::move(options));
}

}  // namespace lanehold
