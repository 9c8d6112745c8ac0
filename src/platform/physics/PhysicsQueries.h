#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Ref.h"

struct b2Vec2;
class b2Fixture;
class b2World;

namespace lanehold {

class GameObject;
struct FixtureOwner;

// Point, circle and ray queries over the world's fixtures as they stand (the caller syncs the
// bodies first). They test the exact shapes, see every fixture whatever it meets in contacts,
// and filter by the objects' layers.
class PhysicsQueries {
 public:
  explicit PhysicsQueries(b2World& world) : world_(world) {}

  std::vector<Ref<GameObject>> OverlapPoint(Vec2 world, const LayerMask& layers);
  std::vector<Ref<GameObject>> OverlapCircle(Vec2 center, float radius, const LayerMask& layers);
  std::vector<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                  const LayerMask& layers);

 private:
  using OwnedHit = std::pair<const FixtureOwner*, RaycastHit>;

  // Every fixture that contains the point.
  std::vector<b2Fixture*> FixturesContaining(const b2Vec2& point);
  static bool MeetsCircle(const b2Fixture& fixture, Vec2 center, float radius);
  static bool Accepts(const FixtureOwner& owner, const LayerMask& layers);
  static std::vector<Ref<GameObject>> ObjectsOf(const std::vector<const FixtureOwner*>& owners,
                                                const LayerMask& layers);
  static std::vector<RaycastHit> NearestPerObject(const std::vector<OwnedHit>& hits,
                                                  const LayerMask& layers);

  b2World& world_;
};

}  // namespace lanehold
