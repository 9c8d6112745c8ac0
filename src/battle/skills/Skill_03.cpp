// Skill_03, the Air Strike: its marker, which sends the plane.
#include "battle/skills/Skill_03.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/skills/Skill_03_Ariplane.h"
#include "core/Master.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Skill_03);

namespace {

Ref<GameObject> Point(GameObject& marker, std::string_view name) {
  // A missing point is logged and left empty; the plane still flies, but its window test then
  // fails and it drops no rockets.
  GameObject* point = Master::GetChildByName(&marker, name);
  if (!point) Log::Error("the air strike's marker has no \"" + std::string(name) + "\"");
  return point ? point->SelfRef() : Ref<GameObject>();
}

}  // namespace

void Skill_03::OnStart() {
  GameObject& marker = SkillObject();
  if (Tables::SkillData) {
    // Only the width changes. The drop points are children of the marker, so they spread apart
    // with it and the plane's window widens to match.
    marker.SetLocalScale({Tables::SkillData->skill_03_data.Range, marker.LocalScale().y});
  }
  pf_airplane = Master::GetSkillPrefabByID("03_Airplane");
  dropRocketPoints = {Point(marker, "FirstDropRocketPoint"), Point(marker, "EndDropRocketPoint")};
}

bool Skill_03::Set() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const Ref<GameObject> plane =
      pf_airplane && gameplay && gameplay->skillsRoot
          ? GetEngine().Instantiate(*pf_airplane, gameplay->skillsRoot.Get())
          : Ref<GameObject>();
  auto* flight = plane ? plane->GetComponentInChildren<Skill_03_Ariplane>(true) : nullptr;
  // Checked before the use is counted and the cast logged, so a strike that cannot fly does
  // neither.
  if (!flight) {
    Log::Error(
        "the air strike has no plane to send: \"Prefabs/Skills/Skill_03_Airplane\" is "
        "missing or carries no Skill_03_Ariplane");
    if (plane) GetEngine().Destroy(plane);
    DestroySkillObject();
    return false;
  }
  CountUse(kQuest);
  LogCast(SkillObject().Position());
  const float damage = Tables::SkillData ? Tables::SkillData->skill_03_data.Damage : 0;
  // The position is passed in local form because the plane is placed under skillsRoot; the marker
  // has to sit under that same root for the heights to agree.
  flight->SetAttribute(SkillObject().LocalPosition(), dropRocketPoints, damage,
                       SkillObject().SelfRef());
  // Only the picture goes. The marker itself must live on, since the plane reads its drop points
  // every frame and destroys it at the end of the flight.
  if (spriteRenderer) GetEngine().DestroyComponent(spriteRenderer->SelfRef());
  return true;
}

}  // namespace lanehold
