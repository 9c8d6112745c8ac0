#pragma once

#include <array>
#include <optional>

#include "platform/base/Vec2.h"
#include "platform/render/RenderList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Tween.h"

namespace lanehold {

class Camera;

// Groups the widgets below it: they draw in this panel's `depth` order among panels, with its
// `alpha` multiplied in (and that of the panels above it), clipped to its clip rectangle when
// `clipping` is on. Dialogs, the HUD and scroll views each have one.
class Panel : public Component {
 public:
  float alpha = 1;
  int depth = 0;
  bool clipping = false;
  // Clip rectangle in local units around the object's position, moved by `clipOffset`
  // (scroll views move their content and the offset together).
  Vec2 clipCenter;
  Vec2 clipSize{1280, 720};
  Vec2 clipOffset;

  static void DescribeFields(FieldList<Panel>& fields);

  // The nearest panel among the object's ancestors (not this one), or nullptr.
  Panel* ParentPanel() const;
  // alpha × the alpha of every panel above.
  float FinalAlpha() const;

  // The clip rectangle's corners in this object's local space: top left, top right, bottom
  // right, bottom left.
  std::array<Vec2, 4> LocalClipCorners() const;
  // Whether a world point survives the clipping of this panel and every panel above it.
  bool Reveals(Vec2 world) const;
  // The screen rectangle left by this panel's clipping and that of the panels above it, or
  // nothing when none of them clips. It may be empty (width or height 0).
  std::optional<ScreenRect> ScreenClip(const Camera& camera) const;
};

// The nearest panel on the object or one of its ancestors, or nullptr.
Panel* PanelOf(const GameObject& object);

// Tweens the panel's alpha from where it is now to `alpha`; the tween dies with the panel's
// object. Nothing happens for a panel already gone.
TweenId FadePanelTo(const Ref<Panel>& panel, float alpha, TweenOptions options);

}  // namespace lanehold
