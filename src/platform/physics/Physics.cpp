/*
 * Forwards physics calls to a PhysicsWorld, which owns the bodies, and to PhysicsQueries, which
 * searches the same Box2D world. The three queries sync the bodies with their objects before they
 * search, so they also see what moved since the last step. Joining, leaving, stepping and counting
 * go straight to the world.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsWorld.h"

namespace lanehold {

bool LayerMask::Includes(std::string_view layer) const {
  // A mask built from an empty list includes no layer, since everything_ is then false.
  return everything_ || std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

// The queries keep a reference into the world, so world_ must stay declared before queries_: it is
// then built first and destroyed last.
Physics::Physics()
    : world_(std::make_unique<PhysicsWorld>()),
      queries_(std::make_unique<PhysicsQueries>(world_->Box2D())) {}

Physics::~Physics() = default;

void Physics::Step(float deltaSeconds) {
  world_->Step(deltaSeconds);
}

std::vector<Ref<GameObject>> Physics::OverlapPoint(Vec2 world, const LayerMask& layers) {
  world_->Sync();
  return queries_->OverlapPoint(world, layers);
}

std::vector<Ref<GameObject>> Physics::OverlapCircle(Vec2 center, float radius,
                                                    const LayerMask& layers) {
  world_->Sync();
  return queries_->OverlapCircle(center, radius, layers);
}

std::vector<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                         const LayerMask& layers) {
  world_->Sync();
  return queries_->Raycast(origin, direction, distance, layers);
}

int Physics::BodyCount() const {
  return world_->BodyCount();
}

int Physics::ContactCount() const {
  return world_->ContactCount();
}

void Physics::SetCollisionMatrix(CollisionMatrix matrix) {
  world_->SetCollisionMatrix(std::move(matrix));
}

void Physics::AddCollider(Collider& collider) {
  world_->AddCollider(collider);
}

void Physics::RemoveCollider(Collider& collider) {
  world_->RemoveCollider(collider);
}

void Physics::AddRigidBody(RigidBody& body) {
  world_->AddRigidBody(body);
}

void Physics::RemoveRigidBody(RigidBody& body) {
  world_->RemoveRigidBody(body);
}

}  // namespace lanehold
