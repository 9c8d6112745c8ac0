#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Collider;
class CollisionMatrix;
class GameObject;
class PhysicsQueries;
class PhysicsWorld;
class RigidBody;

// The object layers a query looks at: every layer, or only the named ones.
class LayerMask {
 public:
  static LayerMask Everything() { return LayerMask(); }
  // Implicit, so that a camera's layer list or a braced list of names can be passed directly.
  LayerMask(std::vector<std::string> layers) : layers_(std::move(layers)), everything_(false) {}
  LayerMask(std::initializer_list<std::string> layers) : layers_(layers), everything_(false) {}

  bool Includes(std::string_view layer) const;

 private:
  LayerMask() = default;

  std::vector<std::string> layers_;
  bool everything_ = true;
};

struct RaycastHit {
  Ref<GameObject> object;
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;  // zero for a ray that starts inside the collider
  float distance = 0;
};

// The engine's 2D physics world (Box2D behind it; one per engine): PhysicsWorld keeps the bodies
// and their contacts, PhysicsQueries answers the queries.
//
// Every object with a collider or a rigid body has one body. A body without a RigidBody is
// placed at its object's world position and rotation on every step and never moves on its own;
// a body with an enabled RigidBody falls and moves on its own, and its object follows it after
// the step (moving such an object by hand teleports the body). Inactive objects have their
// bodies switched off and disabled colliders give their body no shape; switching either back on
// while it overlaps something reports a new begin-contact on the next step. Whatever their
// layers, two colliders meet when the collision matrix says their categories do (see
// CollisionMatrix); pairs that do not meet are never tested and exchange no contacts.
//
// Contacts: when two bodies begin to touch, after the step and never during it, every component
// of both objects receives the message kTriggerEnterMessage with the other object as payload
// (a Ref<GameObject>); when the touching colliders of both objects are not triggers, both also
// receive kCollisionEnterMessage afterwards, so a component that listens to both hears a solid
// contact twice. A pair is reported once while it keeps touching, however many colliders of the
// two objects overlap. Handlers may destroy objects (at once or at the end of the frame): a
// message is delivered only while both objects still exist and the receiver is active.
//
// Queries see the objects as they are at the moment of the call and list each object once,
// only active objects with enabled colliders on the masked layers, of every category. Boxes carry
// Box2D's skin of 0.01 world units in contacts, but point, ray and circle queries test the exact
// shapes.
class Physics {
 public:
  static constexpr const char* kTriggerEnterMessage = "OnTriggerEnter";
  static constexpr const char* kCollisionEnterMessage = "OnCollisionEnter";
  // World units per second squared, downwards.
  static constexpr float kGravity = 9.81f;

  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The frame's physics: bodies follow their objects, the world steps by `deltaSeconds` of game
  // time (not at all while it is 0, as when the game is paused), simulated objects follow their
  // bodies, then begin-contacts are delivered.
  void Step(float deltaSeconds);

  // The objects whose colliders contain the point, in creation order.
  std::vector<Ref<GameObject>> OverlapPoint(Vec2 world,
                                            const LayerMask& layers = LayerMask::Everything());
  // The objects whose colliders meet the circle (touching counts), in creation order. A radius
  // of 0 or less tests the centre point. A point or centre that is not finite meets nothing.
  std::vector<Ref<GameObject>> OverlapCircle(Vec2 center, float radius,
                                             const LayerMask& layers = LayerMask::Everything());
  // Every object the ray crosses within `distance` world units, nearest first, each once with
  // its nearest hit; a collider that contains the origin is hit at distance 0. An infinite
  // distance reaches a million units; a zero direction or distance hits nothing.
  std::vector<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                  const LayerMask& layers = LayerMask::Everything());

  // Bodies in the world, switched off ones included.
  int BodyCount() const;
  // Pairs of colliders Box2D keeps testing because their boxes overlap and their categories meet.
  int ContactCount() const;

  // Which categories meet; the engine sets the physics settings' matrix when it starts.
  void SetCollisionMatrix(CollisionMatrix matrix);

  // Colliders and rigid bodies join on Awake and leave on OnDestroy.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddRigidBody(RigidBody& body);
  void RemoveRigidBody(RigidBody& body);

 private:
  std::unique_ptr<PhysicsWorld> world_;
  std::unique_ptr<PhysicsQueries> queries_;
};

}  // namespace lanehold
