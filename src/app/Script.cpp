/*
 * Turns script text into timed commands and plays them as input, one frame at a time. Parsing cuts
 * each line into words, reads its time and then its command, and stops with a DataError at the
 * first mistake. The player takes the commands in file order: a step starts those that are due, a
 * gesture that outlasts its frame stays in active_ until a later step ends it, and previousEnd_
 * holds back what follows. Object paths are resolved while playing, not while parsing, so a line
 * can wait for something that does not exist yet.
 */
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <sstream>

#include "core/Master.h"
#include "platform/base/DataError.h"
#include "platform/base/TextParsing.h"
#include "platform/data/BoundedFile.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Widget.h"
#include "ui/dialogs/EnemyInfoDialog.h"
#include "ui/dialogs/LevelSelectDialog.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

namespace {

// A step of an object path: a name or "*", and the index among the matches when it ends in "[k]".
struct PathStep {
  std::string name;
  std::optional<int> index;
};

// The step, or nothing when it is none of "NAME", "*", "NAME[k]", "*[k]" (k a whole number that
// an int holds).
std::optional<PathStep> ReadStep(const std::string& step) {
  const auto open = step.find('[');
  if (open == std::string::npos) {
    if (step.empty() || step.find(']') != std::string::npos) return std::nullopt;
    return PathStep{step, std::nullopt};
  }
  // The last character is "]" and lies behind the "[", so the length below cannot wrap around. In
  // "Coin[12]" the bracket is at 4 of 8 characters, which leaves 8 - 4 - 2 = 2 digits.
  if (open == 0 || step.back() != ']') return std::nullopt;
  const std::string digits = step.substr(open + 1, step.size() - open - 2);
  // Signs are refused here, before the number is parsed. The unsigned char keeps isdigit defined
  // for bytes above 127.
  const bool allDigits = !digits.empty() && std::ranges::all_of(digits, [](unsigned char c) {
    return std::isdigit(c);
  });
  const auto index = allDigits ? ParseInt(digits) : std::nullopt;
  if (!index) return std::nullopt;
  return PathStep{step.substr(0, open), *index};
}

// "NAME/STEP/…": a first name without an index, then steps.
bool IsObjectPath(const std::string& path) {
  const auto steps = SplitList(path, '/');
  if (steps.empty()) return false;
  const auto first = ReadStep(steps.front());
  // The first step is handed to Engine::Find as a plain name, so an index or "*" has no meaning
  // there.
  if (!first || first->index || first->name == "*") return false;
  return std::all_of(steps.begin() + 1, steps.end(),
                     [](const std::string& step) { return ReadStep(step).has_value(); });
}

// A cursor over the words of one line. Each read takes the word at `next` and moves on, so the
// calls must follow the order of the line's grammar.
struct LineReader {
  std::vector<std::string> words;
  std::size_t next = 0;
  // Only referred to, so the name must outlive the reader.
  const std::string& fileName;
  int line;

  [[noreturn]] void Fail(const std::string& expected) const {
    throw DataError(fileName, line, expected);
  }

  bool AtEnd() const { return next >= words.size(); }
  const std::string& Word(const char* expected) {
    if (AtEnd()) Fail(std::string("expected ") + expected);
    return words[next++];
  }
  // Zero passes: a drag of 0 s jumps to its end on the frame after the press.
  double Number(const char* expected) {
    const std::string& word = Word(expected);
    const auto value = ParseDouble(word);
    if (!value || *value < 0)
      Fail(std::string("expected ") + expected + ", found \"" + word + "\"");
    return *value;
  }
  // Takes one word for an object and two for a position. A lone "@" is read as a position and
  // fails there.
  ScriptTarget Target() {
    const std::string& first = Word("a position \"X Y\" or \"@NAME\"");
    if (first.starts_with('@') && first.size() > 1) {
      if (!IsObjectPath(first.substr(1))) {
        Fail("expected \"@NAME/STEP/...\", a STEP a name or * that may end in [k], k from 0 to " +
             std::to_string(std::numeric_limits<int>::max()) + ", found \"" + first + "\"");
      }
      return {std::nullopt, first.substr(1)};
    }
    const auto x = ParseFloat(first);
    // Peeks at the second word without taking it, so a missing y and an unreadable one end in the
    // same message.
    const auto y = AtEnd() ? std::nullopt : ParseFloat(words[next]);
    if (!x || !y) Fail("expected a position \"X Y\" or \"@NAME\", found \"" + first + "\"");
    ++next;
    return {Vec2{*x, *y}, {}};
  }
};

std::vector<std::string> SplitWords(const std::string& line) {
  // A "#" cuts the line even inside a word, so no name or argument can hold one. Without it, find
  // gives npos and substr keeps the whole line.
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

struct LineTime {
  double time;  // since start, as written
  // The delay of an "at +D" line. The player counts it from the moment the previous line really
  // ended, not from that line's written time.
  std::optional<double> afterPrevious;
};

// After a line written for 2 s, "at +1.5" gives the time 3.5 and the delay 1.5. An absolute time
// may be earlier than the line before it; the player still keeps the file's order.
LineTime ReadTime(LineReader& reader, double previous) {
  if (reader.Word("\"at\"") != "at")
    reader.Fail("expected a line to start with \"at T\" or \"at +D\"");
  const std::string& time = reader.Word("a time after \"at\"");
  const bool relative = time.starts_with('+');
  const auto value = ParseDouble(relative ? time.substr(1) : time);
  if (!value || *value < 0)
    reader.Fail("expected a time in seconds after \"at\", found \"" + time + "\"");
  if (relative) return {previous + *value, *value};
  return {*value, std::nullopt};
}

// The optional "or skip" after a line's targets.
void ReadSkip(LineReader& reader, ScriptCommand& command) {
  if (reader.AtEnd() || reader.words[reader.next] != "or") return;
  ++reader.next;
  if (reader.AtEnd() || reader.words[reader.next] != "skip")
    reader.Fail("expected \"skip\" after \"or\"");
  ++reader.next;
  command.skipIfMissing = true;
}

ScriptCommand ReadCommand(LineReader& reader, double time) {
  ScriptCommand command;
  command.time = time;
  command.line = reader.line;
  const std::string verb = reader.Word("a command");
  using Kind = ScriptCommand::Kind;
  if (verb == "tap" || verb == "down" || verb == "move") {
    command.kind = verb == "tap" ? Kind::Tap : verb == "down" ? Kind::Down : Kind::Move;
    command.from = reader.Target();
  } else if (verb == "up") {
    command.kind = Kind::Up;
  } else if (verb == "drag") {
    command.kind = Kind::Drag;
    command.from = reader.Target();
    command.to = reader.Target();
    command.seconds = reader.Number("the drag's duration in seconds");
  } else if (verb == "hold") {
    command.kind = Kind::Hold;
    command.from = reader.Target();
    command.seconds = reader.Number("the hold's duration in seconds");
  } else if (verb == "key") {
    if (reader.Word("a key name") != "back") reader.Fail("expected the key \"back\"");
    command.kind = Kind::KeyBack;
  } else if (verb == "screenshot") {
    command.kind = Kind::Screenshot;
    command.file = reader.Word("a file name for the screenshot");
  } else if (verb == "dialog") {
    command.kind = Kind::Dialog;
    command.dialog.push_back(reader.Word("a dialog name"));
    while (!reader.AtEnd()) command.dialog.push_back(reader.Word("an argument"));
  } else if (verb == "quit") {
    command.kind = Kind::Quit;
  } else {
    reader.Fail(
        "expected tap, down, move, up, drag, hold, key, screenshot, dialog or quit, found \"" +
        verb + "\"");
  }
  // With plain points, "or skip" stays unread and the end check refuses it. A dialog line has
  // already taken every remaining word as an argument, these two included.
  if (!command.from.objectPath.empty() || !command.to.objectPath.empty()) ReadSkip(reader, command);
  if (!reader.AtEnd())
    reader.Fail("expected the end of the line, found \"" + reader.words[reader.next] + "\"");
  return command;
}

// Without an index, takes the first match that is active. With one, counts hidden matches too: of
// a hidden and a shown "Coin", "Coin" finds the shown one and "Coin[0]" the hidden one. Destroyed
// children are not counted.
GameObject* ChildByStep(const GameObject& parent, const std::string& text) {
  const auto step = ReadStep(text);
  if (!step) return nullptr;
  int matches = 0;
  for (const auto& child : parent.Children()) {
    if (child->IsDestroyed() || (step->name != "*" && !child->AnswersTo(step->name))) continue;
    if (step->index ? matches == *step->index : child->ActiveInHierarchy()) return child.get();
    ++matches;
  }
  return nullptr;
}

// The dialogs whose arguments a script can get wrong, and what each expects.
using ArgumentCheck = std::optional<std::string> (*)(const std::vector<std::string>&);
const std::map<std::string, ArgumentCheck, std::less<>> kDialogArguments = {
    {"LevelSelectDialog", &LevelSelectDialog::RefusedArguments},
    {"EnemyInfoDialog", &EnemyInfoDialog::RefusedArguments}};

// Dialogs that are not in the table pass unchecked. A check returns the text of what it expected,
// or nothing when it accepts the arguments.
void CheckDialogArguments(const ScriptCommand& command, const std::string& fileName) {
  const std::string& name = command.dialog.front();
  const auto check = kDialogArguments.find(name);
  if (check == kDialogArguments.end()) return;
  const std::vector<std::string> arguments(command.dialog.begin() + 1, command.dialog.end());
  const auto expected = check->second(arguments);
  if (!expected) return;
  std::string found;
  for (const std::string& argument : arguments) found += (found.empty() ? "" : " ") + argument;
  throw DataError(fileName, command.line,
                  "expected " + *expected + " after \"" + name + "\", found " +
                      (found.empty() ? "nothing" : "\"" + found + "\""));
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  double previous = 0;
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counts blank and comment lines as well, so messages give the line as an editor shows it.
    ++lineNumber;
    LineReader reader{SplitWords(line), 0, fileName, lineNumber};
    if (reader.words.empty()) continue;
    const LineTime time = ReadTime(reader, previous);
    previous = time.time;
    commands.push_back(ReadCommand(reader, previous));
    commands.back().afterPrevious = time.afterPrevious;
  }
  return commands;
}

std::vector<ScriptCommand> ReadScriptFile(const std::filesystem::path& file) {
  return ParseScript(ReadBoundedFile(file, kLargestScriptBytes, "a script"), file.string());
}

// Each step settles on one child and never goes back: if that child lacks the next step, the
// result is null even when a sibling has it.
GameObject* FindScriptObject(Engine& engine, const std::string& path) {
  if (!IsObjectPath(path)) return nullptr;
  const auto steps = SplitList(path, '/');
  GameObject* node = engine.Find(steps.front()).Get();
  for (std::size_t i = 1; node && i < steps.size(); ++i) node = ChildByStep(*node, steps[i]);
  return node;
}

std::optional<Vec2> ScreenPointOf(Engine& engine, const GameObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  return CameraPointOf(engine, object);
}

// Ignores whether the object itself is active; ScreenPointOf adds that check.
std::optional<Vec2> CameraPointOf(Engine& engine, const GameObject& object) {
  const Camera* best = nullptr;
  std::vector<const Camera*> cameras;
  // The lambda receives itself as an argument in order to recurse. An inactive node ends its whole
  // branch, so cameras below it do not count.
  const auto collect = [&](const auto& self, const GameObject& node) -> void {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* camera = node.GetComponent<Camera>(); camera && camera->IsEnabled())
      cameras.push_back(camera);
    for (const auto& child : node.Children()) self(self, *child);
  };
  for (const auto& root : engine.Roots()) collect(collect, *root);
  for (const Camera* camera : cameras) {
    // The camera with the greatest depth wins; on a tie, the first in scene order stays.
    if (camera->DrawsLayer(object.Layer()) && (!best || camera->depth > best->depth)) best = camera;
  }
  if (!best) return std::nullopt;
  Vec2 center = object.Position();
  // A widget is aimed at the midpoint between corners 0 and 2, since its object's position need
  // not be its centre.
  if (const auto* widget = object.GetComponent<Widget>()) {
    const auto corners = widget->WorldCorners();
    center = (corners[0] + corners[2]) * 0.5f;
  }
  return best->WorldToScreen(center);
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Engine& engine,
                           std::string fileName)
    : commands_(std::move(commands)), engine_(engine), fileName_(std::move(fileName)) {
  // Reads the member, because the parameter has been moved from. Checking every dialog line here
  // reports a bad one before anything has played.
  for (const ScriptCommand& command : commands_) {
    if (command.kind == ScriptCommand::Kind::Dialog) CheckDialogArguments(command, fileName_);
  }
}

// A point always resolves. An object gives nothing while it is missing, hidden or drawn by no
// camera, and callers treat these alike.
std::optional<Vec2> ScriptPlayer::Resolve(const ScriptTarget& target) const {
  if (target.point) return target.point;
  GameObject* object = FindScriptObject(engine_, target.objectPath);
  return object ? ScreenPointOf(engine_, *object) : std::nullopt;
}

Input::Sample ScriptPlayer::Step(double realTime) {
  // Presses, releases and the back key last one frame; only the held state and the position carry
  // over.
  sample_ = {};
  sample_.pointerDown = pointerDown_;
  sample_.position = position_;
  if (active_) {
    Continue(realTime);
  } else {
    while (next_ < commands_.size() && !active_) {
      const ScriptCommand& command = commands_[next_];
      // If the previous line ended at 4.2, "at +0.5" is due at 4.7, "at 3" at 4.2 and "at 6" at 6.
      // The small tolerance below lets a frame time that rounding left just short still count.
      const double due = command.afterPrevious ? previousEnd_ + *command.afterPrevious
                                               : std::max(command.time, previousEnd_);
      if (due > realTime + 1e-9) break;
      if (!Start(command, realTime)) {
        // A skipped line leaves previousEnd_ alone, so a following "at +D" counts from the last
        // line that ran.
        if (command.skipIfMissing) {
          ++next_;
          continue;
        }
        CheckWait(command, due, realTime);
        break;
      }
      ++next_;
      // Lines without a press or release, such as moves and screenshots, let the loop go on, so
      // several can run in one frame.
      if (sample_.pressed || sample_.released) break;  // one pointer change a frame
    }
  }
  sample_.pointerDown = pointerDown_;
  sample_.position = position_;
  return sample_;
}

// False means that the line has not run and previousEnd_ is unchanged, so the caller can try again
// or skip it.
bool ScriptPlayer::Start(const ScriptCommand& command, double realTime) {
  using Kind = ScriptCommand::Kind;
  std::optional<Vec2> at;
  if (command.kind == Kind::Tap || command.kind == Kind::Down || command.kind == Kind::Move ||
      command.kind == Kind::Drag || command.kind == Kind::Hold) {
    at = Resolve(command.from);
    if (!at) return false;  // the target is not on screen yet: try again next frame
    position_ = *at;
  }
  if (command.kind == Kind::Dialog && !OpenDialog(command)) return false;
  // For a tap, drag or hold this is provisional: Continue sets it again at the release.
  previousEnd_ = realTime;
  switch (command.kind) {
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Hold:
      sample_.pressed = true;
      pointerDown_ = true;
      active_ = command;
      activeStart_ = realTime;
      break;
    case Kind::Down:
      // A second "down" while the pointer is held only moves it, and an "up" without a press
      // reports no release.
      sample_.pressed = !pointerDown_;
      pointerDown_ = true;
      break;
    case Kind::Move:
      break;
    case Kind::Up:
      sample_.released = pointerDown_;
      pointerDown_ = false;
      break;
    case Kind::KeyBack:
      sample_.backPressed = true;
      break;
    case Kind::Screenshot:
      screenshots_.push_back(command.file);
      break;
    case Kind::Dialog:
      break;
    case Kind::Quit:
      engine_.Quit();
      break;
  }
  return true;
}

// Runs from the frame after the press, so even a tap has its press and release in separate frames.
// A hold of 0.5 s begun at 2.0 ends on the first frame at 2.5 or later.
void ScriptPlayer::Continue(double realTime) {
  const ScriptCommand& command = *active_;
  const double elapsed = realTime - activeStart_;
  bool done = command.kind == ScriptCommand::Kind::Tap || elapsed >= command.seconds;
  if (command.kind == ScriptCommand::Kind::Drag) {
    // Both ends are looked up anew each frame, so the drag follows objects that move. At 0.1 s of
    // a 0.4 s drag, t is 0.25. While an end is not on screen, the pointer stays where it was.
    const auto from = Resolve(command.from);
    const auto to = Resolve(command.to);
    if (from && to) {
      const float t =
          command.seconds > 0 ? static_cast<float>(std::min(elapsed / command.seconds, 1.0)) : 1.0f;
      position_ = Vec2::Lerp(*from, *to, t);
    } else if (done && !command.skipIfMissing) {
      done = false;  // wait until the drop target shows
      CheckWait(command, activeStart_ + command.seconds, realTime);
    }
  }
  if (!done) return;
  sample_.released = true;
  pointerDown_ = false;
  // `command` refers into active_, so it must not be used after this.
  active_.reset();
  previousEnd_ = realTime;
}

bool ScriptPlayer::OpenDialog(const ScriptCommand& command) const {
  UIController* screen = Screens::UI.Get();
  if (!screen) return false;
  const std::string& name = command.dialog.front();
  // A missing template throws at once, whereas a missing screen makes the line wait.
  if (!Master::GetGameObjectInPrefabs("UI/Dialogs/" + name)) {
    throw DataError(fileName_, command.line,
                    "expected a dialog with a template \"Prefabs/UI/Dialogs/" + name + "\"");
  }
  screen->ShowDialog(name, kDialogSeconds, {command.dialog.begin() + 1, command.dialog.end()},
                     nullptr, nullptr, DialogController::ShowDialogType::FromTop, true, false,
                     true);
  return true;
}

// A line due at 3 s throws on the first failed try from 13 s on. Lines with "or skip" do not get
// here.
void ScriptPlayer::CheckWait(const ScriptCommand& command, double due, double realTime) const {
  if (realTime - due < kTargetWaitSeconds - 1e-9) return;
  if (command.kind == ScriptCommand::Kind::Dialog) {
    throw DataError(fileName_, command.line,
                    "expected a screen to open \"" + command.dialog.front() + "\" on, waited " +
                        std::to_string(kTargetWaitSeconds) + " s of real time for one");
  }
  // When the start resolves, the drag's drop target must be the one that is missing.
  const ScriptTarget& missing = Resolve(command.from) ? command.to : command.from;
  throw DataError(fileName_, command.line,
                  "expected \"@" + missing.objectPath + "\" on screen, waited " +
                      std::to_string(kTargetWaitSeconds) + " s of real time for it");
}

std::vector<std::string> ScriptPlayer::TakeScreenshotRequests() {
  // Leaves the list empty, so each request is handed out once.
  return std::exchange(screenshots_, {});
}

}  // namespace lanehold
