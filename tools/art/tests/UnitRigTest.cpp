#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "art/UnitRig.h"

namespace lanehold::art {
namespace {

double Distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Vec2 FarFist(const Build& build, const Pose& pose) {
  return BonePoint(build, pose, Bone::BackHand, {0, kFistCentre});
}

// Weapons are drawn level along +x; the hand's angle from Aimed must hold them that way.
TEST(UnitRig, AHeldWeaponPointsWhereItIsAimed) {
  const Build build = UnitBuild();
  for (const double aim : {0.0, 30.0, -20.0}) {
    const Pose pose = Stance(Aimed({40, 60, 0}, aim), {});
    const Vec2 grip = HeldPoint(build, pose, {0, 0});
    const Vec2 muzzle = HeldPoint(build, pose, {30, 0});
    const Vec2 expected = grip + AimedOffset({30, 0}, aim);
    EXPECT_NEAR(muzzle.x, expected.x, 1e-9) << aim;
    EXPECT_NEAR(muzzle.y, expected.y, 1e-9) << aim;
    EXPECT_GT(muzzle.x, grip.x) << "units face right";
    if (aim > 0) {
      EXPECT_LT(muzzle.y, grip.y) << "aiming up";
    }
  }
}

TEST(UnitRig, BothHandsHoldATwoHandedWeaponWhereItIsPut) {
  const Build build = UnitBuild();
  for (const double aim : {0.0, 28.0, -20.0}) {
    Pose pose = Stance({}, {}, 0, 4);
    HoldAt(build, pose, {14, -2}, {20, -10}, aim);
    const Vec2 foreGrip = HeldPoint(build, pose, {14, -2});
    const Vec2 asked = HipsInFrame(build, pose) + Vec2{20, -10};
    EXPECT_LT(Distance(foreGrip, asked), 1e-6) << aim;
    EXPECT_LT(Distance(FarFist(build, pose), foreGrip), 1e-6) << aim;
    const Vec2 muzzle = HeldPoint(build, pose, {30, 0}) - HeldPoint(build, pose, {0, 0});
    EXPECT_NEAR(muzzle.x, AimedOffset({30, 0}, aim).x, 1e-9) << aim;
  }
  // Lying on the back the same reach still lands (the fall turns the whole body).
  Pose fallen = Stance({}, {});
  fallen.fall = 90;
  const Vec2 target = HipsInFrame(build, fallen) + Vec2{-10, -20};
  ReachWithHand(build, fallen, false, target, 0);
  EXPECT_LT(Distance(FarFist(build, fallen), target), 1e-6);
  // A fore-grip out of the far arm's reach is an error in the pose, not a picture.
  Pose stretched = Stance(Aimed({40, 60, 0}, 0), {});
  EXPECT_THROW(GripWith(build, stretched, {40, 0}), std::logic_error);
}

TEST(UnitRig, AHandThatCannotReachStretchesTowardsThePoint) {
  const Build build = UnitBuild();
  Pose pose = Stance({}, {});
  const Vec2 far = HipsInFrame(build, pose) + Vec2{80, -30};
  ReachWithHand(build, pose, false, far, 0);
  const Vec2 shoulder = BonePoint(build, pose, Bone::BackUpperArm, {0, 0});
  const Vec2 fist = FarFist(build, pose);
  const Vec2 toFist = fist - shoulder;
  const Vec2 toTarget = far - shoulder;
  EXPECT_NEAR(toFist.x * toTarget.y - toFist.y * toTarget.x, 0, 0.5 * Distance(far, shoulder));
  EXPECT_GT(Distance(fist, shoulder), build.upperArm + build.forearm - 1);
  EXPECT_LT(Distance(fist, far), Distance(shoulder, far));
}

}  // namespace
}  // namespace lanehold::art
