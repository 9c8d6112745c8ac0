#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

class PhysicsWorld;

// Makes its object's body move on its own: it falls by `gravityScale` times Physics::kGravity
// and keeps its velocity, and the object follows it after each physics step. The body keeps
// its rotation. Destroying or disabling the component stops the motion at once: the object
// stays where it is and its colliders follow it again.
class RigidBody : public Component {
 public:
  float gravityScale = 1;
  float mass = 1;  // above 0

  // The length of time over which AddForce acts: one physics tick of 1/50 s.
  static constexpr float kForceSeconds = 0.02f;

  static void DescribeFields(FieldList<RigidBody>& fields);

  // Pushes the body once at the next step: the velocity changes by force × kForceSeconds ÷ mass
  // (a force acting for one tick), whatever the frame rate. Pushes of one frame add up.
  void AddForce(Vec2 force);
  // The velocity in world units per second, as of the last step (or as last set).
  Vec2 Velocity() const { return velocity_; }
  // Takes effect at the next step.
  void SetVelocity(Vec2 velocity);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  Vec2 velocity_;
  bool velocitySet_ = false;
  Vec2 pendingImpulse_;
};

}  // namespace lanehold
