/*
 * Converts vectors between the engine and Box2D, checks them for infinities and NaN, and reads
 * back the FixtureOwner address stored in a fixture's user data.
 */
#include "platform/physics/PhysicsBridge.h"

#include <box2d/box2d.h>

#include <cmath>

namespace lanehold {

const FixtureOwner& OwnerOf(b2Fixture& fixture) {
  return *reinterpret_cast<const FixtureOwner*>(fixture.GetUserData().pointer);
}

b2Vec2 ToBox2D(Vec2 vector) {
  return {vector.x, vector.y};
}

Vec2 FromBox2D(const b2Vec2& vector) {
  return {vector.x, vector.y};
}

bool IsFinite(Vec2 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y);
}

}  // namespace lanehold
