/*
 * Turns a pose's joint angles into one transform per bone and stands the figure on the ground. The
 * bones are chained outwards from the hips, and each transform multiplies its parent's, so a
 * parent has to be set before its children. Place then finds how far down the posed body reaches
 * and moves all bones together, so that the lowest contact point lands on the ground line.
 */
#include "art/Rig.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace lanehold::art {

namespace {

Affine& At(Skeleton& skeleton, Bone bone) {
  return skeleton.bones[static_cast<std::size_t>(bone)];
}

struct LimbJoints {
  Bone upper;
  Bone lower;
  Bone end;
};

void PoseArm(Skeleton& s, const Build& build, const Limb& arm, double shoulderX, double lean,
             LimbJoints bones) {
  // The torso is turned by -lean; adding it back measures the arm against the hips.
  At(s, bones.upper) = s[Bone::Torso] * Affine::Translate(shoulderX, -build.torso) *
                       Affine::Rotate(arm.upper + lean);
  // Forearm and hand angles are measured from the segment before them.
  At(s, bones.lower) =
      s[bones.upper] * Affine::Translate(0, build.upperArm) * Affine::Rotate(arm.lower);
  At(s, bones.end) = s[bones.lower] * Affine::Translate(0, build.forearm) * Affine::Rotate(arm.end);
}

void PoseLeg(Skeleton& s, const Build& build, const Limb& leg, double hipX, LimbJoints bones) {
  At(s, bones.upper) = s[Bone::Hips] * Affine::Translate(hipX, 0) * Affine::Rotate(leg.upper);
  At(s, bones.lower) =
      s[bones.upper] * Affine::Translate(0, build.thigh) * Affine::Rotate(leg.lower);
  // Taking off the thigh's and shin's turns leaves the foot's angle measured against the hips.
  // With 20, -30 and an end of 0 the foot turns by 10, which adds up to 0, so the sole stays
  // level.
  At(s, bones.end) = s[bones.lower] * Affine::Translate(0, build.shin) *
                     Affine::Rotate(leg.end - leg.upper - leg.lower);
}

// The skeleton with the hips' joint at the origin.
Skeleton PoseAtOrigin(const Build& build, const Pose& pose, double scale) {
  Skeleton s;
  // Scale and fall enter here alone and reach every other bone through the chain, so the build's
  // lengths stay unscaled.
  At(s, Bone::Hips) = Affine::Scale(scale) * Affine::Rotate(pose.fall);
  At(s, Bone::Torso) = s[Bone::Hips] * Affine::Rotate(-pose.lean);
  At(s, Bone::Head) =
      s[Bone::Torso] * Affine::Translate(build.neckX, -build.neck) * Affine::Rotate(-pose.nod);
  PoseArm(s, build, pose.frontArm, build.shoulderFrontX, pose.lean,
          {Bone::FrontUpperArm, Bone::FrontForearm, Bone::FrontHand});
  PoseArm(s, build, pose.backArm, build.shoulderBackX, pose.lean,
          {Bone::BackUpperArm, Bone::BackForearm, Bone::BackHand});
  PoseLeg(s, build, pose.frontLeg, build.hipFrontX,
          {Bone::FrontThigh, Bone::FrontShin, Bone::FrontFoot});
  PoseLeg(s, build, pose.backLeg, build.hipBackX,
          {Bone::BackThigh, Bone::BackShin, Bone::BackFoot});
  return s;
}

// The point is in the bone's own frame, and the radius is in unscaled units.
struct Contact {
  Bone bone;
  Vec2 point;
  double radius;
};

// The points the body can rest on, each with the thickness around it. The head's are on the
// outline of its skull: the back, the brow, the nose, the chin and the crown.
std::vector<Contact> Contacts(const Build& build) {
  // Each foot has two points on its sole, so a tilted foot rests on whichever is lower.
  std::vector<Contact> contacts{{Bone::FrontFoot, {-9, build.ankle}, 0},
                                {Bone::FrontFoot, {4, build.ankle}, 0},
                                {Bone::BackFoot, {-9, build.ankle}, 0},
                                {Bone::BackFoot, {4, build.ankle}, 0},
                                {Bone::Hips, {0, 0}, build.bodyRadius},
                                {Bone::Torso, {0, -build.torso}, build.bodyRadius},
                                {Bone::FrontHand, {0, 0}, 4},
                                {Bone::BackHand, {0, 0}, 4},
                                {Bone::FrontShin, {0, 0}, 5},
                                {Bone::BackShin, {0, 0}, 5}};
  for (const Vec2 p : {Vec2{14.5, -19}, Vec2{-16.5, -20}, Vec2{-20, -13}, Vec2{-8, 0.5},
                       Vec2{1, -33.5}, Vec2{10, -29.5}}) {
    contacts.push_back({Bone::Head, p * build.headScale, 0});
  }
  // Worn things get no thickness, so their points must lie on the outer surface.
  for (const auto& [bone, p] : build.worn) contacts.push_back({bone, p, 0});
  return contacts;
}

}  // namespace

Skeleton Place(const Build& build, const Pose& pose, double scale, double hipX, double ground) {
  Skeleton s = PoseAtOrigin(build, pose, scale);
  // With y pointing down, the lowest point is the one with the largest y.
  double lowest = -std::numeric_limits<double>::infinity();
  for (const Contact& contact : Contacts(build)) {
    // Apply already scales the point, but the radius has to be scaled separately.
    lowest = std::max(lowest, s[contact.bone].Apply(contact.point).y + contact.radius * scale);
  }
  const Affine place = Affine::Translate(hipX + pose.shift * scale, ground - lowest);
  // Multiplying on the left moves the finished bone in picture coordinates; on the right the shift
  // would follow the bone's own turned axes.
  for (Affine& bone : s.bones) bone = place * bone;
  return s;
}

}  // namespace lanehold::art
