#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Button;
class Camera;
class Engine;
class ScrollView;
class Widget;

// The widgets' side of the pointer. Each frame, right after input, it finds the topmost
// raycast-target widget under the pointer (highest camera depth first, then panel depth, then
// widget depth) and plays the press to it: a Button there is pressed, and released on the
// pointer's release, over itself (a click) or not; a raycast target without a Button swallows
// the touch. A collider that takes the pointer first (see Collider), of the widget's camera or,
// when that camera yields to the field, of a camera behind it, keeps the press from the widget. A
// press inside a ScrollView drags it; once the drag passes kDragThreshold the pressed button lets
// go without a click.
class PointerDispatch {
 public:
  // Screen pixels the pointer may travel before a press becomes a scroll drag.
  static constexpr float kDragThreshold = 10;

  struct Hit {
    Widget* widget = nullptr;
    Camera* camera = nullptr;
  };

  // Plays this frame's pointer samples of the engine's input to the widgets.
  void Update(Engine& engine);

  // The widget that takes the pointer at a screen point (design pixels), and the camera it is
  // seen through; none over no raycast target.
  static Hit TopmostTargetAt(Engine& engine, Vec2 screen);
  // The widget a press at the screen point goes to: the topmost target, unless a collider that
  // takes the pointer first keeps the press from it; none over no raycast target.
  static Hit PressTargetAt(Engine& engine, Vec2 screen);

  // The raycast target pressed and still held, or none.
  const Ref<Widget>& PressedWidget() const { return pressedWidget_; }

 private:
  void Press(Engine& engine, Vec2 screen);
  void Move(Vec2 screen);
  void Release(Engine& engine, Vec2 screen);
  // Ends the current press: the scroll drag, and the button's press (a click when over it).
  void Finish(bool overButton);

  Ref<Widget> pressedWidget_;
  Ref<Button> pressedButton_;
  Ref<ScrollView> scrollView_;
  Ref<Camera> camera_;
  Vec2 pressPosition_;
  bool scrolling_ = false;
};

}  // namespace lanehold
