#include "app/StopSignals.h"

#include <atomic>
#include <csignal>

namespace lanehold {

namespace {

// Lock-free, so the handler may set it on whichever thread the signal lands.
std::atomic<bool> stopSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) {
  stopSignal.store(true);
}

}  // namespace

void InstallStopSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;  // the next signal has its default effect again
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool StopSignalReceived() {
  return stopSignal.load();
}

}  // namespace lanehold
