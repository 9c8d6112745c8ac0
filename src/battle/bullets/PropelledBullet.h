#pragma once

#include <string>

#include "battle/bullets/BulletController.h"

namespace lanehold {

// A self-propelled bullet (the twin pistols' and the rocket's behaviours): on top of the common
// flight it moves `speed` design pixels a second along its own x axis. It ignores zombies'
// bodies (tag "Enemy") and reacts only to objects tagged "Zombie": it sends them the message
// "GetHit" with its damage (a float) as the one argument, plays its broken state and is gone at
// once. The shipped pistol bullets and rockets use the common behaviour instead: nothing in a
// battle is tagged "Zombie", and a one-argument hit would drop the critical flag.
class PropelledBullet : public BulletController {
 public:
  float speed = 0;

  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    BulletController::DescribeFields(fields);
    fields.Add("speed", &PropelledBullet::speed);
  }

 protected:
  explicit PropelledBullet(std::string brokenState) : brokenState_(std::move(brokenState)) {}

  void OnUpdate() override;
  void CollisionController(GameObject& other) override;

 private:
  std::string brokenState_;
};

class Bullet01 : public PropelledBullet {
 public:
  Bullet01() : PropelledBullet("Bullet_01_Broken") {}
};

class Bullet07 : public PropelledBullet {
 public:
  Bullet07() : PropelledBullet("Bullet_07_Broken") {}
};

}  // namespace lanehold
