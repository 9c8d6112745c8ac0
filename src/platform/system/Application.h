#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/system/LocalTime.h"

namespace lanehold {

class Clock;
class Component;
class EventLog;

// The application's dealings with the system outside the game: its clocks, going to and coming
// back from the background, the end of the run, and opening addresses in the browser or store
// app.
//
// Clocks: the date-and-time clock (energy refills, timed rewards) and the monotonic clock that
// the window's frames measure. Both can be set, so tests and debugging can move them; the game
// never reads the system's clocks directly.
//
// Addresses: only http and https addresses are opened, handed to `xdg-open` as its one argument
// without a shell, so an address can never become a command. The opener runs detached: the frame
// never waits for it, and it is reaped when it ends.
class Application {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;
  enum class LifecycleEvent { Background, Foreground, Quit };
  using LifecycleListener = std::function<void(LifecycleEvent)>;

  Application(EventLog& events, const Clock& clock) : events_(events), clock_(clock) {}

  // ---- Clocks ----

  // The date and time now: the system's, or, once SetWallClock was called, the time set then
  // plus the real time of the game's clock since.
  WallTime Now() const;
  // A test and debugging facility: the date-and-time clock reads `time` now and runs on with the
  // game's real time. A time earlier than before sets the clock back.
  void SetWallClock(WallTime time);
  // Seconds of a clock that only moves forward and does not follow changes of the date.
  double MonotonicSeconds() const;
  // Replaces the monotonic clock (window tests); none restores the system's.
  void SetMonotonicClock(std::function<double()> clock) { monotonic_ = std::move(clock); }

  // ---- Life cycle ----

  // `listener` hears of the background, the return and the quit while `owner` lives.
  void AddLifecycleListener(Ref<Component> owner, LifecycleListener listener);
  // The front end's report: the window lost focus or was minimised (true), or came back.
  // Telling the state it is already in does nothing.
  void SetInBackground(bool inBackground);
  bool InBackground() const { return inBackground_; }
  // The run ends normally: listeners keep what they must before the last save. Once a run.
  void NotifyQuit();

  // ---- Addresses ----

  // Opens the address; returns false (and logs why) when it is refused or the opener cannot
  // start.
  bool OpenUrl(std::string_view url);
  // Replaces the system opener (headless runs and tests record instead of launching).
  void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

  static bool IsWebAddress(std::string_view url);
  // Starts `xdg-open` with the address.
  static bool LaunchWithSystemOpener(const std::string& url);
  // Starts `opener` (a program name looked up in PATH, or a path) with the address as its one
  // argument and returns at once; false when it cannot start. Callers check the address first.
  static bool LaunchDetached(const std::string& opener, const std::string& url);

 private:
  struct SetWallTime {
    WallTime time;
    double realTime;  // of the game's clock when it was set
  };

  void Tell(LifecycleEvent event);

  EventLog& events_;
  const Clock& clock_;
  UrlOpener opener_ = LaunchWithSystemOpener;
  std::optional<SetWallTime> wallClock_;
  std::function<double()> monotonic_;
  std::vector<std::pair<Ref<Component>, LifecycleListener>> listeners_;
  bool inBackground_ = false;
  bool quitTold_ = false;
};

}  // namespace lanehold
