#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Camera;
class Panel;

enum class ScrollMovement { Horizontal, Vertical };

void ParseField(std::string_view text, ScrollMovement& value, const FieldContext&);

// Scrolls the widgets below it through the clipping Panel on the same object: dragging moves
// this object along one axis and the panel's clip offset the other way, so the window stays
// put on screen while the content slides. A released drag keeps its momentum and then, when
// the content has left the view, springs back so that it covers the view again (content
// smaller than the view lines up with its left or top edge). A spring mover eases the content
// to any local position. Everything runs in real time, so it works while the game is paused.
class ScrollView : public Component {
 public:
  // A local rectangle, y up.
  struct Area {
    Vec2 min;
    Vec2 max;
  };

  ScrollMovement movement = ScrollMovement::Horizontal;
  bool restrictWithinPanel = true;
  bool momentum = true;
  float springStrength = 13;  // of the spring back into the view

  static void DescribeFields(FieldList<ScrollView>& fields);

  // A drag by the pointer, as `camera` shows it; called by the pointer dispatch.
  void BeginDrag(const Camera& camera, Vec2 screen);
  void Drag(const Camera& camera, Vec2 screen);
  void EndDrag();
  bool IsDragging() const { return dragging_; }

  // Moves the content by `delta` in the parent's space, the clip offset with it.
  void MoveRelative(Vec2 delta);
  // Eases this object's local position to `target` in real time; higher strength is faster
  // (1000 or more arrives at once). A drag or StopSpring ends it.
  void SpringTo(Vec2 target, float strength = 13);
  void StopSpring() { springTarget_.reset(); }
  bool IsSpringing() const { return springTarget_.has_value(); }

  // The content's bounds (the widgets below this object) and the view (the panel's clip
  // rectangle), in this object's local space; nothing without widgets or a panel.
  std::optional<Area> ContentBounds() const;
  std::optional<Area> ViewArea() const;
  // How far the content must move along the scroll axis to cover the view again.
  Vec2 ConstrainOffset() const;
  // Springs back into the view when the content has left it; returns whether it had to.
  bool RestrictWithinBounds();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Vec2 PointerInParent(const Camera& camera, Vec2 screen) const;
  Vec2 AlongAxis(Vec2 vector) const;
  void AdvanceSpring(float seconds);
  void AdvanceMomentum(float seconds);

  Ref<Panel> panel_;
  bool dragging_ = false;
  Vec2 lastPointer_;  // in the parent's space
  Vec2 velocity_;     // parent units per second
  std::optional<Vec2> springTarget_;
  float springStrengthNow_ = 13;
};

}  // namespace lanehold
