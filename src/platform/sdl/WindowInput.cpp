#include "platform/sdl/WindowInput.h"

namespace lanehold {

void WindowInput::Handle(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEvent::Kind::PointerDown:
      PointerDown(event);
      break;
    case WindowEvent::Kind::PointerMove:
      // The mouse moves the pointer while no finger holds it; a finger only while it does.
      if (active_ ? *active_ == event.pointer : !event.pointer.isFinger) {
        frame_.sample.position = event.position;
      }
      break;
    case WindowEvent::Kind::PointerUp:
      PointerUp(event);
      break;
    case WindowEvent::Kind::Back:
      frame_.sample.backPressed = true;
      break;
    case WindowEvent::Kind::ToggleFullscreen:
      ++frame_.fullscreenToggles;
      break;
    case WindowEvent::Kind::Close:
      frame_.close = true;
      break;
    case WindowEvent::Kind::Background:
      SetBackground(true);
      break;
    case WindowEvent::Kind::Foreground:
      SetBackground(false);
      break;
  }
}

FrameInput WindowInput::TakeFrame() {
  FrameInput taken = frame_;
  backgroundAtFrameStart_ = inBackground_;
  frame_ = FrameInput{};
  frame_.sample.pointerDown = taken.sample.pointerDown;
  frame_.sample.position = taken.sample.position;
  return taken;
}

void WindowInput::PointerDown(const WindowEvent& event) {
  if (active_) return;
  active_ = event.pointer;
  frame_.sample.pressed = true;
  frame_.sample.pointerDown = true;
  frame_.sample.position = event.position;
}

void WindowInput::PointerUp(const WindowEvent& event) {
  if (!active_ || !(*active_ == event.pointer)) return;
  frame_.sample.position = event.position;
  ReleasePointer();
}

void WindowInput::ReleasePointer() {
  active_.reset();
  frame_.sample.released = true;
  frame_.sample.pointerDown = false;
}

void WindowInput::SetBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  // A finger or button held while the window loses focus never reports its release.
  if (inBackground && active_) ReleasePointer();
  // Only a change that lasts to the end of the frame is reported.
  if (inBackground == backgroundAtFrameStart_) {
    frame_.background.reset();
  } else {
    frame_.background = inBackground;
  }
}

}  // namespace lanehold
