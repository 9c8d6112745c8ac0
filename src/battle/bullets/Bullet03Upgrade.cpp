// Bullet03Upgrade, the upgraded Rifleman's beam.
#include "battle/bullets/BulletController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

// The upgraded rifle's beam: touching does nothing; 0.15 s after it appears it strikes every
// zombie on its horizontal line to the right, whatever lane they walk in, the nearest with the
// full damage and each one after with 30 % of what the one before took.
class Bullet03Upgrade : public BulletController {
 public:
  float decreasePercentDamageAfterEnemy = 70;

  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    BulletController::DescribeFields(fields);
    fields.Add("decreasePercentDamageAfterEnemy",
               &Bullet03Upgrade::decreasePercentDamageAfterEnemy);
  }

 protected:
  void OnStart() override {
    Master::WaitAndDo(
        kStrikeDelay, [this] { SendHitToEnemy(); }, SelfRef());
  }
  void CollisionController(GameObject&) override {}

 private:
  static constexpr float kStrikeDelay = 0.15f;
  static constexpr float kReach = 3000;  // world units: far past the screen

  void SendHitToEnemy() const {
    float hit = damage;
    bool first = true;
    const auto crossed =
        GetEngine().GetPhysics().Raycast(Object().Position(), {1, 0}, kReach, {"Gameplay"});
    for (const RaycastHit& crossing : crossed) {
      GameObject* object = crossing.object.Get();
      if (!object || !object->CompareTag("Enemy")) continue;
      if (!first) hit = hit * (100 - decreasePercentDamageAfterEnemy) / 100;
      if (auto* zombie = object->GetComponent<EnemyController>()) zombie->GetHit(hit, isCrit);
      first = false;
    }
  }
};

LANEHOLD_REGISTER_COMPONENT(Bullet03Upgrade);

}  // namespace lanehold
