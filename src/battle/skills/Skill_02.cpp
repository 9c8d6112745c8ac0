// Skill_02, the Frost Ring: it freezes every zombie in its circle.
#include "battle/skills/Skill_02.h"

#include <algorithm>

#include "core/Master.h"
#include "data/Tables.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Skill_02);

// The object grows with the radius; the ring is drawn to the very edge of the circle that
// freezes, so the player sees what it will reach.
void Skill_02::OnStart() {
  if (!Tables::SkillData) return;
  const float raridus = Tables::SkillData->skill_02_data.Raridus;
  GameObject& skill = SkillObject();
  skill.SetLocalScale({raridus, raridus});
  if (!spriteRenderer) return;
  const float scale = spriteRenderer->Object().LossyScale().x;
  const float diameter = std::max(0.0f, 2 * Reach(raridus));
  if (scale > 0) spriteRenderer->size = {diameter / scale, diameter / scale};
}

bool Skill_02::Set() {
  const auto& freeze =
      Tables::SkillData ? Tables::SkillData->skill_02_data : SkillDataController::Skill_02_Data{};
  const Vec2 center = SkillObject().Position();
  const auto reached =
      GetEngine().GetPhysics().OverlapCircle(center, Reach(freeze.Raridus), {kLayer});
  CountUse(kQuest);
  LogCast(center);
  for (const auto& object : reached) {
    if (!object || !object->CompareTag("Enemy")) continue;
    LogHit(*object, 0);
    object->SendMessage("GetFreeze", freeze.FreezeTime);
  }
  DestroySkillObject();
  return true;
}

}  // namespace lanehold
