/*
 * Links box and circle colliders to the engine's physics and works out their shapes. On Awake a
 * collider first makes its size non-negative and then registers through Collider::Awake; OnDestroy
 * takes it out again. Shape() computes its result anew from the object's current scale, so nothing
 * here has to be updated when the scale changes.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(BoxCollider);
LANEHOLD_REGISTER_COMPONENT(CircleCollider);

bool ColliderShape::IsEmpty() const {
  // Written as a negated comparison so that NaN also counts as empty. A box needs both sides: half
  // extents of 50 and 0 are empty.
  if (kind == Kind::Circle) return !(radius > 0);
  return !(halfExtents.x > 0 && halfExtents.y > 0);
}

void ParseField(std::string_view text, ColliderEnabledField& value, const FieldContext& context) {
  bool enabled = true;
  // The bool argument selects another overload, so this does not call itself.
  ParseField(text, enabled, context);
  value.owner.SetEnabled(enabled);
}

Vec2 Collider::WorldCenter() const {
  // Applies the object's whole transform, whereas the centre in Shape() is only scaled.
  return Object().TransformPoint(offset);
}

void Collider::Awake() {
  GetEngine().GetPhysics().AddCollider(*this);
}

void Collider::OnDestroy() {
  GetEngine().GetPhysics().RemoveCollider(*this);
}

namespace {

Vec2 ScaledOffset(const GameObject& object, Vec2 offset) {
  const Vec2 scale = object.LossyScale();
  // The sign of the scale is kept, so a mirrored object mirrors the offset: x 10 at scale -2 gives
  // -20.
  return {offset.x * scale.x, offset.y * scale.y};
}

}  // namespace

void BoxCollider::DescribeFields(FieldList<BoxCollider>& fields) {
  DescribeColliderFields(fields);
  fields.Add("size", &BoxCollider::size);
}

void BoxCollider::Awake() {
  if (size.x < 0 || size.y < 0) {
    Log::Error("box collider on \"" + Object().Name() + "\": expected a size of 0 or more, found " +
               FormatFloat(size.x) + " " + FormatFloat(size.y) + "; using its magnitude");
    // Must happen before Collider::Awake, so that physics is handed a collider whose size is
    // already corrected.
    size = {std::abs(size.x), std::abs(size.y)};
  }
  Collider::Awake();
}

ColliderShape BoxCollider::Shape() const {
  const Vec2 scale = Object().LossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = ScaledOffset(Object(), offset);
  // Extents ignore mirroring, hence the magnitudes. A 100 by 100 box at scale (-2, 0.5) gets half
  // extents 100 and 25.
  shape.halfExtents = {size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2};
  return shape;
}

void CircleCollider::DescribeFields(FieldList<CircleCollider>& fields) {
  DescribeColliderFields(fields);
  fields.Add("radius", &CircleCollider::radius);
}

void CircleCollider::Awake() {
  if (radius < 0) {
    Log::Error("circle collider on \"" + Object().Name() +
               "\": expected a radius of 0 or more, found " + FormatFloat(radius) +
               "; using its magnitude");
    radius = std::abs(radius);
  }
  Collider::Awake();
}

ColliderShape CircleCollider::Shape() const {
  const Vec2 scale = Object().LossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.center = ScaledOffset(Object(), offset);
  // Unequal scales still give a circle: radius 50 at scale (-2, 1) becomes 100.
  shape.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  return shape;
}

}  // namespace lanehold
