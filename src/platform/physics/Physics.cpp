#include "platform/physics/Physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <utility>

#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace lanehold {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMaxRayDistance = 1e6f;
constexpr float kPointQueryMargin = 1e-4f;

b2Vec2 ToBox2D(Vec2 vector) {
  return {vector.x, vector.y};
}
Vec2 FromBox2D(const b2Vec2& vector) {
  return {vector.x, vector.y};
}
float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}
bool IsFinite(Vec2 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y);
}

b2AABB BoxAround(b2Vec2 center, float halfSize) {
  b2AABB box;
  box.lowerBound = center - b2Vec2(halfSize, halfSize);
  box.upperBound = center + b2Vec2(halfSize, halfSize);
  return box;
}

// Where an object stands, as a body takes it.
struct Pose {
  Vec2 position;
  float rotation = 0;  // degrees

  static Pose Of(const GameObject& object) { return {object.Position(), object.Rotation()}; }
  bool IsFinite() const { return lanehold::IsFinite(position) && std::isfinite(rotation); }
  bool operator==(const Pose&) const = default;
};

// What a fixture's user data points at. Owned by its collider's slot, so it outlives the fixture.
struct FixtureOwner {
  Ref<GameObject> object;
  Ref<Collider> collider;
  std::uint64_t objectId = 0;
  bool isTrigger = false;
};

// Box2D hands out user data only from a mutable fixture.
const FixtureOwner& OwnerOf(b2Fixture& fixture) {
  return *reinterpret_cast<const FixtureOwner*>(fixture.GetUserData().pointer);
}

// Calls `visit` for each fixture whose fattened box meets the query box.
template <class Visit>
class FixtureQuery final : public b2QueryCallback {
 public:
  explicit FixtureQuery(Visit visit) : visit_(std::move(visit)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    visit_(*fixture);
    return true;
  }

 private:
  Visit visit_;
};

// Calls `visit` for each fixture the ray crosses, in no particular order.
template <class Visit>
class RayQuery final : public b2RayCastCallback {
 public:
  explicit RayQuery(Visit visit) : visit_(std::move(visit)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    visit_(*fixture, point, normal, fraction);
    return 1;  // keep going to the end of the ray: every hit is wanted
  }

 private:
  Visit visit_;
};

// A fixture shaped and placed as the collider asks, relative to its body.
void Reshape(b2Fixture& fixture, const ColliderShape& shape) {
  if (shape.kind == ColliderShape::Kind::Circle) {
    auto& circle = static_cast<b2CircleShape&>(*fixture.GetShape());
    circle.m_p = ToBox2D(shape.center);
    circle.m_radius = shape.radius;
  } else {
    static_cast<b2PolygonShape&>(*fixture.GetShape())
        .SetAsBox(shape.halfExtents.x, shape.halfExtents.y, ToBox2D(shape.center), 0);
  }
}

b2Fixture* CreateFixture(b2Body& body, const ColliderShape& shape, bool sensor,
                         FixtureOwner& owner) {
  b2FixtureDef definition;
  definition.density = 0;  // masses come from rigid bodies, not from areas
  definition.isSensor = sensor;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  b2CircleShape circle;
  b2PolygonShape box;
  if (shape.kind == ColliderShape::Kind::Circle) {
    definition.shape = &circle;
  } else {
    box.SetAsBox(1, 1);
    definition.shape = &box;
  }
  b2Fixture* fixture = body.CreateFixture(&definition);
  Reshape(*fixture, shape);
  return fixture;
}

}  // namespace

bool LayerMask::Includes(std::string_view layer) const {
  return everything_ || std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

// The Box2D side of Physics: one body per object, one fixture per enabled collider.
class PhysicsWorld final : public b2ContactListener {
 public:
  PhysicsWorld() {
    // A body moved by SetTransform would fall asleep and stop reporting contacts.
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
  }
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step(float deltaSeconds) {
    Sync();
    if (deltaSeconds > 0) {
      world_.Step(deltaSeconds, kVelocityIterations, kPositionIterations);
      FollowBodies();
    }
    DeliverContacts();
  }

  std::vector<Ref<GameObject>> OverlapPoint(Vec2 world, const LayerMask& layers) {
    if (!IsFinite(world)) return {};
    Sync();
    std::vector<const FixtureOwner*> owners;
    CollectContaining(ToBox2D(world),
                      [&](b2Fixture& fixture) { owners.push_back(&OwnerOf(fixture)); });
    return ObjectsOf(owners, layers);
  }

  std::vector<Ref<GameObject>> OverlapCircle(Vec2 center, float radius, const LayerMask& layers) {
    if (!(radius > 0)) return OverlapPoint(center, layers);
    if (!IsFinite(center) || !std::isfinite(radius)) return {};
    Sync();
    std::vector<const FixtureOwner*> owners;
    FixtureQuery query([&](b2Fixture& fixture) {
      if (MeetsCircle(fixture, center, radius)) owners.push_back(&OwnerOf(fixture));
    });
    world_.QueryAABB(&query, BoxAround(ToBox2D(center), radius));
    return ObjectsOf(owners, layers);
  }

  std::vector<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                  const LayerMask& layers) {
    const float length = direction.Length();
    if (!IsFinite(origin) || !std::isfinite(length) || !(length > 0) || !(distance > 0)) return {};
    Sync();
    const Vec2 unit = direction / length;
    const float reach = std::min(distance, kMaxRayDistance);
    std::vector<std::pair<const FixtureOwner*, RaycastHit>> hits;
    CollectContaining(ToBox2D(origin), [&](b2Fixture& fixture) {
      hits.emplace_back(&OwnerOf(fixture), RaycastHit{{}, {}, origin, {}, 0});
    });
    RayQuery ray([&](b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal,
                     float fraction) {
      hits.emplace_back(&OwnerOf(fixture),
                        RaycastHit{{}, {}, FromBox2D(point), FromBox2D(normal), fraction * reach});
    });
    world_.RayCast(&ray, ToBox2D(origin), ToBox2D(origin + unit * reach));
    return NearestPerObject(hits, layers);
  }

  int BodyCount() const { return world_.GetBodyCount(); }

  void AddCollider(Collider& collider) {
    auto owner = std::make_unique<FixtureOwner>();
    owner->object = collider.Object().SelfRef();
    owner->collider = collider.RefAs<Collider>();
    owner->objectId = collider.Object().InstanceId();
    EntryFor(collider.Object())
        .colliders.push_back({owner->collider, std::move(owner), nullptr, {}});
  }

  void RemoveCollider(Collider& collider) {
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

  void AddRigidBody(RigidBody& rigidBody) {
    BodyEntry& entry = EntryFor(rigidBody.Object());
    if (entry.rigidBody.Get()) {
      Log::Error("object \"" + rigidBody.Object().Name() +
                 "\": expected at most one RigidBody; the second one does nothing");
      return;
    }
    entry.rigidBody = rigidBody.RefAs<RigidBody>();
  }

  void RemoveRigidBody(RigidBody& rigidBody) {
    const auto found = entries_.find(rigidBody.Object().InstanceId());
    if (found == entries_.end() || found->second.rigidBody.Weak().lock().get() != &rigidBody)
      return;
    found->second.rigidBody.Reset();
    found->second.simulated = false;
    RemoveIfEmpty(found);
  }

 private:
  struct ColliderSlot {
    Ref<Collider> collider;
    std::unique_ptr<FixtureOwner> owner;
    b2Fixture* fixture = nullptr;  // none while the collider is disabled or its shape is empty
    ColliderShape shape;           // as the fixture has it
  };

  struct BodyEntry {
    Ref<GameObject> object;
    b2Body* body = nullptr;  // made on the first sync; the world owns it
    std::vector<ColliderSlot> colliders;
    Ref<RigidBody> rigidBody;
    bool simulated = false;  // moved by the world on this step, not by its object
    Pose pose;               // last written to the body or read back from it
  };

  struct ContactEvent {
    Ref<GameObject> first;
    Ref<GameObject> second;
    bool trigger = false;
    bool collision = false;
  };

  struct TouchCount {
    int any = 0;
    int solid = 0;
  };

  using Entries = std::map<std::uint64_t, BodyEntry>;  // by instance id: creation order

  BodyEntry& EntryFor(GameObject& object) {
    BodyEntry& entry = entries_[object.InstanceId()];
    if (!entry.object) entry.object = object.SelfRef();
    return entry;
  }

  void RemoveIfEmpty(Entries::iterator entry) {
    if (!entry->second.colliders.empty() || !entry->second.rigidBody.Weak().expired()) return;
    if (entry->second.body) world_.DestroyBody(entry->second.body);
    entries_.erase(entry);
  }

  // Brings every body up to date with its object: on or off, shapes, and placement.
  void Sync() {
    for (auto& [id, entry] : entries_) {
      if (GameObject* object = entry.object.Get()) SyncEntry(entry, *object);
    }
  }

  void SyncEntry(BodyEntry& entry, GameObject& object) {
    const Pose pose = Pose::Of(object);
    if (!entry.body) entry.body = CreateBody(entry, pose);
    const bool enabled = object.ActiveInHierarchy() && pose.IsFinite();
    if (entry.body->IsEnabled() != enabled) entry.body->SetEnabled(enabled);
    RigidBody* rigidBody = entry.rigidBody.Get();
    entry.simulated = enabled && rigidBody && rigidBody->IsEnabled();
    if (!enabled) return;
    const bool reshaped = SyncFixtures(entry);
    if (entry.simulated) {
      SyncSimulated(entry, *rigidBody, pose, reshaped);
    } else {
      SyncFollowing(entry, rigidBody, pose, reshaped);
    }
  }

  b2Body* CreateBody(BodyEntry& entry, const Pose& pose) {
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
    return world_.CreateBody(&definition);
  }

  // Returns whether a fixture was made or changed shape.
  bool SyncFixtures(BodyEntry& entry) {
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
      // Only the rigid bodies' solid colliders push each other; everything else just reports.
      const bool sensor = collider->isTrigger || !entry.simulated;
      if (!slot.fixture) {
        slot.fixture = CreateFixture(*entry.body, shape, sensor, *slot.owner);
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

  void Place(BodyEntry& entry, const Pose& pose) {
    entry.body->SetTransform(ToBox2D(pose.position), Radians(pose.rotation));
    entry.pose = pose;
  }

  void SyncSimulated(BodyEntry& entry, RigidBody& rigidBody, const Pose& pose, bool reshaped) {
    b2Body& body = *entry.body;
    body.SetGravityScale(rigidBody.gravityScale);
    if (body.GetMass() != rigidBody.mass) {
      // Fixture changes reset the mass from the (zero) densities.
      const b2MassData mass{rigidBody.mass, b2Vec2_zero, 0};
      body.SetMassData(&mass);
    }
    // An object moved by hand since the last step takes its body along.
    if (reshaped || !(pose == entry.pose)) Place(entry, pose);
    if (rigidBody.velocitySet_) body.SetLinearVelocity(ToBox2D(rigidBody.velocity_));
    rigidBody.velocitySet_ = false;
    body.ApplyLinearImpulseToCenter(ToBox2D(std::exchange(rigidBody.pendingImpulse_, {})), true);
  }

  void SyncFollowing(BodyEntry& entry, RigidBody* inactiveRigidBody, const Pose& pose,
                     bool reshaped) {
    b2Body& body = *entry.body;
    body.SetGravityScale(0);
    body.SetLinearVelocity(b2Vec2_zero);
    body.SetAngularVelocity(0);
    if (reshaped || !(pose == entry.pose)) Place(entry, pose);
    if (inactiveRigidBody) inactiveRigidBody->pendingImpulse_ = {};
  }

  void FollowBodies() {
    for (auto& [id, entry] : entries_) {
      RigidBody* rigidBody = entry.rigidBody.Get();
      GameObject* object = entry.object.Get();
      if (!entry.simulated || !rigidBody || !object) continue;
      object->SetPosition(FromBox2D(entry.body->GetPosition()));
      entry.pose = Pose::Of(*object);  // read back, so rounding does not count as a move
      rigidBody->velocity_ = FromBox2D(entry.body->GetLinearVelocity());
    }
  }

  // Box2D calls these during its step (begin) or when a contact ends, whenever that is. They
  // only count and queue: game code runs after the step.
  void BeginContact(b2Contact* contact) override {
    const FixtureOwner& a = OwnerOf(*contact->GetFixtureA());
    const FixtureOwner& b = OwnerOf(*contact->GetFixtureB());
    const bool solid = !a.isTrigger && !b.isTrigger;
    countedContacts_.emplace(contact, solid);
    TouchCount& count = touching_[PairKey(a, b)];
    const bool aFirst = a.objectId < b.objectId;
    ContactEvent event{aFirst ? a.object : b.object, aFirst ? b.object : a.object};
    event.trigger = count.any++ == 0;
    event.collision = solid && count.solid++ == 0;
    if (event.trigger || event.collision) pendingContacts_.push_back(std::move(event));
  }

  void EndContact(b2Contact* contact) override {
    const auto counted = countedContacts_.find(contact);
    if (counted == countedContacts_.end()) return;
    const bool solid = counted->second;
    countedContacts_.erase(counted);
    const auto pair =
        touching_.find(PairKey(OwnerOf(*contact->GetFixtureA()), OwnerOf(*contact->GetFixtureB())));
    if (pair == touching_.end()) return;
    --pair->second.any;
    if (solid) --pair->second.solid;
    if (pair->second.any <= 0) touching_.erase(pair);
  }

  static std::pair<std::uint64_t, std::uint64_t> PairKey(const FixtureOwner& a,
                                                         const FixtureOwner& b) {
    return std::minmax(a.objectId, b.objectId);
  }

  void DeliverContacts() {
    // Handlers may add, move or destroy bodies: they run over this copy.
    const auto events = std::exchange(pendingContacts_, {});
    for (const ContactEvent& event : events) {
      if (event.trigger) SendToBoth(event, Physics::kTriggerEnterMessage);
      if (event.collision) SendToBoth(event, Physics::kCollisionEnterMessage);
    }
  }

  static void SendToBoth(const ContactEvent& event, const char* message) {
    Send(event.first, event.second, message);
    Send(event.second, event.first, message);
  }

  static void Send(const Ref<GameObject>& receiver, const Ref<GameObject>& other,
                   const char* message) {
    GameObject* target = receiver.Get();
    if (!target || !other || !target->ActiveInHierarchy()) return;
    const auto keepAlive = target->shared_from_this();  // a handler may destroy it at once
    target->SendMessage(message, other);
  }

  template <class Found>
  void CollectContaining(b2Vec2 point, Found found) {
    FixtureQuery query([&](b2Fixture& fixture) {
      if (fixture.TestPoint(point)) found(fixture);
    });
    world_.QueryAABB(&query, BoxAround(point, kPointQueryMargin));
  }

  // Exact: the core shapes' distance against the radii, without the polygon skin.
  static bool MeetsCircle(const b2Fixture& fixture, Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    b2DistanceInput input;
    input.proxyA.Set(&circle, 0);
    input.proxyB.Set(fixture.GetShape(), 0);
    input.transformA.SetIdentity();
    input.transformB = fixture.GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float fixtureRadius =
        fixture.GetType() == b2Shape::e_circle ? fixture.GetShape()->m_radius : 0;
    return output.distance <= radius + fixtureRadius;
  }

  // Queries sync first, so inactive objects and disabled colliders have no fixtures to find.
  static bool Accepts(const FixtureOwner& owner, const LayerMask& layers) {
    const GameObject* object = owner.object.Get();
    return object && layers.Includes(object->Layer());
  }

  static std::vector<Ref<GameObject>> ObjectsOf(const std::vector<const FixtureOwner*>& owners,
                                                const LayerMask& layers) {
    std::map<std::uint64_t, Ref<GameObject>> objects;  // once each, in creation order
    for (const FixtureOwner* owner : owners) {
      if (Accepts(*owner, layers)) objects.emplace(owner->objectId, owner->object);
    }
    std::vector<Ref<GameObject>> result;
    result.reserve(objects.size());
    for (auto& [id, object] : objects) result.push_back(std::move(object));
    return result;
  }

  static std::vector<RaycastHit> NearestPerObject(
      const std::vector<std::pair<const FixtureOwner*, RaycastHit>>& hits,
      const LayerMask& layers) {
    std::map<std::uint64_t, RaycastHit> nearest;
    for (const auto& [owner, hit] : hits) {
      if (!Accepts(*owner, layers)) continue;
      const auto [slot, added] = nearest.try_emplace(owner->objectId, hit);
      if (!added && hit.distance >= slot->second.distance) continue;
      slot->second = hit;
      slot->second.object = owner->object;
      slot->second.collider = owner->collider;
    }
    std::vector<std::pair<std::uint64_t, RaycastHit>> ordered(nearest.begin(), nearest.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
      return a.second.distance < b.second.distance;
    });
    std::vector<RaycastHit> result;
    result.reserve(ordered.size());
    for (auto& [id, hit] : ordered) result.push_back(std::move(hit));
    return result;
  }

  b2World world_{b2Vec2(0, -Physics::kGravity)};
  Entries entries_;
  std::map<b2Contact*, bool> countedContacts_;  // touching contacts, and whether they are solid
  std::map<std::pair<std::uint64_t, std::uint64_t>, TouchCount> touching_;  // by object pair
  std::vector<ContactEvent> pendingContacts_;
};

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

void Physics::Step(float deltaSeconds) {
  world_->Step(deltaSeconds);
}

std::vector<Ref<GameObject>> Physics::OverlapPoint(Vec2 world, const LayerMask& layers) {
  return world_->OverlapPoint(world, layers);
}

std::vector<Ref<GameObject>> Physics::OverlapCircle(Vec2 center, float radius,
                                                    const LayerMask& layers) {
  return world_->OverlapCircle(center, radius, layers);
}

std::vector<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                         const LayerMask& layers) {
  return world_->Raycast(origin, direction, distance, layers);
}

int Physics::BodyCount() const {
  return world_->BodyCount();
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
