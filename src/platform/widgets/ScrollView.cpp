/*
 * Slides content by three means, the pointer, leftover velocity and a spring, which all end in
 * MoveRelative so that the object and the panel's clip offset change together. BeginDrag clears
 * the other two, Drag gathers a velocity, and EndDrag lets that velocity run on or drops it.
 * Update then advances the spring or, without one, the momentum. Bounds are measured in this
 * object's local space and scaled to the parent's before they move anything.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EnumField.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ScrollView);

namespace {

constexpr EnumNames<ScrollMovement, 2> kMovementNames{
    {{"Horizontal", ScrollMovement::Horizontal}, {"Vertical", ScrollMovement::Vertical}}};

// Momentum left after one second, as a rate: e^-9 (about a ten-thousandth).
constexpr float kMomentumDecay = 9;
// Below this speed (parent units per second) a released drag stops.
constexpr float kRestingSpeed = 1;
// A spring this close to its target (parent units) jumps the rest of the way.
constexpr float kSpringArrival = 0.05f;
// Offsets smaller than this are rounding, not a content out of view.
constexpr float kNoOffset = 1e-3f;

// How far a span [low, high] must move to cover the view [viewLow, viewHigh]; a span shorter
// than the view lines up with its low edge (`alignLow`) or its high edge.
float CoverOffset(float low, float high, float viewLow, float viewHigh, bool alignLow) {
  // With the view [0, 100], the short span [-30, 60] aligned low moves by 30 to [0, 90].
  if (high - low <= viewHigh - viewLow) return alignLow ? viewLow - low : viewHigh - high;
  // From here on the span is longer than the view, so at most one side can show a gap. With the
  // view [0, 100], [20, 150] moves by -20 and [-80, 70] by 30.
  if (low > viewLow) return viewLow - low;
  if (high < viewHigh) return viewHigh - high;
  return 0;
}

void Include(ScrollView::Area& area, Vec2 point) {
  area.min = {std::min(area.min.x, point.x), std::min(area.min.y, point.y)};
  area.max = {std::max(area.max.x, point.x), std::max(area.max.y, point.y)};
}

// Grows `area` by the widgets of all active descendants, with corners taken through world space so
// that nested scales and rotations count. Widgets on the starting object itself are left out.
void CollectBounds(const GameObject& object, const GameObject& space,
                   std::optional<ScrollView::Area>& area) {
  for (const auto& child : object.Children()) {
    // An inactive child drops its whole branch, while a disabled widget below drops only itself
    // and its children still count.
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    for (const auto& component : child->Components()) {
      const auto* widget = dynamic_cast<const Widget*>(component.get());
      if (!widget || widget->IsDestroyed() || !widget->IsEnabled()) continue;
      for (const Vec2 corner : widget->WorldCorners()) {
        const Vec2 local = space.InverseTransformPoint(corner);
        // The first corner seeds the area. Starting from a zero rectangle would wrongly pull the
        // origin into the bounds.
        if (!area) area = ScrollView::Area{local, local};
        Include(*area, local);
      }
    }
    CollectBounds(*child, space, area);
  }
}

// A zero scale yields 0, which keeps infinities and NaN out of the clip offset.
float Divided(float value, float by) {
  return by == 0 ? 0.0f : value / by;
}

}  // namespace

void ParseField(std::string_view text, ScrollMovement& value, const FieldContext&) {
  ParseEnumField(text, value, kMovementNames);
}

void ScrollView::DescribeFields(FieldList<ScrollView>& fields) {
  fields.Add("movement", &ScrollView::movement)
      .Add("restrictWithinPanel", &ScrollView::restrictWithinPanel)
      .Add("momentum", &ScrollView::momentum)
      .Add("springStrength", &ScrollView::springStrength);
}

void ScrollView::Awake() {
  panel_ = Object().GetComponentRef<Panel>();
  if (!panel_) {
    Log::Error(
        "scroll view \"" + Object().Name() +
        "\": expected a Panel on the same object; its content is neither clipped nor kept in view");
  }
}

void ScrollView::BeginDrag(const Camera& camera, Vec2 screen) {
  dragging_ = true;
  StopSpring();
  // Pressing a coasting list stops it, and the next throw is measured from rest.
  velocity_ = {};
  lastPointer_ = PointerInParent(camera, screen);
}

void ScrollView::Drag(const Camera& camera, Vec2 screen) {
  if (!dragging_) return;
  const Vec2 pointer = PointerInParent(camera, screen);
  Vec2 delta = AlongAxis(pointer - lastPointer_);
  // Keeps the full pointer, not the halved move, so distance lost past the edge is not made up
  // later.
  lastPointer_ = pointer;
  // Past the edge the content follows the finger at half speed.
  if (restrictWithinPanel && ConstrainOffset().Length() > kNoOffset) delta = delta * 0.5f;
  MoveRelative(delta);
  const float seconds = GetEngine().GetClock().UnscaledDeltaTime();
  // Averages with the last value to smooth uneven frames: from rest, moves of 10 units per 0.02 s
  // give 250, then 375, nearing 500. A finger held still halves it each frame, so resting before
  // letting go throws nothing. A frame of no time is skipped to avoid dividing by zero.
  if (seconds > 0) velocity_ = (velocity_ + delta / seconds) * 0.5f;
}

void ScrollView::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  // The velocity from Drag survives only when momentum is on and no spring back starts; Update
  // then carries it on.
  if (!momentum || RestrictWithinBounds()) velocity_ = {};
}

void ScrollView::MoveRelative(Vec2 delta) {
  Object().SetLocalPosition(Object().LocalPosition() + delta);
  if (Panel* panel = panel_.Get()) {
    // The offset is in this object's own units; the move is in its parent's.
    const Vec2 scale = Object().LocalScale();
    // At scale 2 a move of 10 parent units takes 5 off the offset, and those 5 local units are 10
    // in the parent, so the window stays still.
    panel->clipOffset -= Vec2{Divided(delta.x, scale.x), Divided(delta.y, scale.y)};
  }
}

void ScrollView::SpringTo(Vec2 target, float strength) {
  springTarget_ = target;
  springStrengthNow_ = strength;
  // Otherwise old momentum would resume once the spring had arrived.
  velocity_ = {};
}

std::optional<ScrollView::Area> ScrollView::ContentBounds() const {
  std::optional<Area> area;
  CollectBounds(Object(), Object(), area);
  return area;
}

std::optional<ScrollView::Area> ScrollView::ViewArea() const {
  const Panel* panel = panel_.Get();
  if (!panel) return std::nullopt;
  const auto corners = panel->LocalClipCorners();
  // Corners 3 and 1 serve as the low and high corner, matching the order PivotedCorners uses: top
  // left, top right, bottom right, bottom left.
  return Area{corners[3], corners[1]};
}

Vec2 ScrollView::ConstrainOffset() const {
  const auto content = ContentBounds();
  const auto view = ViewArea();
  // With nothing to show or no view to cover, the offset is zero, so no spring back ever starts.
  if (!content || !view) return {};
  const Vec2 scale = Object().LocalScale();
  if (movement == ScrollMovement::Horizontal) {
    // The scale turns a local distance into the parent's units, as SpringTo needs: a gap of 20 at
    // scale 0.5 is a move of 10.
    return {scale.x * CoverOffset(content->min.x, content->max.x, view->min.x, view->max.x, true),
            0};
  }
  return {0,
          scale.y * CoverOffset(content->min.y, content->max.y, view->min.y, view->max.y, false)};
}

bool ScrollView::RestrictWithinBounds() {
  if (!restrictWithinPanel) return false;
  const Vec2 offset = ConstrainOffset();
  if (offset.Length() <= kNoOffset) return false;
  // The offset is added to the present position because SpringTo takes a place, not a distance.
  SpringTo(Object().LocalPosition() + offset, springStrength);
  return true;
}

void ScrollView::Update() {
  if (dragging_) return;  // the pointer moves it
  const float seconds = GetEngine().GetClock().UnscaledDeltaTime();
  if (springTarget_) {
    AdvanceSpring(seconds);
  } else if (velocity_.Length() > 0) {
    AdvanceMomentum(seconds);
  }
}

void ScrollView::AdvanceSpring(float seconds) {
  const Vec2 position = Object().LocalPosition();
  const Vec2 target = *springTarget_;
  // Each millisecond closes `strength` thousandths of the distance left.
  const float step = std::clamp(0.001f * springStrengthNow_, 0.0f, 1.0f);
  // The power makes the easing independent of frame rate: two 8 ms steps leave as much as one of
  // 16 ms. At strength 13, 16 ms leave 0.987^16, about 81% of the way. At 1000 the base is 0 and
  // any positive time arrives at once. Long frames count as one second at most.
  const float left = std::pow(1 - step, std::min(seconds, 1.0f) * 1000);
  Vec2 next = target + (position - target) * left;
  if ((next - target).Length() < kSpringArrival) {
    next = target;
    // Ending on the exact target keeps the curve from creeping towards it for ever.
    springTarget_.reset();
  }
  MoveRelative(next - position);
}

void ScrollView::AdvanceMomentum(float seconds) {
  MoveRelative(velocity_ * seconds);
  // Exponential decay, so frame length does not change how fast it slows: after 0.1 s about 41% of
  // the speed is left.
  velocity_ = velocity_ * std::exp(-kMomentumDecay * seconds);
  // Checked on each coasting frame, so the spring takes over as soon as the content leaves the
  // view.
  if (RestrictWithinBounds() || velocity_.Length() < kRestingSpeed) velocity_ = {};
}

Vec2 ScrollView::PointerInParent(const Camera& camera, Vec2 screen) const {
  // The parent's space stands still while this object moves. In the object's own space each move
  // would shift the pointer reading and feed back into the next delta.
  const Vec2 world = camera.ScreenToWorld(screen);
  const GameObject* parent = Object().Parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

Vec2 ScrollView::AlongAxis(Vec2 vector) const {
  return movement == ScrollMovement::Horizontal ? Vec2{vector.x, 0} : Vec2{0, vector.y};
}

}  // namespace lanehold
