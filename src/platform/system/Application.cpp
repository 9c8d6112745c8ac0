/*
 * Gives the program its time, passes life-cycle changes to listeners and hands web addresses to an
 * opener. A set wall clock runs on with the game clock's real time, while the monotonic clock is
 * separate and has its own replacement. SetInBackground and NotifyQuit drop repeats and then share
 * Tell. OpenUrl checks an address before the opener gets it; LaunchDetached does no check of its
 * own.
 */
#include "platform/system/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/system/EventLog.h"
#include "platform/time/Clock.h"

extern char** environ;

namespace lanehold {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // The casts are needed because tolower is undefined for negative char values.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

WallTime Application::Now() const {
  if (!wallClock_) return std::chrono::system_clock::now();
  // Set to 12:00:00 when the real time was 30, the clock reads 12:00:15 at 45.
  const std::chrono::duration<double> since(clock_.RealTime() - wallClock_->realTime);
  return wallClock_->time + std::chrono::duration_cast<WallTime::duration>(since);
}

void Application::SetWallClock(WallTime time) {
  wallClock_ = SetWallTime{time, clock_.RealTime()};
}

double Application::MonotonicSeconds() const {
  if (monotonic_) return monotonic_();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

void Application::AddLifecycleListener(Ref<Component> owner, LifecycleListener listener) {
  listeners_.emplace_back(std::move(owner), std::move(listener));
}

void Application::SetInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  // Stored before the listeners run, so one that asks InBackground gets the new state.
  inBackground_ = inBackground;
  events_.Emit("application", {{"state", std::string(inBackground ? "background" : "foreground")}});
  Tell(inBackground ? LifecycleEvent::Background : LifecycleEvent::Foreground);
}

void Application::NotifyQuit() {
  // The flag is set before the listeners hear of the quit, so a listener that calls NotifyQuit
  // again does not start a second round.
  if (std::exchange(quitTold_, true)) return;
  Tell(LifecycleEvent::Quit);
}

void Application::Tell(LifecycleEvent event) {
  // Entries whose owner is gone are dropped here, before each round, as listeners have no removal
  // call.
  std::erase_if(listeners_, [](const auto& entry) { return !entry.first; });
  // A copy: a listener may add another while it runs.
  const auto listeners = listeners_;
  for (const auto& [owner, listener] : listeners) {
    // Asked again because a listener earlier in this round may have destroyed the owner.
    if (owner) listener(event);
  }
}

bool Application::IsWebAddress(std::string_view url) {
  const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Refuses control characters, the space and DEL. Bytes from 0x80 up pass, so UTF-8 text in an
    // address is accepted.
    return byte > 0x20 && byte != 0x7f;
  });
  const std::size_t schemeLength = StartsWithIgnoringCase(url, "https://")  ? 8
                                   : StartsWithIgnoringCase(url, "http://") ? 7
                                                                            : 0;
  return printable && schemeLength > 0 && url.size() > schemeLength;
}

bool Application::OpenUrl(std::string_view url) {
  const std::string address(url);
  if (!IsWebAddress(address)) {
    Log::Warning("refused to open \"" + address + "\": only http and https addresses are opened");
    return false;
  }
  // Logged before the opener runs, so the event means that the address was accepted, not that it
  // opened.
  events_.Emit("url_opened", {{"url", address}});
  return opener_ && opener_(address);
}

bool Application::LaunchWithSystemOpener(const std::string& url) {
  return LaunchDetached("xdg-open", url);
}

bool Application::LaunchDetached(const std::string& opener, const std::string& url) {
  std::string program = opener;
  std::string argument = url;
  // The argument list needs writable strings and a closing null, hence the local copies, which
  // must live until the spawn returns.
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A session of its own: the browser it starts neither dies with the game nor gets the
  // terminal's Ctrl-C meant for the game.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const int failed =
      posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number instead of setting errno. Zero says that the child was
  // created, not that it opened the address.
  if (failed != 0) {
    Log::Warning("could not start " + opener + " to open " + url + ": " + std::strerror(failed));
    return false;
  }
  // Reaped beside the game: the frame never waits for the opener, and no zombie stays behind.
  std::thread([child] {
    // A signal can interrupt the wait, which is then taken up again; any other error ends the
    // thread.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace lanehold
