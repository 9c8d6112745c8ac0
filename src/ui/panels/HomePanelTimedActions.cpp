// The timed-action utilities of the level map: the last time of a named action, kept in the
// plain preferences under action + "_time" as seconds since 1970 by the local clock.
#include <chrono>
#include <ctime>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "ui/panels/HomePanelController.h"

namespace lanehold {

namespace {

// IsActionAvailable, SetActionTime and GetActionTime build their key here, so the check for a
// stored time and the time itself share one entry.
std::string TimeKey(std::string_view action) {
  return std::string(action) + "_time";
}

}  // namespace

// The time is split into whole seconds, which time_t and localtime_r can take, and a fraction of
// at least 0 and below 1 that is added back at the end.
double HomePanelController::GetCurrentTime(Engine& engine) {
  const WallTime now = engine.App().Now();
  const auto whole = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The local clock's reading counted from 1970 as if it were universal time.
  const std::chrono::duration<double> fraction = now - whole;
  // tm_gmtoff is the seconds east of universal time, daylight saving included. Two hours east,
  // 1000.25 becomes 1000 + 7200 + 0.25 = 8200.25, so a reading compares only with others made
  // here.
  return static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff) + fraction.count();
}

void HomePanelController::SetActionTime(Engine& engine, std::string_view action) {
  SetActionTime(engine, action, GetCurrentTime(engine));
}

void HomePanelController::SetActionTime(Engine& engine, std::string_view action, double time) {
  SetDouble(engine, TimeKey(action), time);
}

double HomePanelController::GetActionTime(Engine& engine, std::string_view action) {
  return GetDouble(engine, TimeKey(action), 0);
}

// A reading of 0 stands for "none stored", so an entry that holds 0 or unreadable text gives 0
// here too.
double HomePanelController::GetActionDeltaTime(Engine& engine, std::string_view action) {
  const double last = GetActionTime(engine, action);
  return last == 0 ? 0 : GetCurrentTime(engine) - last;
}

bool HomePanelController::IsActionAvailable(Engine& engine, std::string_view action, int time,
                                            bool availableFirstTime) {
  if (engine.Prefs().HasKey(TimeKey(action))) {
    // The cast drops the fraction: after 119.9 seconds a wait of 120 is not over yet. An
    // unreadable entry still counts as stored and reads 0, so its elapsed time runs from 1970.
    return static_cast<int>(GetCurrentTime(engine) - GetActionTime(engine, action)) >= time;
  }
  if (availableFirstTime) return true;
  // Storing the time makes the next call take the branch above, so the wait is counted from this
  // first question.
  SetActionTime(engine, action);
  return false;
}

void HomePanelController::SetDouble(Engine& engine, std::string_view key, double value) {
  engine.Prefs().SetString(key, DoubleToString(value));
  engine.Prefs().Save();
}

// The default serves a missing key only; an empty text reads 0 without a warning, an unreadable
// one reads 0 with it.
double HomePanelController::GetDouble(Engine& engine, std::string_view key, double defaultValue) {
  if (!engine.Prefs().HasKey(key)) return defaultValue;
  const std::string text = engine.Prefs().GetString(key);
  if (!text.empty() && !ParseDouble(text)) {
    Log::Warning(engine.Prefs().File().string() + ": \"" + std::string(key) + "\" holds \"" + text +
                 "\", not a number; it reads 0");
  }
  return StringToDouble(text);
}

std::string HomePanelController::DoubleToString(double value) {
  return FormatDouble(value);
}

double HomePanelController::StringToDouble(std::string_view text) {
  return ParseDouble(text).value_or(0);
}

}  // namespace lanehold
