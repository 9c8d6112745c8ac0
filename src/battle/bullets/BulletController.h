#pragma once

#include <functional>
#include <optional>
#include <string>

#include "battle/effects/AnimationWatcher.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Animator;
class GameObject;

// A bullet fired by a unit, a child of the battlefield's root: it flies right along its own x
// axis (or stays where it was made) until it touches a zombie, hands it its damage and critical
// flag, may play a hit animation and a sound, and then stops touching anything. It is destroyed
// past local x 1280, at the end of the hit animation, or when the lifetime its unit gave it runs
// out. Templates choose the picture, the body and the settings below; the kinds of bullet derive
// from it.
class BulletController : public Component {
 public:
  enum class Movement { Fixed = 0, Move = 1 };

  float damage = 0;
  bool isCrit = false;
  Ref<Animator> animator;
  // A sub-bullet of a group: it takes the group's damage on its first frame.
  bool isChild = false;
  bool autoPlayAnimation = false;
  std::string animationName;
  bool playAnimationWhenHitZombie = false;
  std::string animationNameWhenHitZombie;
  Movement movement = Movement::Move;
  // Design pixels (its parent's units) per second along its own x axis.
  float moveSpeed = 0;
  bool isPlaySoundWhenHitEnemy = false;
  std::string soundName;
  bool isHitEnemy = false;
  // The lane of the unit that fired it, from 1 (a sub-bullet takes its group's); 0 for a bullet
  // of no lane. A bullet flies along its lane: a zombie of another lane whose body reaches into
  // its path (the lanes lie closer than a zombie is tall) is passed by.
  int lane = 0;
  // The size the hit frames are drawn at on the "Sprite" child, when they are not the size of
  // the flight's; zero keeps the size.
  Vec2 hitSpriteSize;

  static constexpr float kOutOfScreenX = 1280;

  // What it takes the bullet's own body to reach world x `worldX`, where its unit's range ends,
  // flying right from where it is: the seconds a flying bullet needs (0 when it is there
  // already). A bullet without a body of its own (a group, a beam) reaches whatever its parts
  // reach: 0.
  float SecondsToReach(float worldX) const;
  // A bullet that stays where it is made stretches along its x axis, picture and body, until
  // its body reaches world x `worldX`; it draws its hit at its own size again. Other bullets,
  // and one that reaches that far already, stay as they are.
  void StretchToReach(float worldX);

  // Every kind of bullet reads the same settings (the kinds that add some list them too).
  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    fields.Add("isChild", &BulletController::isChild)
        .Add("autoPlayAnimation", &BulletController::autoPlayAnimation)
        .Add("animationName", &BulletController::animationName)
        .Add("playAnimationWhenHitZombie", &BulletController::playAnimationWhenHitZombie)
        .Add("animationNameWhenHitZombie", &BulletController::animationNameWhenHitZombie)
        .Add("movement", &BulletController::movement)
        .Add("moveSpeed", &BulletController::moveSpeed)
        .Add("isPlaySoundWhenHitEnemy", &BulletController::isPlaySoundWhenHitEnemy)
        .Add("soundName", &BulletController::soundName)
        .Add("hitSpriteSize", &BulletController::hitSpriteSize);
  }

 protected:
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void CollisionController(GameObject& other);

  // Plays the state from its start and runs `onComplete` once it has played through.
  void PlayAnimation(const std::string& name, std::function<void()> onComplete);
  void CheckAutoAnimation();
  void MovementController();
  void CheckOutOfScreen();
  // Moves the bullet `distance` of its parent's units along its own x axis.
  void MoveAlongOwnAxis(float distance);
  void DestroySelf();
  void PlayHit();
  // The right edge of the bullet's own body in the world; nothing without a body.
  std::optional<float> BodyFront() const;

  void Awake() override;
  void Start() final;
  void Update() final;
  void OnDestroy() override;

 private:
  AnimationWatcher animations_;
  float stretch_ = 1;  // along x, to reach the end of its unit's range
};

// "Fixed" or "Move".
void ParseField(std::string_view text, BulletController::Movement& value, const FieldContext&);

}  // namespace lanehold
