/*
 * Runs a decoration from the fields its template sets. Start records the starting position and
 * scale, then sets off the direction flips, the pulse and the timed removal; Update does the
 * per-frame drift and spin. Moves to a target and pulses are tweens bound to the object, and
 * `isMovingToPosition` keeps the per-frame move from starting a second one. Pulse and edge-on spin
 * both change the scale, so each stores its own part and ShowScale combines them.
 */
#include "core/MoveObject.h"

#include <cmath>
#include <numbers>

#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EnumField.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(MoveObject);

namespace {

constexpr EnumNames<MoveObject::Move, 7> kMoveNames{{
    {"Horizontal", MoveObject::Move::Horizontal},
    {"LoopHorizontal", MoveObject::Move::LoopHorizontal},
    {"Vertical", MoveObject::Move::Vertical},
    {"LoopVertical", MoveObject::Move::LoopVertical},
    {"ToPosition", MoveObject::Move::ToPosition},
    {"ToPositionLoop", MoveObject::Move::ToPositionLoop},
    {"ToPositionLoopFromStart", MoveObject::Move::ToPositionLoopFromStart},
}};

constexpr EnumNames<MoveObject::RotateDirection, 3> kRotateDirectionNames{{
    {"X", MoveObject::RotateDirection::X},
    {"Y", MoveObject::RotateDirection::Y},
    {"Z", MoveObject::RotateDirection::Z},
}};

// Turns `moveSpeed` into world units: a speed of 200 covers 2 units a second, or 0.5 units in a
// frame of 0.25 seconds.
constexpr float kWorldUnitsPerSpeed = 0.01f;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// Turns counterclockwise for positive degrees: {1, 0} by 90 degrees becomes {0, 1}.
Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(Radians(degrees));
  const float s = std::sin(Radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ParseField(std::string_view text, MoveObject::Move& value, const FieldContext&) {
  ParseEnumField(text, value, kMoveNames);
}

void ParseField(std::string_view text, MoveObject::RotateDirection& value, const FieldContext&) {
  ParseEnumField(text, value, kRotateDirectionNames);
}

void MoveObject::DescribeFields(FieldList<MoveObject>& fields) {
  fields.Add("isMove", &MoveObject::isMove)
      .Add("move", &MoveObject::move)
      .Add("moveSpeed", &MoveObject::moveSpeed)
      .Add("timeToMoveReverse", &MoveObject::timeToMoveReverse)
      .Add("timeToMoveToPosition", &MoveObject::timeToMoveToPosition)
      .Add("toPosition", &MoveObject::toPosition)
      .Add("isMovingToPosition", &MoveObject::isMovingToPosition)
      .Add("isMoveRight", &MoveObject::isMoveRight)
      .Add("isMoveUp", &MoveObject::isMoveUp)
      .Add("isScale", &MoveObject::isScale)
      .Add("maxSize", &MoveObject::maxSize)
      .Add("minSize", &MoveObject::minSize)
      .Add("time", &MoveObject::time)
      .Add("isRotation", &MoveObject::isRotation)
      .Add("rotateDirection", &MoveObject::rotateDirection)
      .Add("isRightRotate", &MoveObject::isRightRotate)
      .Add("rotateSpeed", &MoveObject::rotateSpeed)
      .Add("isAutoDestroy", &MoveObject::isAutoDestroy)
      .Add("timeToDestroy", &MoveObject::timeToDestroy);
}

// The starting values must be read before the pulse begins, since the pulse overwrites the scale
// and grows from `pulseScale_`. That takes only the x scale, so a pulsing object is scaled evenly
// on both axes.
void MoveObject::Start() {
  startPos = Object().Position();
  startScale_ = Object().LocalScale();
  pulseScale_ = startScale_.x;
  ScheduleDirectionFlip();
  if (isScale) PulseTowards(true);
  if (isAutoDestroy) GetEngine().Destroy(Object().SelfRef(), timeToDestroy);
}

void MoveObject::OnDestroy() {
  // The pending direction flip captures a bare `this`, so it must not outlive the component.
  StopAllDelayedActions();
}

// Each flip schedules the next, so the chain goes on until the component ends. It runs in every
// move mode, but only the two loop modes read the flags. Both flags turn together, whichever axis
// is in use.
void MoveObject::ScheduleDirectionFlip() {
  Master::WaitAndDo(
      timeToMoveReverse,
      [this] {
        isMoveRight = !isMoveRight;
        isMoveUp = !isMoveUp;
        ScheduleDirectionFlip();
      },
      SelfRef());
}

void MoveObject::Update() {
  if (isMove) MoveStep();
  if (isRotation) Spin();
}

void MoveObject::MoveStep() {
  // Once a move to the target has begun, the tween owns the position. The flag is also a template
  // field, so an object loaded with it set does not move by itself.
  if (isMovingToPosition) return;
  const float step = moveSpeed * GetEngine().GetClock().DeltaTime() * kWorldUnitsPerSpeed;
  switch (move) {
    case Move::Horizontal:
      Translate({step, 0});
      break;
    case Move::LoopHorizontal:
      Translate({isMoveRight ? step : -step, 0});
      break;
    case Move::Vertical:
      Translate({0, step});
      break;
    case Move::LoopVertical:
      Translate({0, isMoveUp ? step : -step});
      break;
    case Move::ToPosition:
    case Move::ToPositionLoop:
      StartMoveToPosition();
      break;
    case Move::ToPositionLoopFromStart:
      isMovingToPosition = true;
      Translate({step, 0});
      break;
  }
}

void MoveObject::Translate(Vec2 offset) {
  GameObject& object = Object();
  // The offset is turned by the object's rotation first, so a horizontal drift on an object
  // rotated by 90 degrees goes up in the world. A z spin therefore bends the path.
  object.SetPosition(object.Position() + Rotated(offset, object.Rotation()));
}

void MoveObject::StartMoveToPosition() {
  // Set before the target is checked, so a missing target is logged once and not again on every
  // frame.
  isMovingToPosition = true;
  if (!toPosition) {
    Log::Error("MoveObject on \"" + Object().Name() +
               "\": expected a toPosition to move to; it stays");
    return;
  }
  // The target's position is read once here; if the target moves later, the tween still heads for
  // the old spot.
  const Vec2 target = toPosition->Position();
  TweenOptions options;
  options.duration = timeToMoveToPosition;
  // The single move starts from wherever the object is and keeps the default easing. The repeated
  // one below runs from `startPos`, with its own easing and repeat count.
  if (move == Move::ToPosition) {
    MoveTo(Object().SelfRef(), target, Space::World, options);
    return;
  }
  options.ease = Ease::QuintOut;
  options.loops = kMoveLoopRepeats;
  const Ref<GameObject> self = Object().SelfRef();
  const Vec2 from = startPos;
  GetEngine().Tweens().Start(
      self,
      [self, from, target](float t) {
        if (self) self->SetPosition(Vec2::Lerp(from, target, t));
      },
      options);
}

void MoveObject::Spin() {
  const float degrees = rotateSpeed * GetEngine().GetClock().DeltaTime() * kDegreesPerRotateSpeed;
  if (rotateDirection == RotateDirection::Z) {
    Object().SetLocalRotation(Object().LocalRotation() + degrees);
    return;
  }
  // The picture has no real x or y rotation to turn, so the angle is kept here and shown through
  // the scale. Wrapping at 360 keeps it small, so precision holds over a long run.
  spinDegrees_ = std::fmod(spinDegrees_ + degrees, 360.0f);
  ShowScale();
}

// Each half starts from the current size, and its completion starts the opposite half. From 1 with
// a maximum of 1.2 and a minimum of 0.8, the size goes 1, 1.2, 0.8, 1.2 and so on.
void MoveObject::PulseTowards(bool towardsMax) {
  const Ref<MoveObject> self = RefAs<MoveObject>();
  const float from = pulseScale_;
  const float size = towardsMax ? maxSize : minSize;
  TweenOptions options;
  options.duration = time;
  options.onComplete = [self, towardsMax] {
    // The weak reference is checked because the component may be gone when the tween calls back.
    if (self) self->PulseTowards(!towardsMax);
  };
  GetEngine().Tweens().Start(
      Object().SelfRef(),
      [self, from, size](float t) {
        if (!self) return;
        self->pulseScale_ = from + (size - from) * t;
        self->ShowScale();
      },
      std::move(options));
}

void MoveObject::ShowScale() {
  // Always rebuilt from the stored parts, never from the scale now on the object, so the squeeze
  // does not compound from frame to frame.
  Vec2 scale = isScale ? Vec2{pulseScale_, pulseScale_} : startScale_;
  if (isRotation && rotateDirection != RotateDirection::Z) {
    // At 60 degrees the cosine is 0.5, so an x spin shows half the height; at 90 the picture is a
    // line, and beyond that the factor is negative and mirrors it.
    const float edgeOn = std::cos(Radians(spinDegrees_));
    (rotateDirection == RotateDirection::X ? scale.y : scale.x) *= edgeOn;
  }
  Object().SetLocalScale(scale);
}

}  // namespace lanehold
