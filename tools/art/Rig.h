#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "art/Svg.h"

// The skeleton every character is posed on. Characters face left (they walk leftwards). Angles
// are in degrees and positive means "forward", towards the left:
// - arms and legs hang straight down at 0; an arm at 90 points straight ahead;
// - the lower joint is relative to the upper bone: a bent knee is negative (the shin goes
//   back), a bent elbow positive (the forearm comes up in front);
// - a hand is relative to its forearm, a foot to the ground (0 keeps the sole flat);
// - arm angles are measured against the hips, so a leaning torso does not swing the arms.
namespace lanehold::art {

enum class Bone : std::size_t {
  Hips,
  Torso,
  Head,
  FrontUpperArm,
  FrontForearm,
  FrontHand,
  BackUpperArm,
  BackForearm,
  BackHand,
  FrontThigh,
  FrontShin,
  FrontFoot,
  BackThigh,
  BackShin,
  BackFoot,
};
inline constexpr std::size_t kBoneCount = 15;

// Body proportions in rig units (one unit is one design pixel at scale 1). Bones hang from
// the hips: the torso goes up (local -y) from the hips, the head up from the neck, limbs
// down (local +y) from their joints.
struct Build {
  double thigh = 22;
  double shin = 21;
  double ankle = 5;   // height of the ankle over the sole
  double torso = 34;  // hips to the shoulder joints
  double neck = 38;   // hips to the base of the head
  double neckX = -2;
  double hipFrontX = -3;
  double hipBackX = 4;
  double shoulderFrontX = -3;
  double shoulderBackX = 5;
  double upperArm = 19;
  double forearm = 18;
  double headScale = 1.15;  // the head is drawn this much larger than its parts' units
  double bodyRadius = 17;   // half the torso's thickness, what it lies on when fallen
  // The outermost points of things worn (a hat's wide brim, a pack on the back), each on its
  // bone: a fallen body rests on them rather than through them.
  std::vector<std::pair<Bone, Vec2>> worn;
};

struct Limb {
  double upper = 0;
  double lower = 0;
  double end = 0;
};

// One pose of the skeleton, a row of an animation's pose table.
struct Pose {
  double lean = 0;  // torso tipped forward
  double nod = 0;   // head tipped forward, on top of the lean
  Limb frontArm;
  Limb backArm;
  Limb frontLeg;
  Limb backLeg;
  double fall = 0;   // whole body tipped backwards about the hips (dying)
  double shift = 0;  // hips moved along x; positive is backwards (right)
  int prop = 0;      // state of a kind's props in this pose (what a hand holds, a spark's phase)
};

// Where every bone is on the canvas: its local coordinates mapped to the picture.
struct Skeleton {
  std::array<Affine, kBoneCount> bones;
  const Affine& operator[](Bone bone) const { return bones[static_cast<std::size_t>(bone)]; }
};

// Poses the skeleton with the hips at x = hipX + shift (scaled), lowered until its lowest
// point (a sole, or the back and head of a fallen body) rests on the line y = ground.
Skeleton Place(const Build& build, const Pose& pose, double scale, double hipX, double ground);

}  // namespace lanehold::art
