/*
 * Drives a bullet from its first frame to its end. Start settles the damage and lane, then calls
 * OnStart; Update checks the screen edge, moves the bullet, then calls OnUpdate; trigger messages
 * reach CollisionController. These paths meet in isHitEnemy, which the first accepted touch sets:
 * from then on the common movement stops and later touches are turned away. Start and Update are
 * final, so kinds of bullet change behaviour through the hooks they call.
 */
#include "battle/bullets/BulletController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EnumField.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(BulletController);

namespace {

constexpr EnumNames<BulletController::Movement, 2> kMovementNames = {
    {{"Fixed", BulletController::Movement::Fixed}, {"Move", BulletController::Movement::Move}}};

}  // namespace

void ParseField(std::string_view text, BulletController::Movement& value, const FieldContext&) {
  ParseEnumField(text, value, kMovementNames);
}

void BulletController::Awake() {
  animator = Object().GetComponentRef<Animator>();
  animations_ = AnimationWatcher(animator, SelfRef());
  On(Physics::kTriggerEnterMessage, [this](const Message& message) {
    const auto* other = message.PayloadAs<Ref<GameObject>>();
    if (other && *other) CollisionController(**other);
  });
}

// A sub-bullet copies from its group before OnStart runs, so a derived OnStart already sees the
// group's damage and lane. isCrit is not copied.
void BulletController::Start() {
  CheckAutoAnimation();
  if (isChild) {
    const GameObject* parent = Object().Parent();
    if (const auto* group = parent ? parent->GetComponent<BulletController>() : nullptr) {
      damage = group->damage;
      lane = group->lane;
    }
  }
  OnStart();
}

void BulletController::Update() {
  CheckOutOfScreen();
  MovementController();
  OnUpdate();
}

void BulletController::OnDestroy() {
  StopAllDelayedActions();
}

void BulletController::CheckAutoAnimation() {
  if (autoPlayAnimation) PlayAnimation(animationName, nullptr);
}

// Measured in the parent's units and on the right side only; a bullet at exactly 1280 still lives.
void BulletController::CheckOutOfScreen() {
  if (Object().LocalPosition().x > kOutOfScreenX) DestroySelf();
}

void BulletController::MovementController() {
  if (movement == Movement::Move && !isHitEnemy) {
    MoveAlongOwnAxis(moveSpeed * GetEngine().GetClock().DeltaTime());
  }
}

// A turned bullet flies in its own right direction.
void BulletController::MoveAlongOwnAxis(float distance) {
  // LocalRotation is in degrees. At 0 a distance of 10 moves the bullet by (10, 0), at 90 by (0,
  // 10).
  GameObject& self = Object();
  const float radians = self.LocalRotation() * std::numbers::pi_v<float> / 180;
  self.SetLocalPosition(self.LocalPosition() +
                        Vec2{std::cos(radians), std::sin(radians)} * distance);
}

// The first zombie touched takes the hit; the bullet's body goes, so it touches nothing more.
void BulletController::CollisionController(GameObject& other) {
  if (isHitEnemy || !other.CompareTag("Enemy")) return;
  auto* zombie = other.GetComponent<EnemyController>();
  // Returns before isHitEnemy is set, so a lane 2 bullet that brushes a lane 3 zombie can still
  // hit one of its own lane later. An "Enemy" object without an EnemyController passes this test
  // and uses the bullet up without taking damage.
  if (zombie && lane != 0 && zombie->status.CurrentLane != lane) return;
  isHitEnemy = true;
  if (auto* body = Object().GetComponent<BoxCollider>()) {
    GetEngine().DestroyComponent(body->SelfRef());
  }
  if (zombie) zombie->GetHit(damage, isCrit);
  if (playAnimationWhenHitZombie) PlayHit();
}

std::optional<float> BulletController::BodyFront() const {
  const auto* body = Object().GetComponent<BoxCollider>();
  if (!body) return std::nullopt;
  return body->WorldCenter().x + body->Shape().halfExtents.x;
}

float BulletController::SecondsToReach(float worldX) const {
  const std::optional<float> front = BodyFront();
  const GameObject* parent = Object().Parent();
  // moveSpeed is in the parent's units, so the parent's scale turns it into world speed: 600 at
  // scale 0.01 is 6 a second, and a front at x 1 reaches x 4 in 0.5 s.
  if (movement != Movement::Move || !front || !parent || moveSpeed <= 0) return 0;
  const float worldSpeed = moveSpeed * parent->LossyScale().x;
  return worldSpeed > 0 ? std::max(0.0f, (worldX - *front) / worldSpeed) : 0;
}

void BulletController::StretchToReach(float worldX) {
  const std::optional<float> front = BodyFront();
  if (movement != Movement::Fixed || !front) return;
  GameObject& self = Object();
  const float origin = self.Position().x;
  // A front at or behind the origin would make the divisor below zero or negative. With origin 2,
  // front 4 and target 8 the factor is 6 / 2 = 3.
  if (*front >= worldX || *front <= origin) return;
  const float stretch = (worldX - origin) / (*front - origin);
  // Factors multiply up over repeated calls, so PlayHit can undo them all with one division.
  stretch_ *= stretch;
  self.SetLocalScale({self.LocalScale().x * stretch, self.LocalScale().y});
}

void BulletController::PlayHit() {
  if (isPlaySoundWhenHitEnemy) Master::PlaySound(soundName);
  if (stretch_ != 1) {
    GameObject& self = Object();
    self.SetLocalScale({self.LocalScale().x / stretch_, self.LocalScale().y});
    stretch_ = 1;
  }
  if (!animator) {
    DestroySelf();  // nothing to play the hit on
    return;
  }
  if (hitSpriteSize != Vec2{}) {
    if (auto sprite = Master::GetComponentOfChild<SpriteRenderer>(&Object(), "Sprite")) {
      sprite->size = hitSpriteSize;
    }
  }
  PlayAnimation(animationNameWhenHitZombie, [this] { DestroySelf(); });
}

void BulletController::PlayAnimation(const std::string& name, std::function<void()> onComplete) {
  animations_.PlayFromStart(name, std::move(onComplete));
}

void BulletController::DestroySelf() {
  GetEngine().Destroy(Object().SelfRef());
}

}  // namespace lanehold
