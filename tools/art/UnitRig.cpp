/*
 * Poses the units and renders their frames. The skeleton faces left while parts and frames face
 * right, so points cross between the two by a flip of x, and a finished figure is mirrored as a
 * whole. The holding functions work backwards from a point in the frame to arm angles: they place
 * the skeleton, find the shoulder and solve the two bones. The near hand has to be set before the
 * far one, because the far hand's target is read from the weapon that the near hand holds.
 */
#include "art/UnitRig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lanehold::art {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kPalm = kFistCentre;

// Parts are drawn facing right; the skeleton faces left.
const Affine kFacing = Affine::Scale(-1, 1);

Vec2 HipsOf(const Skeleton& skeleton) {
  return skeleton[Bone::Hips].Apply({0, 0});
}

// A vector in the frame (x forward) as the skeleton sees it (x backward), and back.
Vec2 ToRig(Vec2 v) {
  return {-v.x, v.y};
}

double Length(Vec2 v) {
  return std::hypot(v.x, v.y);
}

// The direction a bone at `degrees` points in the hips' frame (0 down, 90 forward).
Vec2 BoneDirection(double degrees) {
  return {-std::sin(degrees / kDegrees), std::cos(degrees / kDegrees)};
}

// Two-bone reach: the upper and lower angles that put the end of the limb at `v` (hips' frame,
// from the joint), the elbow below the line.
Limb Reach(Vec2 v, double upper, double lower) {
  // The clamp keeps the triangle solvable, so both acos arguments stay within -1 and 1. With bones
  // of 14.5 and 13.5 the distance is held between 1.01 and 27.99; a farther point keeps its
  // direction and gets an almost straight arm.
  const double d = std::clamp(Length(v), std::abs(upper - lower) + 0.01, upper + lower - 0.01);
  const double towards = std::atan2(-v.x, v.y) * kDegrees;
  const double atJoint = std::acos((upper * upper + d * d - lower * lower) / (2 * upper * d));
  const double atElbow = std::acos((upper * upper + lower * lower - d * d) / (2 * upper * lower));
  // The elbow angle is relative to the upper bone. For v = (-20, 0) with bones 14.5 and 13.5, the
  // line points at 90, the joint angle is about 42.4 and the result about {47.6, 88.9}.
  return {towards - atJoint * kDegrees, 180 - atElbow * kDegrees, 0};
}

}  // namespace

Build UnitBuild() {
  Build build;
  build.thigh = 13;
  build.shin = 12;
  build.ankle = 4;
  build.torso = 22;
  build.neck = 24;
  build.neckX = -1;
  build.hipFrontX = -2.5;
  build.hipBackX = 3;
  build.shoulderFrontX = -2;
  build.shoulderBackX = 3.5;
  build.upperArm = 14.5;
  build.forearm = 13.5;
  build.headScale = 0.95;
  build.bodyRadius = 12;
  return build;
}

const std::vector<Pose>& UnitPoses::For(UnitState state) const {
  switch (state) {
    case UnitState::Idle:
      return idle;
    case UnitState::Shoot:
      return shoot;
    case UnitState::Reload:
      return reload;
    case UnitState::Dead:
      break;
  }
  return dead;
}

void AddPart(Figure& figure, Bone bone, int layer, PartDrawing draw) {
  // This flip and the one in Mirrored cancel out, so a part appears in the frame facing the way it
  // was drawn.
  figure.Add(bone, layer, [draw = std::move(draw)](const Moment& moment) {
    return Transformed(draw(moment), kFacing);
  });
}

std::vector<Element> InFist(std::vector<Element> weapon) {
  // The turn comes first, then the shift to the fist: a muzzle at (10, 0) lands at (0, 14.5) on
  // the hand. HeldPoint repeats this transform and must change with it.
  return Transformed(std::move(weapon), Affine::Translate(0, kPalm) * Affine::Rotate(90));
}

Limb Aimed(Limb arm, double aim) {
  // The three angles add up along the arm, and a sum of 90 is level: {47.6, 88.9} with aim 0 gives
  // a hand angle of -46.5.
  arm.end = 90 + aim - arm.upper - arm.lower;
  return arm;
}

namespace {

// The frame's coordinates from the skeleton's canvas (placed with hipX = 0), and back.
Vec2 InFrame(Vec2 rig) {
  // Its own inverse, so it serves both directions: -10 becomes 72, and 72 becomes -10.
  return {kUnitHipX - rig.x, rig.y};
}

Skeleton Placed(const Build& build, const Pose& pose) {
  return Place(build, pose, 1, 0, kUnitGround);
}

}  // namespace

Vec2 HipsInFrame(const Build& build, const Pose& pose) {
  return InFrame(HipsOf(Placed(build, pose)));
}

Vec2 BonePoint(const Build& build, const Pose& pose, Bone bone, Vec2 onPart) {
  return InFrame(Placed(build, pose)[bone].Apply(ToRig(onPart)));
}

Vec2 HeldPoint(const Build& build, const Pose& pose, Vec2 onWeapon) {
  const Vec2 inHand = (Affine::Translate(0, kPalm) * Affine::Rotate(90)).Apply(onWeapon);
  return BonePoint(build, pose, Bone::FrontHand, inHand);
}

Vec2 AimedOffset(Vec2 onWeapon, double aim) {
  return Affine::Rotate(-aim).Apply(onWeapon);
}

void ReachWithHand(const Build& build, Pose& pose, bool near, Vec2 inFrame, double aim) {
  const Skeleton s = Placed(build, pose);
  const double handAngle = 90 + aim;
  // The fist, not the wrist, goes to the point.
  const Vec2 palm = Affine::Rotate(pose.fall).Apply(BoneDirection(handAngle)) * kPalm;
  const Vec2 target = InFrame(inFrame);
  const Vec2 shoulder = s[near ? Bone::FrontUpperArm : Bone::BackUpperArm].Apply({0, 0});
  // Taking the palm off leaves the wrist's target, and turning back by the fall gives the hips'
  // frame that Reach works in.
  const Vec2 v = Affine::Rotate(-pose.fall).Apply(target - palm - shoulder);
  (near ? pose.frontArm : pose.backArm) = Aimed(Reach(v, build.upperArm, build.forearm), aim);
}

void GripWith(const Build& build, Pose& pose, Vec2 onWeapon) {
  const Limb& near = pose.frontArm;
  const Vec2 grip = HeldPoint(build, pose, onWeapon);
  // The near arm's angles sum to 90 plus its aim, so subtracting 90 recovers the aim for the far
  // hand.
  ReachWithHand(build, pose, false, grip, near.upper + near.lower + near.end - 90);
  const Vec2 fist = BonePoint(build, pose, Bone::BackHand, {0, kPalm});
  // Reach shortens silently, so the fist is measured again after the bend; up to 1 px of error is
  // accepted. The pose has already been changed when this throws.
  if (Length(fist - grip) > 1) {
    throw std::logic_error("a unit's far hand cannot reach its weapon at (" +
                           FormatNumber(onWeapon.x) + ", " + FormatNumber(onWeapon.y) + "), " +
                           FormatNumber(Length(fist - grip)) + " px short");
  }
}

void HoldAt(const Build& build, Pose& pose, Vec2 foreGrip, Vec2 fromHips, double aim) {
  const Vec2 target = HipsInFrame(build, pose) + fromHips;
  ReachWithHand(build, pose, true, target - AimedOffset(foreGrip, aim), aim);
  GripWith(build, pose, foreGrip);
}

Animation AnimationOf(UnitState state) {
  switch (state) {
    case UnitState::Idle:
      return Animation::Idle;
    case UnitState::Shoot:
      return Animation::Shoot;
    case UnitState::Reload:
      return Animation::Reload;
    case UnitState::Dead:
      break;
  }
  return Animation::Dead;
}

namespace {

Figure PartsWhere(const Figure& figure, bool behind, int layer) {
  Figure some{figure.build, figure.scale, {}};
  for (const Part& part : figure.parts) {
    // One test serves both halves, so a part falls in exactly one of them; a part on the layer
    // itself counts as in front.
    if ((part.layer < layer) == behind) some.parts.push_back(part);
  }
  return some;
}

std::vector<Element> Mirrored(const Figure& figure, const Pose& pose, const Moment& moment) {
  // The hips are rendered at 180 - 62 = 118, which the mirror brings back to 62.
  return Transformed(Render(figure, pose, moment, kUnitCanvasWidth - kUnitHipX, kUnitGround),
                     Affine::Translate(kUnitCanvasWidth, 0) * kFacing);
}

}  // namespace

std::vector<Element> RenderUnit(const UnitSet& set, const Pose& pose, const Moment& moment) {
  if (!set.ground) return Mirrored(set.figure, pose, moment);
  std::vector<Element> elements =
      Mirrored(PartsWhere(set.figure, true, set.groundLayer), pose, moment);
  // Ground things are already in frame coordinates, so they are not mirrored.
  Append(elements, set.ground(moment));
  Append(elements, Mirrored(PartsWhere(set.figure, false, set.groundLayer), pose, moment));
  return elements;
}

Document UnitFrame(const UnitKind& kind, bool upgraded, UnitState state, int frame) {
  // The frame indexes the table directly, so it must lie within the number of poses for that
  // state.
  const Pose& pose = kind.poses.For(state)[static_cast<std::size_t>(frame)];
  Document document(kUnitCanvasWidth, kUnitCanvasHeight);
  document.Add(RenderUnit(upgraded ? kind.upgrade : kind.normal, pose,
                          {AnimationOf(state), frame, pose.prop}));
  return document;
}

}  // namespace lanehold::art
