/*
 * Holds callbacks tied to host components and runs the due ones from Run, one-shot actions first,
 * then repeating ones. Each entry stores its host's epoch, so a changed epoch or a vanished host
 * makes it dead, and its scheduling frame, which holds back even a zero delay until the frame
 * count moves on. While running_ is set, new one-shot actions collect in incoming_ and join
 * delayed_ when Run ends.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/time/Clock.h"

namespace lanehold {

double Scheduler::Now(TimeKind kind) const {
  return kind == TimeKind::Game ? clock_.Time() : clock_.RealTime();
}

void Scheduler::Schedule(Ref<Component> host, float delay, TimeKind kind,
                         std::function<void()> action) {
  // Taken before host is moved into the entry: braced initialisers run left to right, so host may
  // already be empty when the epoch is read.
  Component* owner = host.Get();
  if (!owner) return;
  DelayedAction entry{std::move(host),   owner->DelayedActionEpoch(), kind,
                      Now(kind) + delay, clock_.FrameCount(),         std::move(action)};
  (running_ ? incoming_ : delayed_).push_back(std::move(entry));
}

void Scheduler::ScheduleRepeating(Ref<Component> host, float firstDelay, float period,
                                  std::function<void()> action) {
  Component* owner = host.Get();
  if (!owner) return;
  repeating_.push_back({std::move(host), owner->RepeatingEpoch(), clock_.Time() + firstDelay,
                        std::max(period, 0.0f), clock_.FrameCount(), std::move(action)});
}

bool Scheduler::IsLive(const DelayedAction& entry) {
  const Component* host = entry.host.Get();
  return host && host->DelayedActionEpoch() == entry.epoch;
}

bool Scheduler::IsLive(const RepeatingInvocation& entry) {
  const Component* host = entry.host.Get();
  return host && host->RepeatingEpoch() == entry.epoch;
}

void Scheduler::Run() {
  running_ = true;
  RunDelayed();
  RunRepeating();
  running_ = false;
  std::move(incoming_.begin(), incoming_.end(), std::back_inserter(delayed_));
  incoming_.clear();
}

void Scheduler::RunDelayed() {
  const auto frame = clock_.FrameCount();
  const auto isWaiting = [&](const DelayedAction& entry) {
    return entry.scheduledFrame >= frame || entry.due > Now(entry.kind);
  };
  std::erase_if(delayed_, [](const DelayedAction& entry) { return !IsLive(entry); });
  const auto firstDue = std::stable_partition(delayed_.begin(), delayed_.end(), isWaiting);
  // Due entries leave delayed_ before any action runs, so PendingCount no longer counts them
  // inside their own callbacks.
  std::vector<DelayedAction> due(std::make_move_iterator(firstDue),
                                 std::make_move_iterator(delayed_.end()));
  delayed_.erase(firstDue, delayed_.end());
  // Runs the earliest due time first; the stable sort keeps scheduling order among equal times.
  std::stable_sort(due.begin(), due.end(),
                   [](const DelayedAction& a, const DelayedAction& b) { return a.due < b.due; });
  for (auto& entry : due) {
    // An earlier action of this frame may have destroyed or stopped the host.
    if (IsLive(entry) && entry.action) entry.action();
  }
}

void Scheduler::RunRepeating() {
  std::erase_if(repeating_, [](const RepeatingInvocation& entry) { return !IsLive(entry); });
  const auto frame = clock_.FrameCount();
  const double now = clock_.Time();
  // Invocations added while these run are appended and wait for a later frame.
  const std::size_t count = repeating_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (repeating_[i].scheduledFrame >= frame || repeating_[i].due > now) continue;
    if (!IsLive(repeating_[i])) continue;
    auto& entry = repeating_[i];
    entry.due += entry.period;
    // Missed periods are dropped, not caught up: due 1.0 with period 0.25 at now 1.6 steps to
    // 1.25, still past, so it becomes 1.85.
    if (entry.due <= now) entry.due = now + entry.period;  // at most once a frame
    const auto action = entry.action;                      // the vector may grow while it runs
    if (action) action();
  }
}

}  // namespace lanehold
