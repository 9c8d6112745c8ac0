#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/PhysicsBridge.h"
#include "platform/physics/PhysicsContacts.h"
#include "platform/scene/Ref.h"

class b2Body;
class b2Fixture;
class b2World;

namespace lanehold {

class GameObject;
class RigidBody;

// The Box2D side of Physics: one body per object, one fixture per enabled collider, brought up
// to date with the objects before each step and each query; simulated objects follow their
// bodies after the step.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Sync, step by `deltaSeconds` (not at all when it is 0), follow, deliver the contacts.
  void Step(float deltaSeconds);
  // Brings every body up to date with its object: on or off, shapes, and placement.
  void Sync();

  b2World& Box2D() { return *world_; }
  int BodyCount() const;
  int ContactCount() const;

  // Bodies that joined earlier take the new matrix's pairs at the next sync.
  void SetCollisionMatrix(CollisionMatrix matrix);

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddRigidBody(RigidBody& rigidBody);
  void RemoveRigidBody(RigidBody& rigidBody);

 private:
  // Where an object stands, as a body takes it.
  struct Pose {
    Vec2 position;
    float rotation = 0;  // degrees

    static Pose Of(const GameObject& object);
    bool IsFinite() const;
    bool operator==(const Pose&) const = default;
  };

  struct ColliderSlot {
    Ref<Collider> collider;
    std::unique_ptr<FixtureOwner> owner;
    b2Fixture* fixture = nullptr;  // none while the collider is disabled or its shape is empty
    ColliderShape shape;           // as the fixture has it
    std::optional<std::string> categoryName;  // as last resolved; none: to be resolved
    int category = 0;                         // its index in the collision matrix
  };

  struct BodyEntry {
    Ref<GameObject> object;
    b2Body* body = nullptr;  // made on the first sync; the world owns it
    std::vector<ColliderSlot> colliders;
    Ref<RigidBody> rigidBody;
    bool simulated = false;  // moved by the world on this step, not by its object
    Pose pose;               // last written to the body or read back from it
  };

  using Entries = std::map<std::uint64_t, BodyEntry>;  // by instance id: creation order

  BodyEntry& EntryFor(GameObject& object);
  int CategoryOf(const Collider& collider) const;
  void SyncCategory(ColliderSlot& slot, const Collider& collider);
  void RemoveIfEmpty(Entries::iterator entry);
  void SyncEntry(BodyEntry& entry, GameObject& object);
  b2Body* CreateBody(BodyEntry& entry, const Pose& pose);
  bool SyncFixtures(BodyEntry& entry);
  void Place(BodyEntry& entry, const Pose& pose);
  void SyncSimulated(BodyEntry& entry, RigidBody& rigidBody, const Pose& pose, bool reshaped);
  void SyncFollowing(BodyEntry& entry, RigidBody* inactiveRigidBody, const Pose& pose,
                     bool reshaped);
  void FollowBodies();

  CollisionMatrix matrix_;
  PhysicsContacts contacts_;
  std::unique_ptr<b2World> world_;
  Entries entries_;
};

}  // namespace lanehold
