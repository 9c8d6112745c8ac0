#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Clock;

enum class TimeKind { Game, Real };

// Delayed actions and repeating invocations, each owned by a host component. An entry is
// dropped when its host is destroyed or stops its actions. Nothing runs inside the call that
// scheduled it: at the earliest on the next frame's run. Each entry runs at most once a frame.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Runs `action` once, `delay` seconds of game or real time from now.
  void Schedule(Ref<Component> host, float delay, TimeKind kind, std::function<void()> action);
  // Runs `action` after `firstDelay` seconds of game time, then every `period` seconds.
  void ScheduleRepeating(Ref<Component> host, float firstDelay, float period,
                         std::function<void()> action);

  // Runs what is due; called once per frame after the clock advanced.
  void Run();

  std::size_t PendingCount() const { return delayed_.size() + incoming_.size(); }
  std::size_t RepeatingCount() const { return repeating_.size(); }

 private:
  struct DelayedAction {
    Ref<Component> host;
    std::uint32_t epoch;
    TimeKind kind;
    double due;
    std::uint64_t scheduledFrame;
    std::function<void()> action;
  };
  struct RepeatingInvocation {
    Ref<Component> host;
    std::uint32_t epoch;
    double due;
    float period;
    std::uint64_t scheduledFrame;
    std::function<void()> action;
  };

  static bool IsLive(const DelayedAction& entry);
  static bool IsLive(const RepeatingInvocation& entry);
  double Now(TimeKind kind) const;
  void RunDelayed();
  void RunRepeating();

  const Clock& clock_;

  std::vector<DelayedAction> delayed_;
  std::vector<DelayedAction> incoming_;  // scheduled during Run: not due before the next frame
  std::vector<RepeatingInvocation> repeating_;
  bool running_ = false;
};

}  // namespace lanehold
