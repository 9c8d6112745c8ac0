#pragma once

#include <cstdint>

#include "platform/base/Vec2.h"
#include "platform/scene/Ref.h"

// Box2D itself is included by the physics sources only.
struct b2Vec2;
class b2Fixture;

namespace lanehold {

class Collider;
class GameObject;

// What a fixture's user data points at. Owned by its collider's slot, so it outlives the fixture.
struct FixtureOwner {
  Ref<GameObject> object;
  Ref<Collider> collider;
  std::uint64_t objectId = 0;
  bool isTrigger = false;
};

// The owner a fixture was made for (Box2D hands out user data only from a mutable fixture).
const FixtureOwner& OwnerOf(b2Fixture& fixture);

b2Vec2 ToBox2D(Vec2 vector);
Vec2 FromBox2D(const b2Vec2& vector);
bool IsFinite(Vec2 vector);

}  // namespace lanehold
