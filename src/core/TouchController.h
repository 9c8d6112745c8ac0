#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Camera;
class GameObject;

// One operation of one component, registered with the touch router. Two actions are equal
// when they name the same component and the same operation. The action holds its component
// weakly: once the component is destroyed the action reads as empty and never runs.
class TouchAction {
 public:
  template <class Target, class Owner>
  requires std::derived_from<Target, Owner> && std::derived_from<Owner, Component> TouchAction(
      Target& target, void (Owner::*operation)())
      : target_(target.template RefAs<Component>()),
        operation_(operation),
        sameOperation_(&SameOperation<Owner>),
        run_([self = target.template RefAs<Owner>(), operation] {
          if (Owner* owner = self.Get()) (owner->*operation)();
        }) {}

  bool IsEmpty() const { return !target_; }
  // Runs the operation unless the component is gone.
  void Run() const;
  bool operator==(const TouchAction& other) const;

 private:
  template <class Owner>
  static bool SameOperation(const std::any& a, const std::any& b) {
    using Operation = void (Owner::*)();
    const auto* left = std::any_cast<Operation>(&a);
    const auto* right = std::any_cast<Operation>(&b);
    return left && right && *left == *right;
  }

  Ref<Component> target_;
  std::any operation_;
  bool (*sameOperation_)(const std::any&, const std::any&);
  std::function<void()> run_;
};

// Turns the first pointer into game events. Every frame it sends the named messages
// "OnTouching" (while the pointer is down, its first frame included), "OnTouchIn" (the frame it
// goes down) and "OnTouchUp" (the frame it goes up), in that order, to every object under the
// pointer, each followed by the registered actions of that kind; then it stores the pointer's
// position through the battle camera and through the screen camera, so handlers of a frame read
// the previous frame's positions.
//
// Objects under the pointer: every active camera, from the back, lists the colliders of the
// layers it draws at the pointer's point in its world. Only a widget that takes the pointer (a
// HUD button, a scroll view, a dialog's touch blocker) hides what lies behind it: the colliders
// of the cameras behind the widget's camera are left out, except objects tagged
// "CanNotBeBlockTouch". A collider that takes the pointer first keeps the pointer from the
// widget (see PointerDispatch::PressTargetAt), which then hides nothing. Colliders hide nothing, so
// a card dropped on a coin that lies over a build position still finds the position, while a tap on
// a HUD button never reaches the zombie behind it and a dialog silences the battle.
//
// A touch blocker is an active object under the pointer whose name contains "BlockTouch"; while
// one is listed only objects tagged "CanNotBeBlockTouch" hear the messages. Registered actions
// always run.
class TouchController : public Component {
 public:
  enum class TouchType { TouchIn = 0, TouchUp = 1, Touching = 2 };

  static constexpr const char* kTouchInMessage = "OnTouchIn";
  static constexpr const char* kTouchingMessage = "OnTouching";
  static constexpr const char* kTouchUpMessage = "OnTouchUp";
  static constexpr const char* kBlockerName = "BlockTouch";
  static constexpr const char* kUnblockableTag = "CanNotBeBlockTouch";

  // World positions of the pointer as of the previous frame's end (z is the screen plane).
  Vec2 mousePositionGameplay;
  Vec2 mousePositionUI;
  std::vector<Ref<GameObject>> listGameObjectsAtMousePosition;
  std::vector<TouchAction> TouchInEvents;
  std::vector<TouchAction> TouchUpEvents;
  std::vector<TouchAction> TouchingEvents;
  bool isTouching = false;

  // Registers the action once: an equal one already listed is not added again.
  void AddTouchEvent(TouchType touchType, const TouchAction& ev);
  // Removes the first equal action, if any.
  void RemoveTouchEvent(TouchType touchType, const TouchAction& ev);
  // Rebuilds and returns the objects under the pointer.
  const std::vector<Ref<GameObject>>& GetGameObjectAtMousePosition();
  // Rebuilds the list and sends the message to the objects the blocker rule lets hear it.
  void SendMessengerToGameObjectAtMousePosition(const std::string& messenger);
  // Runs the live actions of the kind in the order they were added.
  void RunEvent(TouchType touchType);

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<TouchAction>& Events(TouchType touchType);
  void TouchStep();
  void PositionStep();
  bool IsBlocked() const;
  void LogTouch(const char* phase);

  // The names of the objects the last message went to, as they were when it was sent.
  std::string touchedNames_;
};

}  // namespace lanehold
