#include "art/UnitRig.h"

// Rows read: lean, nod, near arm {upper, elbow, hand}, far arm, near leg {hip, knee, foot},
// far leg, then fall and shift, and the prop state.
namespace lanehold::art {

Pose Stance(Limb nearArm, Limb farArm, double lean, double nod, int prop) {
  return {lean, nod, nearArm, farArm, {12, -8, 0}, {-10, -4, 0}, 0, 0, prop};
}

namespace {

// The chest rises and falls; the arms follow a little late, so the breath out differs from
// the breath in.
constexpr double kRise[] = {0, 1, 2, 1};
constexpr double kArmRise[] = {0, 0.6, 1.6, 1.4};

}  // namespace

std::vector<Pose> Breathe(const Pose& pose) {
  std::vector<Pose> frames;
  for (std::size_t i = 0; i < std::size(kRise); ++i) {
    Pose frame = pose;
    frame.lean -= kRise[i];
    frame.nod += kRise[i] * 0.5;
    frame.frontArm.upper += kArmRise[i];
    frame.backArm.upper += kArmRise[i];
    frame.frontLeg.lower -= kRise[i] * 1.5;
    frame.backLeg.lower -= kRise[i] * 1.5;
    frames.push_back(frame);
  }
  return frames;
}

std::vector<Pose> BreatheHolding(const Pose& pose, Vec2 foreGrip, Vec2 fromHips, double aim) {
  const Build build = UnitBuild();
  std::vector<Pose> frames = Breathe(pose);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    HoldAt(build, frames[i], foreGrip, fromHips - Vec2{0, kArmRise[i]}, aim);
  }
  return frames;
}

std::vector<Pose> FallOnBack(int prop) {
  return {{-12, -14, {150, 20, 10}, {135, 20, 10}, {8, -6, 0}, {-8, -4, 0}, 0, 0, prop},
          {-10, -10, {160, 20, 15}, {150, 20, 10}, {25, -45, 0}, {5, -40, 0}, 16, -3, prop},
          {-8, -10, {165, 15, 20}, {155, 20, 10}, {35, -30, 0}, {15, -25, 0}, 40, -9, prop},
          {-4, -8, {130, 20, 15}, {160, 15, 10}, {30, -18, 0}, {12, -15, 0}, 70, -19, prop},
          {0, -6, {10, 20, 10}, {170, 10, 10}, {20, -10, 0}, {8, -8, 0}, 95, -25, prop},
          {0, -4, {-5, 15, 5}, {175, 10, 5}, {14, -10, 0}, {6, -6, 0}, 90, -25, prop}};
}

}  // namespace lanehold::art
