/*
 * Answers point, circle and ray queries: Box2D finds the fixtures, exact shape tests narrow them,
 * and the layer mask filters their objects. Fixtures are carried as pointers to their
 * FixtureOwner, which stay valid because nothing changes the world during a query. ObjectsOf and
 * NearestPerObject then merge the colliders of one object through a map keyed by object id, which
 * also gives the results a fixed order.
 */
#include "platform/physics/PhysicsQueries.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/physics/PhysicsBridge.h"
#include "platform/scene/GameObject.h"

namespace lanehold {
namespace {

constexpr float kMaxRayDistance = 1e6f;
// Only gives the search box around a point some area; TestPoint makes the exact decision.
constexpr float kPointQueryMargin = 1e-4f;

b2AABB BoxAround(b2Vec2 center, float halfSize) {
  b2AABB box;
  box.lowerBound = center - b2Vec2(halfSize, halfSize);
  box.upperBound = center + b2Vec2(halfSize, halfSize);
  return box;
}

// Calls `visit` for each fixture whose fattened box meets the query box.
template <class Visit>
class FixtureQuery final : public b2QueryCallback {
 public:
  explicit FixtureQuery(Visit visit) : visit_(std::move(visit)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    visit_(*fixture);
    // False would end the search at the first fixture.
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

}  // namespace

std::vector<Ref<GameObject>> PhysicsQueries::OverlapPoint(Vec2 world, const LayerMask& layers) {
  if (!IsFinite(world)) return {};
  std::vector<const FixtureOwner*> owners;
  for (b2Fixture* fixture : FixturesContaining(ToBox2D(world))) {
    owners.push_back(&OwnerOf(*fixture));
  }
  return ObjectsOf(owners, layers);
}

std::vector<Ref<GameObject>> PhysicsQueries::OverlapCircle(Vec2 center, float radius,
                                                           const LayerMask& layers) {
  // Written as a negation so that a NaN radius also falls back to the point test.
  if (!(radius > 0)) return OverlapPoint(center, layers);
  if (!IsFinite(center) || !std::isfinite(radius)) return {};
  std::vector<const FixtureOwner*> owners;
  FixtureQuery query([&](b2Fixture& fixture) {
    if (MeetsCircle(fixture, center, radius)) owners.push_back(&OwnerOf(fixture));
  });
  world_.QueryAABB(&query, BoxAround(ToBox2D(center), radius));
  return ObjectsOf(owners, layers);
}

std::vector<RaycastHit> PhysicsQueries::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                const LayerMask& layers) {
  const float length = direction.Length();
  // The negated comparisons reject NaN as well as zero, and a direction whose length is not finite
  // is refused before the division.
  if (!IsFinite(origin) || !std::isfinite(length) || !(length > 0) || !(distance > 0)) return {};
  const Vec2 unit = direction / length;
  // Without the cap an infinite distance would give an end point that is not finite: along (1, 0)
  // its y would be 0 times infinity, a NaN.
  const float reach = std::min(distance, kMaxRayDistance);
  std::vector<OwnedHit> hits;
  // Box2D's ray cast reports no hit on a shape the ray starts inside, so these are added
  // separately.
  for (b2Fixture* fixture : FixturesContaining(ToBox2D(origin))) {
    hits.emplace_back(&OwnerOf(*fixture), RaycastHit{{}, {}, origin, {}, 0});
  }
  RayQuery ray([&](b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    // The fraction runs from 0 at the origin to 1 at the ray's end: 0.25 of a reach of 20 is a
    // distance of 5.
    hits.emplace_back(&OwnerOf(fixture),
                      RaycastHit{{}, {}, FromBox2D(point), FromBox2D(normal), fraction * reach});
  });
  world_.RayCast(&ray, ToBox2D(origin), ToBox2D(origin + unit * reach));
  return NearestPerObject(hits, layers);
}

std::vector<b2Fixture*> PhysicsQueries::FixturesContaining(const b2Vec2& point) {
  std::vector<b2Fixture*> found;
  FixtureQuery query([&](b2Fixture& fixture) {
    if (fixture.TestPoint(point)) found.push_back(&fixture);
  });
  world_.QueryAABB(&query, BoxAround(point, kPointQueryMargin));
  return found;
}

// Exact: the core shapes' distance against the radii, without the polygon skin.
bool PhysicsQueries::MeetsCircle(const b2Fixture& fixture, Vec2 center, float radius) {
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
  // An empty cache makes b2Distance start afresh; it would otherwise read a simplex that was never
  // set.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // A circle's core is its centre, so its radius is added back here. A fixture of radius 0.5 with
  // its centre 1.5 away just meets a query of radius 1, as 1.5 <= 1 + 0.5.
  const float fixtureRadius =
      fixture.GetType() == b2Shape::e_circle ? fixture.GetShape()->m_radius : 0;
  return output.distance <= radius + fixtureRadius;
}

// Queries run on synced bodies, so inactive objects and disabled colliders have no fixtures.
bool PhysicsQueries::Accepts(const FixtureOwner& owner, const LayerMask& layers) {
  const GameObject* object = owner.object.Get();
  return object && layers.Includes(object->Layer());
}

std::vector<Ref<GameObject>> PhysicsQueries::ObjectsOf(
    const std::vector<const FixtureOwner*>& owners, const LayerMask& layers) {
  std::map<std::uint64_t, Ref<GameObject>> objects;  // once each, in creation order
  for (const FixtureOwner* owner : owners) {
    if (Accepts(*owner, layers)) objects.emplace(owner->objectId, owner->object);
  }
  std::vector<Ref<GameObject>> result;
  result.reserve(objects.size());
  for (auto& [id, object] : objects) result.push_back(std::move(object));
  return result;
}

std::vector<RaycastHit> PhysicsQueries::NearestPerObject(const std::vector<OwnedHit>& hits,
                                                         const LayerMask& layers) {
  std::map<std::uint64_t, RaycastHit> nearest;
  for (const auto& [owner, hit] : hits) {
    if (!Accepts(*owner, layers)) continue;
    const auto [slot, added] = nearest.try_emplace(owner->objectId, hit);
    // On equal distances the earlier hit stays. Hits at 5, 2 and 3 on one object leave 2: the
    // second replaces the first and the third is skipped.
    if (!added && hit.distance >= slot->second.distance) continue;
    slot->second = hit;
    slot->second.object = owner->object;
    slot->second.collider = owner->collider;
  }
  std::vector<std::pair<std::uint64_t, RaycastHit>> ordered(nearest.begin(), nearest.end());
  // The input is in id order and the sort is stable, so objects at the same distance stay in that
  // order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a.second.distance < b.second.distance;
  });
  std::vector<RaycastHit> result;
  result.reserve(ordered.size());
  for (auto& [id, hit] : ordered) result.push_back(std::move(hit));
  return result;
}

}  // namespace lanehold
