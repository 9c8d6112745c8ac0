#pragma once

#include <string_view>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class FieldContext;
class GameObject;
template <class T>
class FieldList;

// Brings a decorative object to life, each behaviour switched and tuned in its template: a drift
// along one axis (once, or back and forth every `timeToMoveReverse` seconds), a move to a target
// (once, or repeated), a pulse of its scale, a spin, and removal after a while. Everything runs
// on game time, so a paused battle holds its decorations too. The scene is flat: a spin about z
// turns the picture, a spin about x or y shows it turning edge-on (squeezed along one axis).
class MoveObject : public Component {
 public:
  enum class Move {
    Horizontal = 0,
    LoopHorizontal = 1,
    Vertical = 2,
    LoopVertical = 3,
    ToPosition = 4,
    ToPositionLoop = 5,
    ToPositionLoopFromStart = 6
  };
  enum class RotateDirection { X = 0, Y = 1, Z = 2 };

  bool isMove = true;
  Move move = Move::Horizontal;
  // Hundredths of a world unit a second.
  float moveSpeed = 0;
  float timeToMoveReverse = 0;
  float timeToMoveToPosition = 0;
  Ref<GameObject> toPosition;
  // Set once a move to `toPosition` has started; the per-frame move stops then.
  bool isMovingToPosition = false;
  bool isMoveRight = false;
  bool isMoveUp = false;
  bool isScale = false;
  float maxSize = 0;
  float minSize = 0;
  // Seconds of each half of the pulse.
  float time = 0;
  bool isRotation = false;
  RotateDirection rotateDirection = RotateDirection::X;
  bool isRightRotate = false;  // read from templates; the spin ignores it
  // Spin speed: each unit turns the object 20 degrees a second.
  float rotateSpeed = 0;
  bool isAutoDestroy = false;
  float timeToDestroy = 0;
  // Where the object was, in the world, on its first frame; a repeated move starts there.
  Vec2 startPos;

  static constexpr int kMoveLoopRepeats = 9999;
  static constexpr float kDegreesPerRotateSpeed = 20;

  static void DescribeFields(FieldList<MoveObject>& fields);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ScheduleDirectionFlip();
  void MoveStep();
  // Moves by `offset` world units along the object's own axes.
  void Translate(Vec2 offset);
  void StartMoveToPosition();
  void Spin();
  // One half of the pulse; the other half follows when it ends.
  void PulseTowards(bool towardsMax);
  // The scale of the pulse, squeezed along one axis by a spin about x or y (seen edge-on).
  void ShowScale();

  Vec2 startScale_{1, 1};
  float pulseScale_ = 1;
  float spinDegrees_ = 0;
};

void ParseField(std::string_view text, MoveObject::Move& value, const FieldContext&);
void ParseField(std::string_view text, MoveObject::RotateDirection& value, const FieldContext&);

}  // namespace lanehold
