// Bullet04, the Shotgunner's group of pellets.
#include "battle/bullets/BulletController.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

// A group of pellets: the group itself hits nothing; on its first frame it hands its damage (and
// its lane) to the bullet of each direct child, which do the hitting. Not the critical flag: a
// pellet never strikes critically.
class Bullet04 : public BulletController {
 protected:
  void OnStart() override { SetDamageToEachBullet(); }

 private:
  void SetDamageToEachBullet() const {
    for (const auto& child : Object().Children()) {
      if (auto* pellet = child->GetComponent<BulletController>()) {
        pellet->damage = damage;
        pellet->lane = lane;
      }
    }
  }
};

LANEHOLD_REGISTER_COMPONENT(Bullet04);

}  // namespace lanehold
