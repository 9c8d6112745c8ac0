// Skill_03_Rocket, a rocket of the Air Strike: it falls and explodes.
#include "battle/skills/Skill_03_Rocket.h"

#include "core/Master.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Skill_03_Rocket);

void Skill_03_Rocket::SetAttribute(Vec2 start, Vec2 end, float rocketDamage) {
  startPos = start;
  endPos = end;
  damage = rocketDamage;
  SkillObject().SetLocalPosition(start);
}

void Skill_03_Rocket::OnStart() {
  body_ = Object().GetComponentRef<Collider>();
  if (body_) body_->SetEnabled(false);
  if (spriteRenderer) {
    Master::PlayAnimation(spriteRenderer, kFrames, kFallFirst, kFallLast, kFallDelay, true, nullptr,
                          SelfRef());
  }
}

// The fall keeps the same pace whatever the display's refresh, and stops while the game is
// paused.
void Skill_03_Rocket::OnUpdate() {
  if (!isCanMove) return;
  GameObject& rocket = SkillObject();
  const Vec2 at = rocket.LocalPosition();
  const Vec2 toEnd = endPos - at;
  const float distance = toEnd.Length();
  const float step = speed * kStepsPerSecond * GetEngine().GetClock().DeltaTime();
  rocket.SetLocalPosition(distance <= step ? endPos : at + toEnd * (step / distance));
  if ((endPos - rocket.LocalPosition()).Length() < kLanded) Explode();
}

void Skill_03_Rocket::Explode() {
  isCanMove = false;
  if (body_) body_->SetEnabled(true);
  Master::PlaySound("snd_explosion");
  ShakeCameras();
  if (!spriteRenderer) {
    DestroySkillObject();
    return;
  }
  // Starting the explosion on this host ends the falling loop.
  Master::PlayAnimation(
      spriteRenderer, kFrames, kBlastFirst, kBlastLast, kBlastDelay, false,
      [this] { DestroySkillObject(); }, SelfRef());
}

void Skill_03_Rocket::CollisionController(GameObject& other) {
  if (other.CompareTag("Enemy")) Hit(other, damage);
}

}  // namespace lanehold
