#pragma once

#include "platform/base/Vec2.h"

namespace lanehold {

// The first pointer (left mouse button or first finger) and the back key, as seen in one
// frame. Front ends and scripts feed it at the start of each frame; game code only reads.
class Input {
 public:
  struct Sample {
    bool pointerDown = false;  // held at the end of the frame's events
    bool pressed = false;      // went down during the frame
    bool released = false;     // went up during the frame
    Vec2 position;             // design pixels, origin top left, y down
    bool backPressed = false;  // Escape / the device back key
  };

  void Feed(const Sample& sample) { sample_ = sample; }

  // Down this frame, including the frame it went down.
  bool PointerHeld() const { return sample_.pointerDown || sample_.pressed; }
  bool PointerPressed() const { return sample_.pressed; }
  bool PointerReleased() const { return sample_.released; }
  Vec2 PointerPosition() const { return sample_.position; }
  bool BackPressed() const { return sample_.backPressed; }

 private:
  Sample sample_;
};

}  // namespace lanehold
