#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanehold {

class EventLog;

// The application's dealings with the system outside the game: opening addresses in the
// browser or store app. Only http and https addresses are opened, handed to `xdg-open` as its
// one argument without a shell, so an address can never become a command. The opener runs
// detached: the frame never waits for it, and it is reaped when it ends.
class Application {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;

  explicit Application(EventLog& events) : events_(events) {}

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
  EventLog& events_;
  UrlOpener opener_ = LaunchWithSystemOpener;
};

}  // namespace lanehold
