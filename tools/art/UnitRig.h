#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Figure.h"
#include "art/Rig.h"
#include "art/Svg.h"

// The player's units: short, big-headed figures on the zombies' skeleton, facing right towards
// the zombies. Their parts are drawn facing right (x forward, y down); the skeleton keeps its
// own convention (angles forward positive) and the frame is mirrored as a whole.
namespace lanehold::art {

enum class UnitState { Idle, Shoot, Reload, Dead };

// One animation file drives every kind, so every kind and both sets have these frame counts.
inline constexpr int kUnitIdleFrames = 4;
inline constexpr int kUnitShootFrames = 5;
inline constexpr int kUnitReloadFrames = 6;
inline constexpr int kUnitDeadFrames = 6;

// Every unit frame: the canvas, the feet's line and the hips' x, in the frame's pixels.
inline constexpr double kUnitCanvasWidth = 180;
inline constexpr double kUnitCanvasHeight = 150;
inline constexpr double kUnitGround = 140;
inline constexpr double kUnitHipX = 62;

// The centre of a fist below its wrist, in the hand's coordinates.
inline constexpr double kFistCentre = 4.5;

// The proportions of every unit, about 90 px from sole to crown.
Build UnitBuild();

struct UnitPoses {
  std::vector<Pose> idle;
  std::vector<Pose> shoot;
  std::vector<Pose> reload;
  std::vector<Pose> dead;

  const std::vector<Pose>& For(UnitState state) const;
};

// Things on the ground beside the figure (the cannon), in frame coordinates; they may vary
// by the moment.
using GroundDrawing = std::function<std::vector<Element>(const Moment&)>;

// One look of a unit kind: the figure and what stands beside it.
struct UnitSet {
  Figure figure;
  GroundDrawing ground;  // may be empty
  int groundLayer = 0;   // figure parts below this layer are drawn behind the ground things
};

// How the unit is framed on its cards.
struct Framing {
  double cardScale = 1.6;
  double cardCentre = 80;   // the frame's x at the middle of the card
  Vec2 iconCentre{86, 70};  // the frame's point at the middle of the icon
  double iconScale = 1.05;
};

struct UnitKind {
  std::string id;  // "01" .. "08"
  UnitSet normal;
  UnitSet upgrade;
  UnitPoses poses;
  Colour backdrop;  // behind the unit on its cards
  Framing framing{};
};

// Unit kinds keep their props' states as bits of the pose's prop.
inline bool HasProp(const Moment& moment, int bit) {
  return (moment.prop & bit) != 0;
}

// Adds a part drawn facing right in the bone's coordinates (the bone runs down +y).
void AddPart(Figure& figure, Bone bone, int layer, PartDrawing draw);

// Shapes drawn in a weapon's own coordinates (forward +x, down +y, the grip at the origin),
// placed in the hand that holds them: the grip in the fist, level when the hand points ahead.
std::vector<Element> InFist(std::vector<Element> weapon);

// The hand's angle that makes a held weapon point `aim` degrees above level.
Limb Aimed(Limb arm, double aim);
// Where the hips are in the frame for this pose.
Vec2 HipsInFrame(const Build& build, const Pose& pose);
// Where a point drawn on a bone (the part's own coordinates) is in the frame.
Vec2 BonePoint(const Build& build, const Pose& pose, Bone bone, Vec2 onPart);
// Where a point of the weapon held in the near hand (weapon coordinates) is in the frame.
Vec2 HeldPoint(const Build& build, const Pose& pose, Vec2 onWeapon);
// A weapon point's offset from its grip in the frame when the weapon points `aim` degrees
// above level.
Vec2 AimedOffset(Vec2 onWeapon, double aim);
// Bends an arm so that its fist reaches a point of the frame, the hand turned so that what it
// holds points `aim` degrees above level. A point out of reach gets the arm stretched towards it.
void ReachWithHand(const Build& build, Pose& pose, bool near, Vec2 inFrame, double aim);
// Both hands on a two-handed weapon aimed `aim` degrees: its fore-grip (weapon coordinates) in
// the far hand at a point given relative to the hips, the near hand on its grip where that
// puts it. Throws like GripWith when the hands cannot both hold it.
void HoldAt(const Build& build, Pose& pose, Vec2 foreGrip, Vec2 fromHips, double aim);
// The far hand on a point of the weapon held in the near hand, turned level with it. Throws
// std::logic_error when the point is out of the arm's reach (a pose that cannot hold its weapon).
void GripWith(const Build& build, Pose& pose, Vec2 onWeapon);

// Pose tables shared by the kinds. A standing stance, feet apart.
Pose Stance(Limb nearArm, Limb farArm, double lean = 0, double nod = 0, int prop = 0);
// Four frames of breathing around a pose: the chest rises and the arms follow a little.
std::vector<Pose> Breathe(const Pose& pose);
// The same, both hands holding a two-handed weapon as HoldAt places it.
std::vector<Pose> BreatheHolding(const Pose& pose, Vec2 foreGrip, Vec2 fromHips, double aim);
// Hit, knees buckle, down on the back, a bounce and lying still (prop in every frame).
std::vector<Pose> FallOnBack(int prop = 0);

Animation AnimationOf(UnitState state);
// One frame of a unit, on the common unit canvas.
std::vector<Element> RenderUnit(const UnitSet& set, const Pose& pose, const Moment& moment);
Document UnitFrame(const UnitKind& kind, bool upgraded, UnitState state, int frame);

UnitKind TwinGunner();       // 01: two pistols, two quick shots
UnitKind PitchforkFarmer();  // 02: a pitchfork swung in front of him; never reloads
UnitKind Rifleman();         // 03: a long rifle; upgraded, a laser rifle
UnitKind Shotgunner();       // 04: a pump shotgun firing a spread of pellets
UnitKind Cannoneer();        // 05: a small cannon on wheels and its gunner
UnitKind Flamer();           // 06: a flamethrower fed from a tank on his back
UnitKind Rocketeer();        // 07: a rocket launcher on the shoulder
UnitKind TeslaEngineer();    // 08: a coil on the back and a zapper

std::vector<UnitKind> AllUnitKinds();

}  // namespace lanehold::art
