#include "battle/skills/SkillController.h"

#include <cmath>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/zombies/EnemyController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "core/QuestProgress.h"
#include "core/TouchController.h"
#include "data/Tables.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeAmount = 3;
constexpr float kShakeDecreaseFactor = 1;

// A world point in the battlefield's design pixels (origin top left, y down), as the battle
// camera shows it; the world point itself when there is no battle camera.
Vec2 DesignPixelsOf(Vec2 world) {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const Camera* camera = gameplay ? gameplay->myCamera.Get() : nullptr;
  if (!camera) return world;
  // Taken with the camera at rest: a shake does not move the battlefield. To a hundredth of a
  // pixel, so that a point on the pixel grid logs as a whole number.
  const Vec2 screen = camera->WorldToScreen(world + camera->shakeOffset);
  return {std::round(screen.x * 100) / 100, std::round(screen.y * 100) / 100};
}

}  // namespace

GameObject& SkillController::SkillObject() const {
  return skillObject_ ? *skillObject_ : Object();
}

// The copy's root is the ancestor made straight under the skills' root; without that root, the
// template's root one level up.
Ref<GameObject> SkillController::FindSkillObject() const {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const GameObject* skills = gameplay ? gameplay->skillsRoot.Get() : nullptr;
  GameObject* object = &Object();
  if (!skills || !object->IsDescendantOf(*skills)) {
    return object->Parent() ? object->Parent()->SelfRef() : object->SelfRef();
  }
  while (object->Parent() != skills) object = object->Parent();
  return object->SelfRef();
}

void SkillController::Awake() {
  skillObject_ = FindSkillObject();
  if (auto* picture = Object().GetComponentInChildren<SpriteRenderer>(true)) {
    spriteRenderer = picture->RefAs<SpriteRenderer>();
  }
  On(Physics::kTriggerEnterMessage, [this](const Message& message) {
    const auto* other = message.PayloadAs<Ref<GameObject>>();
    if (other && *other) CollisionController(**other);
  });
  OnAwake();
}

void SkillController::Start() {
  if (const SkillDataController* table = Tables::SkillData.Get()) {
    if (const auto* row = table->GetSkillDataByID(skillID)) data = *row;
  }
  OnStart();
}

void SkillController::Update() {
  OnUpdate();
}

void SkillController::LateUpdate() {
  OnLateUpdate();
}

void SkillController::OnDestroy() {
  StopAllDelayedActions();
  CancelRepeatingInvocations();
}

void SkillController::FollowFinger() const {
  if (Master::Touch) SkillObject().SetPosition(Master::Touch->mousePositionGameplay);
}

void SkillController::CountUse(const QuestFeed& quest) const {
  if (Master::QuestData) Master::QuestData->IncreaseProgressValue(quest.ID(), 0, true);
}

void SkillController::Hit(GameObject& zombie, float damage) const {
  auto* enemy = zombie.GetComponent<EnemyController>();
  if (!enemy) return;
  enemy->GetHit(damage, false);
  LogHit(zombie, damage);
}

void SkillController::LogHit(const GameObject& zombie, float damage) const {
  const auto* enemy = zombie.GetComponent<EnemyController>();
  GetEngine().Events().Emit("skill_hit", {{"id", static_cast<std::int64_t>(zombie.InstanceId())},
                                          {"skill", skillID},
                                          {"enemy", enemy ? enemy->enemyID : std::string()},
                                          {"damage", static_cast<double>(damage)}});
}

void SkillController::LogCast(Vec2 world) const {
  const Vec2 at = DesignPixelsOf(world);
  GetEngine().Events().Emit("skill_cast",
                            {{"id", static_cast<std::int64_t>(SkillObject().InstanceId())},
                             {"skill", skillID},
                             {"x", static_cast<double>(at.x)},
                             {"y", static_cast<double>(at.y)}});
}

void SkillController::ShakeCameras() {
  if (Master::Effect) {
    Master::Effect->ShakeCamera(EffectController::kEveryCamera, kShakeSeconds, kShakeAmount,
                                kShakeDecreaseFactor);
  }
}

void SkillController::DestroySkillObject() const {
  GetEngine().Destroy(SkillObject().SelfRef());
}

}  // namespace lanehold
