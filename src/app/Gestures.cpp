/*
 * Wraps each gesture in a one-element list of script commands, so it can be joined to others and
 * played the way parsed script lines are.
 */
#include "app/Gestures.h"

namespace lanehold {

namespace {

// Leaves afterPrevious unset, so the command is due at `now`, or when the command before it ends
// if that is later.
ScriptCommand Gesture(ScriptCommand::Kind kind, Vec2 from, double now) {
  ScriptCommand command;
  command.kind = kind;
  command.time = now;
  command.from.point = from;
  return command;
}

}  // namespace

std::vector<ScriptCommand> Tap(Vec2 point, double now) {
  return {Gesture(ScriptCommand::Kind::Tap, point, now)};
}

std::vector<ScriptCommand> Drag(Vec2 from, Vec2 to, double now) {
  ScriptCommand command = Gesture(ScriptCommand::Kind::Drag, from, now);
  command.to.point = to;
  command.seconds = kDragSeconds;
  return {command};
}

std::vector<ScriptCommand> Hold(Vec2 point, double seconds, double now) {
  ScriptCommand command = Gesture(ScriptCommand::Kind::Hold, point, now);
  command.seconds = seconds;
  return {command};
}

std::vector<ScriptCommand> Quit(double now) {
  ScriptCommand command;
  command.kind = ScriptCommand::Kind::Quit;
  command.time = now;
  return {command};
}

}  // namespace lanehold
