/*
 * Checks how Place turns a Build's lengths and a Pose's angles into a Skeleton with one transform
 * per bone. Each test places a pose at kHipX and kGround and reads joint positions back through
 * Joint. Screen coordinates apply: y grows downwards, so a lower point has the larger y, and
 * forward is towards smaller x.
 */
#include <gtest/gtest.h>

#include "art/Rig.h"

namespace lanehold::art {
namespace {

constexpr double kHipX = 100;
constexpr double kGround = 186;

// Poses built field by field (the tables' rows list every field).
Pose WithLegs(Limb front, Limb back) {
  Pose pose;
  pose.frontLeg = front;
  pose.backLeg = back;
  return pose;
}

Pose Reaching(double lean) {
  Pose pose;
  pose.lean = lean;
  pose.frontArm = {90, 0, 0};
  return pose;
}

Pose Fallen() {
  Pose pose;
  pose.fall = 90;
  return pose;
}

// Maps a point from the bone's own frame to the canvas; the default is the bone's origin, its
// joint.
Vec2 Joint(const Skeleton& skeleton, Bone bone, Vec2 local = {}) {
  return skeleton[bone].Apply(local);
}

TEST(Place, StandsTheLowerSoleOnTheGround) {
  const Build build;
  // One leg lifted: the other carries the body.
  const Pose pose = WithLegs({40, -70, 0}, {});
  for (const double scale : {1.0, 1.3}) {
    const Skeleton s = Place(build, pose, scale, kHipX, kGround);
    // The ankle length is passed unscaled because the bone's transform already carries the scale.
    const double backSole = Joint(s, Bone::BackFoot, {0, build.ankle}).y;
    const double frontSole = Joint(s, Bone::FrontFoot, {0, build.ankle}).y;
    EXPECT_NEAR(backSole, kGround, 1e-9) << scale;
    EXPECT_LT(frontSole, kGround - 5) << scale;
    EXPECT_DOUBLE_EQ(Joint(s, Bone::Hips).x, kHipX);
  }
}

TEST(Place, BendingTheKneesLowersTheHips) {
  const Build build;
  const Skeleton straight = Place(build, Pose{}, 1, kHipX, kGround);
  // Both legs bend alike, since one straight leg would still carry the hips at full height.
  const Skeleton crouched = Place(build, WithLegs({35, -70, 0}, {35, -70, 0}), 1, kHipX, kGround);
  EXPECT_NEAR(Joint(straight, Bone::Hips).y, kGround - build.thigh - build.shin - build.ankle,
              1e-9);
  EXPECT_GT(Joint(crouched, Bone::Hips).y, Joint(straight, Bone::Hips).y + 5);
}

TEST(Place, ForwardAnglesPointLeftAndAFallenBodyLiesOnItsBack) {
  const Build build;
  const Skeleton reaching = Place(build, Reaching(0), 1, kHipX, kGround);
  const Vec2 shoulder = Joint(reaching, Bone::FrontUpperArm);
  const Vec2 wrist = Joint(reaching, Bone::FrontHand);
  // At 90 degrees the whole arm lies level, so its full length shows in x and none in y.
  EXPECT_NEAR(wrist.x, shoulder.x - build.upperArm - build.forearm, 1e-9);
  EXPECT_NEAR(wrist.y, shoulder.y, 1e-9);

  // Leaning forward tips the shoulders ahead of the hips but leaves the arm's angle alone.
  const Skeleton leaning = Place(build, Reaching(20), 1, kHipX, kGround);
  EXPECT_LT(Joint(leaning, Bone::FrontUpperArm).x, Joint(reaching, Bone::FrontUpperArm).x);
  EXPECT_NEAR(Joint(leaning, Bone::FrontHand).y, Joint(leaning, Bone::FrontUpperArm).y, 1e-9);

  const Skeleton fallen = Place(build, Fallen(), 1, kHipX, kGround);
  const Vec2 hips = Joint(fallen, Bone::Hips);
  const Vec2 neck = Joint(fallen, Bone::Head);
  // A fallen body rests on its back, so its radius replaces the leg lengths as the hips' height
  // above the ground.
  EXPECT_NEAR(hips.y, kGround - build.bodyRadius, 1e-9);
  EXPECT_GT(neck.x, hips.x + build.torso);  // fallen backwards: the head lies to the right
  EXPECT_LT(Joint(fallen, Bone::FrontFoot).x, hips.x);
}

}  // namespace
}  // namespace lanehold::art
