// Skill_01, the Blast Charge: laid on a build position, set off by the first zombie to reach it.
#include "battle/skills/Skill_01.h"

#include "battle/flow/Battle.h"
#include "battle/flow/LaneController.h"
#include "core/Master.h"
#include "core/TouchController.h"
#include "data/Tables.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Skill_01);

void Skill_01::OnStart() {
  if (Tables::SkillData) damage = Tables::SkillData->skill_01_data.Damage;
  boxCollider = Object().GetComponentRef<Collider>();
  // Off while the finger carries the charge, so zombies it is dragged across do not touch it;
  // LayOn turns it on.
  if (boxCollider) boxCollider->SetEnabled(false);
  if (spriteRenderer) {
    Master::PlayAnimation(spriteRenderer, kFrames, kWaitFirst, kWaitLast, kFrameDelay, true,
                          nullptr, SelfRef());
  }
}

void Skill_01::OnChoosingPosition() {
  FollowFinger();
  if (Battle::Lane && Master::Touch) {
    Battle::Lane->ChangeColorPosition(Master::Touch->listGameObjectsAtMousePosition);
  }
}

bool Skill_01::Set() {
  if (Master::Touch) {
    // A copy: laying the charge down changes nothing under the finger, but stays safe if it did.
    const auto underFinger = Master::Touch->listGameObjectsAtMousePosition;
    for (const auto& object : underFinger) {
      // The first build position under the finger wins; the break keeps the charge from being laid
      // on a second one.
      if (object && object->CompareTag("UnitPosition")) {
        LayOn(*object);
        break;
      }
    }
  }
  if (Battle::Lane) Battle::Lane->HideUnitPosition();
  // Only LayOn sets this flag, so it tells whether a position was found and doubles as the result.
  if (!isBuildInPosition) DestroySkillObject();
  return isBuildInPosition;
}

void Skill_01::LayOn(GameObject& position) {
  isBuildInPosition = true;
  if (Battle::Lane) Battle::Lane->SetUnitAtPosition(position, SkillObject());
  TweenOptions layDown;
  layDown.duration = kLayDownSeconds;
  // The slide only starts here and runs on for 0.3 seconds, which is why the cast is logged at the
  // position's own point and not at the charge's.
  MoveTo(Object().SelfRef(), position.Position(), Space::World, std::move(layDown));
  if (spriteRenderer) spriteRenderer->sortingOrder = kGroundSortingOrder;
  CountUse(kQuest);
  LogCast(position.Position());
  // The body goes live at once, not at the end of the slide, so a zombie can set the charge off
  // while it is still settling. The flag is already set by then, as CollisionController needs.
  if (boxCollider) boxCollider->SetEnabled(true);
}

void Skill_01::CollisionController(GameObject& other) {
  // One charge hits one zombie: once exploded_ is set, further contacts are ignored, even those
  // arriving before the body is gone.
  if (!isBuildInPosition || exploded_ || !other.CompareTag("Enemy")) return;
  Explode(other);
}

void Skill_01::Explode(GameObject& zombie) {
  exploded_ = true;
  Master::PlaySound("snd_explosion");
  if (boxCollider) GetEngine().DestroyComponent(boxCollider->SelfRef());
  if (Tables::SkillData) damage = Tables::SkillData->skill_01_data.Damage;
  Hit(zombie, damage);
  ShakeCameras();
  // With no picture there is no animation whose end could remove the object, so it goes at once.
  if (!spriteRenderer) {
    DestroySkillObject();
    return;
  }
  spriteRenderer->sortingOrder = kBlastSortingOrder;
  // Starting the blast on this host ends the waiting loop.
  Master::PlayAnimation(
      spriteRenderer, kFrames, kBlastFirst, kBlastLast, kFrameDelay, false,
      [this] { DestroySkillObject(); }, SelfRef());
}

}  // namespace lanehold
