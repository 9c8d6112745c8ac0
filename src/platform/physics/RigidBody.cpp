/*
 * Gathers velocity and force requests between physics steps, and keeps the component registered
 * with the engine's physics from waking to destruction.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(RigidBody);

void RigidBody::DescribeFields(FieldList<RigidBody>& fields) {
  fields.Add("gravityScale", &RigidBody::gravityScale).Add("mass", &RigidBody::mass);
}

void RigidBody::AddForce(Vec2 force) {
  // A force of 50 adds an impulse of 1, which changes the speed of a mass of 2 by 0.5.
  pendingImpulse_ += force * kForceSeconds;
}

void RigidBody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  velocitySet_ = true;
}

void RigidBody::Awake() {
  // The negated comparison also catches NaN; infinity needs the second test.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Error("rigid body on \"" + Object().Name() + "\": expected a mass above 0, found " +
               FormatFloat(mass) + "; using 1");
    mass = 1;
  }
  GetEngine().GetPhysics().AddRigidBody(*this);
}

void RigidBody::OnDestroy() {
  GetEngine().GetPhysics().RemoveRigidBody(*this);
}

}  // namespace lanehold
