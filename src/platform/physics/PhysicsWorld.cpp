/*
 * Keeps one Box2D body per object with colliders or a rigid body, in entries keyed by instance id,
 * and carries state both ways. Joining only records the component; Sync creates the body and
 * fixtures and brings them up to date. Step syncs, runs the solver, copies simulated bodies back
 * to their objects, then delivers contacts. An entry's pose is the last one on which object and
 * body agreed, so a difference from it means that the object was moved from outside.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace lanehold {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

// A fixture shaped and placed as the collider asks, relative to its body.
void Reshape(b2Fixture& fixture, const ColliderShape& shape) {
  // The casts are unchecked: the fixture must have been created with the same kind of shape.
  if (shape.kind == ColliderShape::Kind::Circle) {
    auto& circle = static_cast<b2CircleShape&>(*fixture.GetShape());
    circle.m_p = ToBox2D(shape.center);
    circle.m_radius = shape.radius;
  } else {
    static_cast<b2PolygonShape&>(*fixture.GetShape())
        .SetAsBox(shape.halfExtents.x, shape.halfExtents.y, ToBox2D(shape.center), 0);
  }
}

// Box2D tests a pair only when each one's category is in the other's mask.
b2Filter FilterOf(const CollisionMatrix& matrix, int category) {
  b2Filter filter;
  filter.categoryBits = matrix.CategoryBits(category);
  filter.maskBits = matrix.MaskBits(category);
  return filter;
}

b2Fixture* CreateFixture(b2Body& body, const ColliderShape& shape, bool sensor, b2Filter filter,
                         FixtureOwner& owner) {
  b2FixtureDef definition;
  definition.density = 0;  // masses come from rigid bodies, not from areas
  definition.isSensor = sensor;
  definition.filter = filter;
  // Box2D keeps this raw address, so the owner must not move while the fixture lives. The slot
  // holds it through a unique_ptr, which lets the slot itself move within its vector.
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  b2CircleShape circle;
  b2PolygonShape box;
  if (shape.kind == ColliderShape::Kind::Circle) {
    definition.shape = &circle;
  } else {
    // Box2D clones the shape passed in, so a placeholder is enough here; Reshape then sets the
    // real size on the fixture's own copy.
    box.SetAsBox(1, 1);
    definition.shape = &box;
  }
  b2Fixture* fixture = body.CreateFixture(&definition);
  Reshape(*fixture, shape);
  return fixture;
}

}  // namespace

PhysicsWorld::Pose PhysicsWorld::Pose::Of(const GameObject& object) {
  return {object.Position(), object.Rotation()};
}

bool PhysicsWorld::Pose::IsFinite() const {
  return lanehold::IsFinite(position) && std::isfinite(rotation);
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -Physics::kGravity))) {
  // A body moved by SetTransform would fall asleep and stop reporting contacts.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(&contacts_.Listener());
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float deltaSeconds) {
  Sync();
  if (deltaSeconds > 0) {
    world_->Step(deltaSeconds, kVelocityIterations, kPositionIterations);
    FollowBodies();
  }
  // Comes after FollowBodies, with the Box2D world unlocked again, so handlers see the new
  // positions and may change bodies.
  contacts_.Deliver();
}

int PhysicsWorld::BodyCount() const {
  return world_->GetBodyCount();
}

int PhysicsWorld::ContactCount() const {
  return world_->GetContactCount();
}

void PhysicsWorld::SetCollisionMatrix(CollisionMatrix matrix) {
  matrix_ = std::move(matrix);
  for (auto& [id, entry] : entries_) {
    // Stored category indexes belong to the old matrix. Forgetting the names makes the next
    // SyncCategory look them up again and refresh the filters.
    for (ColliderSlot& slot : entry.colliders) slot.categoryName.reset();
  }
}

void PhysicsWorld::AddCollider(Collider& collider) {
  auto owner = std::make_unique<FixtureOwner>();
  owner->object = collider.Object().SelfRef();
  owner->collider = collider.RefAs<Collider>();
  owner->objectId = collider.Object().InstanceId();
  ColliderSlot slot;
  slot.collider = owner->collider;
  slot.owner = std::move(owner);
  // The fixture is made by a later sync, which fills in the owner's isTrigger first.
  EntryFor(collider.Object()).colliders.push_back(std::move(slot));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  const auto found = entries_.find(collider.Object().InstanceId());
  if (found == entries_.end()) return;
  auto& slots = found->second.colliders;
  const auto slot = std::find_if(slots.begin(), slots.end(), [&](const ColliderSlot& candidate) {
    return candidate.collider.Weak().lock().get() == &collider;
  });
  if (slot == slots.end()) return;
  // Before the slot goes: destroying a fixture ends its contacts, which reads its owner.
  if (slot->fixture) found->second.body->DestroyFixture(slot->fixture);
  slots.erase(slot);
  RemoveIfEmpty(found);
}

void PhysicsWorld::AddRigidBody(RigidBody& rigidBody) {
  BodyEntry& entry = EntryFor(rigidBody.Object());
  if (entry.rigidBody.Get()) {
    Log::Error("object \"" + rigidBody.Object().Name() +
               "\": expected at most one RigidBody; the second one does nothing");
    return;
  }
  entry.rigidBody = rigidBody.RefAs<RigidBody>();
}

void PhysicsWorld::RemoveRigidBody(RigidBody& rigidBody) {
  const auto found = entries_.find(rigidBody.Object().InstanceId());
  // Also passes over a second RigidBody that AddRigidBody turned down, so its removal leaves the
  // first in place.
  if (found == entries_.end() || found->second.rigidBody.Weak().lock().get() != &rigidBody) return;
  found->second.rigidBody.Reset();
  found->second.simulated = false;
  RemoveIfEmpty(found);
}

PhysicsWorld::BodyEntry& PhysicsWorld::EntryFor(GameObject& object) {
  BodyEntry& entry = entries_[object.InstanceId()];
  if (!entry.object) entry.object = object.SelfRef();
  return entry;
}

int PhysicsWorld::CategoryOf(const Collider& collider) const {
  if (const auto found = matrix_.Find(collider.category)) return *found;
  Log::Error("collider on \"" + collider.Object().Name() +
             "\": expected a category of the physics settings (" + matrix_.NameList() +
             "), found \"" + collider.category + "\"; using Default");
  return 0;
}

void PhysicsWorld::RemoveIfEmpty(Entries::iterator entry) {
  if (!entry->second.colliders.empty() || !entry->second.rigidBody.Weak().expired()) return;
  if (entry->second.body) world_->DestroyBody(entry->second.body);
  entries_.erase(entry);
}

void PhysicsWorld::Sync() {
  for (auto& [id, entry] : entries_) {
    if (GameObject* object = entry.object.Get()) SyncEntry(entry, *object);
  }
}

void PhysicsWorld::SyncEntry(BodyEntry& entry, GameObject& object) {
  const Pose pose = Pose::Of(object);
  if (!entry.body) entry.body = CreateBody(entry, pose);
  // A pose with NaN or infinity switches the body off and is not passed on to Box2D.
  const bool enabled = object.ActiveInHierarchy() && pose.IsFinite();
  if (entry.body->IsEnabled() != enabled) entry.body->SetEnabled(enabled);
  RigidBody* rigidBody = entry.rigidBody.Get();
  // Set before SyncFixtures, which reads it to choose between sensor and solid fixtures.
  entry.simulated = enabled && rigidBody && rigidBody->IsEnabled();
  // A disabled body keeps the fixtures and pose of its last sync; once it is enabled again, the
  // comparisons below catch up with what changed meanwhile.
  if (!enabled) return;
  const bool reshaped = SyncFixtures(entry);
  if (entry.simulated) {
    SyncSimulated(entry, *rigidBody, pose, reshaped);
  } else {
    SyncFollowing(entry, rigidBody, pose, reshaped);
  }
}

b2Body* PhysicsWorld::CreateBody(BodyEntry& entry, const Pose& pose) {
  b2BodyDef definition;
  // Two kinematic bodies never touch: every body is dynamic and held in place instead.
  definition.type = b2_dynamicBody;
  definition.allowSleep = false;
  definition.fixedRotation = true;
  definition.gravityScale = 0;
  if (pose.IsFinite()) {
    definition.position = ToBox2D(pose.position);
    definition.angle = Radians(pose.rotation);
  }
  entry.pose = pose;
  return world_->CreateBody(&definition);
}

// Returns whether a fixture was made or changed shape.
bool PhysicsWorld::SyncFixtures(BodyEntry& entry) {
  bool changed = false;
  for (ColliderSlot& slot : entry.colliders) {
    const Collider* collider = slot.collider.Get();
    if (!collider) continue;
    const ColliderShape shape = collider->Shape();
    slot.owner->isTrigger = collider->isTrigger;
    if (!collider->IsEnabled() || shape.IsEmpty()) {
      if (slot.fixture) entry.body->DestroyFixture(slot.fixture);
      slot.fixture = nullptr;
      continue;
    }
    // Must run before CreateFixture, whose filter is built from slot.category.
    SyncCategory(slot, *collider);
    // Only the rigid bodies' solid colliders push each other; everything else just reports.
    const bool sensor = collider->isTrigger || !entry.simulated;
    if (!slot.fixture) {
      slot.fixture =
          CreateFixture(*entry.body, shape, sensor, FilterOf(matrix_, slot.category), *slot.owner);
      slot.shape = shape;
      changed = true;
      continue;
    }
    if (slot.fixture->IsSensor() != sensor) slot.fixture->SetSensor(sensor);
    if (!(slot.shape == shape)) {
      // Changed in place: a new fixture would end and begin its contacts again.
      Reshape(*slot.fixture, shape);
      slot.shape = shape;
      changed = true;
    }
  }
  return changed;
}

// A changed category goes to the fixture at once: Box2D drops the pairs that no longer meet at
// the next step and pairs the ones that begin to meet after it.
void PhysicsWorld::SyncCategory(ColliderSlot& slot, const Collider& collider) {
  if (slot.categoryName == collider.category) return;
  // Kept even when the name is unknown, so CategoryOf logs it once and not on every sync.
  slot.categoryName = collider.category;
  slot.category = CategoryOf(collider);
  if (slot.fixture) slot.fixture->SetFilterData(FilterOf(matrix_, slot.category));
}

void PhysicsWorld::Place(BodyEntry& entry, const Pose& pose) {
  // SetTransform also recomputes the fixtures' broad-phase boxes. Reshape edits a shape without
  // Box2D noticing, so callers place a reshaped body again even when its pose is unchanged;
  // otherwise pairs and queries would go by the old boxes.
  entry.body->SetTransform(ToBox2D(pose.position), Radians(pose.rotation));
  entry.pose = pose;
}

void PhysicsWorld::SyncSimulated(BodyEntry& entry, RigidBody& rigidBody, const Pose& pose,
                                 bool reshaped) {
  b2Body& body = *entry.body;
  body.SetGravityScale(rigidBody.gravityScale);
  if (body.GetMass() != rigidBody.mass) {
    // Fixture changes reset the mass from the (zero) densities.
    const b2MassData mass{rigidBody.mass, b2Vec2_zero, 0};
    body.SetMassData(&mass);
  }
  // An object moved by hand since the last step takes its body along.
  if (reshaped || !(pose == entry.pose)) Place(entry, pose);
  // A set velocity replaces the body's own, then the impulse adds to it: velocity (3, 0) and
  // impulse (4, 0) at mass 2 give (5, 0). The flag is cleared so that later syncs keep what the
  // solver made of it.
  if (rigidBody.velocitySet_) body.SetLinearVelocity(ToBox2D(rigidBody.velocity_));
  rigidBody.velocitySet_ = false;
  // Taken out as it is applied, because queries can sync several times between two steps and would
  // otherwise apply it again.
  body.ApplyLinearImpulseToCenter(ToBox2D(std::exchange(rigidBody.pendingImpulse_, {})), true);
}

void PhysicsWorld::SyncFollowing(BodyEntry& entry, RigidBody* inactiveRigidBody, const Pose& pose,
                                 bool reshaped) {
  b2Body& body = *entry.body;
  // With no gravity and no velocity, the step leaves the body where Place put it; its fixtures are
  // sensors, so nothing pushes it.
  body.SetGravityScale(0);
  body.SetLinearVelocity(b2Vec2_zero);
  body.SetAngularVelocity(0);
  if (reshaped || !(pose == entry.pose)) Place(entry, pose);
  // An impulse given while the RigidBody is disabled is dropped, not saved up. velocitySet_ is
  // left alone, so a velocity set meanwhile still applies once the body is simulated.
  if (inactiveRigidBody) inactiveRigidBody->pendingImpulse_ = {};
}

void PhysicsWorld::FollowBodies() {
  for (auto& [id, entry] : entries_) {
    RigidBody* rigidBody = entry.rigidBody.Get();
    GameObject* object = entry.object.Get();
    if (!entry.simulated || !rigidBody || !object) continue;
    // The rotation needs no copy back, since the solver does not turn bodies of fixed rotation.
    object->SetPosition(FromBox2D(entry.body->GetPosition()));
    entry.pose = Pose::Of(*object);  // read back, so rounding does not count as a move
    // velocitySet_ is not raised here, so the next sync does not mistake this for a velocity set
    // by hand.
    rigidBody->velocity_ = FromBox2D(entry.body->GetLinearVelocity());
  }
}

}  // namespace lanehold
