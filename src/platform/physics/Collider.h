#pragma once

#include <string>
#include <string_view>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

class Collider;

// The shape a collider gives its object's body, in world units: `center` is the offset from
// the object's position before the object's rotation is applied.
struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 halfExtents;  // a box's
  float radius = 0;  // a circle's

  // A shape without area (an object scaled to zero) takes no part in physics.
  bool IsEmpty() const;
  bool operator==(const ColliderShape&) const = default;
};

// The "enabled" field of a template, which switches the component itself on or off.
struct ColliderEnabledField {
  Collider& owner;
};
void ParseField(std::string_view text, ColliderEnabledField& value, const FieldContext& context);

// Base of the shapes that give an object a body for contacts and queries (see Physics). Sizes
// and offsets are in the object's local units, so the shape scales with the object; the layer
// is the object's. A disabled collider takes no part until it is enabled again.
class Collider : public Component {
 public:
  Vec2 offset;
  // Triggers only report contacts ("OnTriggerEnter"); see Physics for solid pairs.
  bool isTrigger = false;
  // The kind of body in the physics settings' collision matrix (see CollisionMatrix), which
  // says what it meets in contacts. Set it before the collider's first physics step (a
  // template does); a later change reports the contacts it begins a step later.
  std::string category = "Default";
  // A press on this collider is the game's even where a widget of the same camera, or of a
  // camera in front that yields to the field (Camera::yieldsToField), lies over it: the widget
  // is not pressed (a coin or a unit on the field under a HUD button).
  bool takesPointerFirst = false;

  // The shape for the object's current scale.
  virtual ColliderShape Shape() const = 0;
  // The shape's centre in the world.
  Vec2 WorldCenter() const;

 protected:
  template <class Self>
  static void DescribeColliderFields(FieldList<Self>& fields) {
    fields.Add("offset", &Collider::offset)
        .Add("isTrigger", &Collider::isTrigger)
        .Add("category", &Collider::category)
        .Add("takesPointerFirst", &Collider::takesPointerFirst)
        .Add("enabled", &Collider::enabledField_);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  ColliderEnabledField enabledField_{*this};
};

// A box of `size` local units (design pixels under the usual roots scaled 1/360).
class BoxCollider : public Collider {
 public:
  Vec2 size{100, 100};

  static void DescribeFields(FieldList<BoxCollider>& fields);
  ColliderShape Shape() const override;

 protected:
  void Awake() override;
};

// A circle of `radius` local units, scaled by the larger of the object's two scale factors.
class CircleCollider : public Collider {
 public:
  float radius = 50;

  static void DescribeFields(FieldList<CircleCollider>& fields);
  ColliderShape Shape() const override;

 protected:
  void Awake() override;
};

}  // namespace lanehold
