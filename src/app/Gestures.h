#pragma once

#include <vector>

#include "app/Script.h"
#include "platform/base/Vec2.h"

namespace lanehold {

// The built-in player's gestures as script commands due at `now`, points in design pixels.
std::vector<ScriptCommand> Tap(Vec2 point, double now);
// Carries the finger from `from` to `to` in kDragSeconds.
std::vector<ScriptCommand> Drag(Vec2 from, Vec2 to, double now);
std::vector<ScriptCommand> Hold(Vec2 point, double seconds, double now);
std::vector<ScriptCommand> Quit(double now);

inline constexpr double kDragSeconds = 0.4;

}  // namespace lanehold
