#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/system/Input.h"

namespace lanehold {

class Engine;
class GameObject;

// A test or autoplay script (`--script FILE`): one timed command a line, see the README.
struct ScriptTarget {
  std::optional<Vec2> point;  // design pixels
  std::string objectPath;     // "@NAME/STEP/…" without the "@"
};

struct ScriptCommand {
  enum class Kind { Tap, Down, Move, Up, Drag, Hold, KeyBack, Screenshot, Dialog, Quit };

  Kind kind = Kind::Tap;
  double time = 0;  // real seconds since start, as written
  // "at +D": D seconds after the previous line ran (after a drag or hold ended), so a line that
  // waited for its object moves the lines after it along.
  std::optional<double> afterPrevious;
  // "… or skip": a line whose object is not on screen when due is passed over instead of waited
  // for (a coin that may or may not lie on the field); a drag whose drop target never shows
  // lets go where it is.
  bool skipIfMissing = false;
  int line = 0;
  ScriptTarget from;
  ScriptTarget to;     // drag only
  double seconds = 0;  // drag and hold
  std::string file;    // screenshot
  // dialog: its name, then the arguments it is opened with
  std::vector<std::string> dialog;
};

// The most a script file holds: a megabyte is tens of thousands of lines.
inline constexpr std::size_t kLargestScriptBytes = 1 << 20;

// Reads a script; throws DataError naming the file and the line of the first line it cannot read.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);
// The script in the file: throws DataError naming the file when it is no regular file of at most
// kLargestScriptBytes (a pipe or /dev/zero is refused without being read), or the line of the
// first line it cannot read.
std::vector<ScriptCommand> ReadScriptFile(const std::filesystem::path& file);

// The centre of an object as its camera shows it (its picture, or its collider once it has one),
// in design pixels; nothing when it is hidden or not drawn by any camera.
std::optional<Vec2> ScreenPointOf(Engine& engine, const GameObject& object);
// Where the camera that draws `object` would show it, also while it is hidden (the build
// positions show only while a unit is carried).
std::optional<Vec2> CameraPointOf(Engine& engine, const GameObject& object);
// The first active object of the path: "NAME/STEP/…", a step a name or "*", optionally "[k]".
GameObject* FindScriptObject(Engine& engine, const std::string& path);

// Plays a script through the pointer, one frame at a time.
class ScriptPlayer {
 public:
  // A line whose target is not on screen waits for it, this long at most.
  static constexpr int kTargetWaitSeconds = 10;
  // A dialog line opens its dialog as the game's buttons do: sliding in from the top this long,
  // touches blocked behind it, the screen dimmed.
  static constexpr float kDialogSeconds = 0.4f;

  // `fileName` names the script in messages. Throws DataError naming the line of a dialog line
  // whose arguments its dialog cannot show (a level that is not in the level table, a kind that
  // is not in the enemy table), so the tables must be loaded.
  ScriptPlayer(std::vector<ScriptCommand> commands, Engine& engine, std::string fileName = {});

  // The input of the frame at `realTime`; also runs quits and asks for screenshots. Throws
  // DataError naming the line and its target once a line has waited kTargetWaitSeconds for
  // a target that never showed.
  Input::Sample Step(double realTime);
  // Screenshots due this frame (the window writes them after drawing).
  std::vector<std::string> TakeScreenshotRequests();
  bool Finished() const { return next_ >= commands_.size() && !active_; }

 private:
  bool Start(const ScriptCommand& command, double realTime);
  // Opens the dialog of a dialog line on the current screen; false while there is none.
  bool OpenDialog(const ScriptCommand& command) const;
  void Continue(double realTime);
  std::optional<Vec2> Resolve(const ScriptTarget& target) const;
  // Throws once `command` has waited too long since `due` for its target(s) to show.
  void CheckWait(const ScriptCommand& command, double due, double realTime) const;

  std::vector<ScriptCommand> commands_;
  Engine& engine_;
  std::string fileName_;
  std::size_t next_ = 0;
  double previousEnd_ = 0;
  std::optional<ScriptCommand> active_;
  double activeStart_ = 0;
  bool pointerDown_ = false;
  Vec2 position_;
  Input::Sample sample_;
  std::vector<std::string> screenshots_;
};

}  // namespace lanehold
