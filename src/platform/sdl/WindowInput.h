#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Vec2.h"
#include "platform/system/Input.h"

namespace lanehold {

// What the window reports, already in the game's terms: pointers in design pixels, keys by
// what they do. The SDL layer makes these from its events; WindowInput turns them into the
// frame's input.
struct WindowEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Back,              // Escape or the device's back key
    ToggleFullscreen,  // F11
    Close,             // the window's close button, or the system asks the program to quit
    Background,        // focus lost or minimised
    Foreground,        // focus regained or restored
  };
  // Which pointer: the mouse, or a finger by its number.
  struct Pointer {
    bool isFinger = false;
    std::int64_t finger = 0;
    bool operator==(const Pointer&) const = default;
  };

  Kind kind = Kind::PointerMove;
  Vec2 position;  // design pixels, for pointer events
  Pointer pointer;
};

// What one frame of window events amounts to.
struct FrameInput {
  Input::Sample sample;
  bool close = false;
  int fullscreenToggles = 0;
  // Set when the application went to (true) or came back from (false) the background during
  // the frame and stayed there.
  std::optional<bool> background;
};

// Folds window events into frames of input. Only the first pointer counts: the mouse, or the
// first finger down while no other pointer is; other fingers are ignored until it lifts.
class WindowInput {
 public:
  void Handle(const WindowEvent& event);
  // The frame's input; the next frame starts with the pointer held or not as this one ended.
  FrameInput TakeFrame();

 private:
  void PointerDown(const WindowEvent& event);
  void PointerUp(const WindowEvent& event);
  void ReleasePointer();
  void SetBackground(bool inBackground);

  FrameInput frame_;
  std::optional<WindowEvent::Pointer> active_;
  bool inBackground_ = false;
  bool backgroundAtFrameStart_ = false;
};

}  // namespace lanehold
