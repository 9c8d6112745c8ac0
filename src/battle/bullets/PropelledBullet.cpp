/*
 * Adds movement and hit handling through the base bullet's hooks; the base moves first, so a Move
 * bullet with moveSpeed 200 and speed 300 covers 500 units a second.
 */
#include "battle/bullets/PropelledBullet.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Bullet01);
LANEHOLD_REGISTER_COMPONENT(Bullet07);

void PropelledBullet::OnUpdate() {
  MoveAlongOwnAxis(speed * GetEngine().GetClock().DeltaTime());
}

void PropelledBullet::CollisionController(GameObject& other) {
  if (!other.CompareTag("Zombie")) return;
  other.SendMessage("GetHit", damage);
  PlayAnimation(brokenState_, nullptr);
  GetEngine().DestroyImmediate(Object().SelfRef());
}

}  // namespace lanehold
