// Skill_03_Ariplane, the Air Strike's plane: it drops the rockets.
#include "battle/skills/Skill_03_Ariplane.h"

#include <cmath>
#include <numbers>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/skills/Skill_03_Rocket.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Skill_03_Ariplane);

namespace {

constexpr float kSoundVolume = 0.8f;

// A marker object of the battlefield ("OutOfScreenLeft" …) by its place in outOfScreenPos.
GameObject* Edge(std::size_t index) {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  return gameplay ? gameplay->outOfScreenPos[index].Get() : nullptr;
}

// These follow the order of outOfScreenPos; LevelController reads the same index 2 for the column
// where enemies enter.
constexpr std::size_t kLeft = 0;
constexpr std::size_t kTop = 1;
constexpr std::size_t kRight = 2;

}  // namespace

void Skill_03_Ariplane::SetAttribute(Vec2 chosenPoint, const std::array<Ref<GameObject>, 2>& points,
                                     float rocketDamage, Ref<GameObject> marker) {
  setSkillPosition = chosenPoint;
  dropRocketPoints = points;
  damage = rocketDamage;
  skill_03 = std::move(marker);
  GameObject& plane = SkillObject();
  float x = 0;
  if (const GameObject* left = Edge(kLeft)) {
    // The edge's world position is turned into the parent's frame, because the plane is placed by
    // local position and chosenPoint is already local.
    x = plane.Parent() ? plane.Parent()->InverseTransformPoint(left->Position()).x
                       : left->Position().x;
  }
  plane.SetLocalPosition({x, chosenPoint.y});
}

void Skill_03_Ariplane::OnStart() {
  pf_rocket = Master::GetSkillPrefabByID("03_Rocket");
  if (!pf_rocket) Log::Error("the air strike's plane has no \"Prefabs/Skills/Skill_03_Rocket\"");
  Master::PlaySound("snd_skill03_airplane", kSoundVolume);
}

void Skill_03_Ariplane::OnUpdate() {
  GameObject& plane = SkillObject();
  // The plane flies along its own rotation: 0 degrees gives the direction (1, 0), straight right.
  // At speed 5, a frame of 0.02 seconds moves it 0.1 world units.
  const float radians = plane.Rotation() * std::numbers::pi_v<float> / 180;
  const float step = speedMove * GetEngine().GetClock().DeltaTime();
  plane.SetPosition(plane.Position() + Vec2{std::cos(radians), std::sin(radians)} * step);
  isCanDropRocket = IsInsideWindow();
  // The repeating call is scheduled once, on the first frame inside the window; without this flag
  // each frame there would add another. It keeps ticking after the window, where DropRocket
  // returns early because isCanDropRocket is false.
  if (isCanDropRocket && !isStartDropRocket) {
    isStartDropRocket = true;
    GetEngine().GetScheduler().ScheduleRepeating(SelfRef(), 0, timePerDropRocket,
                                                 [this] { DropRocket(); });
  }
}

bool Skill_03_Ariplane::IsInsideWindow() const {
  const auto& [first, end] = dropRocketPoints;
  if (!first || !end) return false;
  const float x = SkillObject().Position().x;
  // Compared in world units: drop points at x -1 and 1 give a window from -1.4 to 0.6, which a
  // plane at speed 5 crosses in 0.4 seconds.
  return x >= first->Position().x - kWindowLead && x <= end->Position().x - kWindowLead;
}

void Skill_03_Ariplane::DropRocket() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  if (!isCanDropRocket || !pf_rocket || !gameplay || !gameplay->skillsRoot) return;
  const Ref<GameObject> rocket = GetEngine().Instantiate(*pf_rocket, gameplay->skillsRoot.Get());
  auto* fall = rocket->GetComponentInChildren<Skill_03_Rocket>(true);
  if (!fall) {
    Log::Error("the rocket \"Prefabs/Skills/Skill_03_Rocket\" carries no Skill_03_Rocket");
    GetEngine().Destroy(rocket);
    return;
  }
  const float x = SkillObject().LocalPosition().x;
  float top = 0;
  if (const GameObject* edge = Edge(kTop)) {
    // The rocket is placed by local position under skillsRoot, so the top edge is converted to
    // that frame; the plane's local x is already in it.
    top = gameplay->skillsRoot->InverseTransformPoint(edge->Position()).y;
  }
  // Dropped at x 300 with a chosen height of 400, a rocket starts at (300, top) and lands at (450,
  // 380).
  fall->SetAttribute({x, top}, Vec2{x, setSkillPosition.y} + kRocketLanding, damage);
}

void Skill_03_Ariplane::CollisionController(GameObject& other) {
  // Matched by identity, not by tag, so zombies and other bodies do not end the flight.
  if (&other != Edge(kRight)) return;
  // The marker is kept until now because the window test needs its points. Rockets still falling
  // are separate objects under skillsRoot and carry their own values, so they finish without the
  // plane.
  if (skill_03) GetEngine().Destroy(skill_03);
  DestroySkillObject();
}

}  // namespace lanehold
