/*
 * Starts animator states and reports when they have played through, by looking again and again:
 * each look that finds the state unfinished schedules the next one on the host. Play and
 * WatchForCompletion follow whatever state is current, while PlayFromStart and WatchState follow
 * one named state and give up when another replaces it. The callback is moved from look to look,
 * so one watch runs it at most once.
 */
#include "battle/effects/AnimationWatcher.h"

#include "core/Master.h"
#include "platform/render/Animator.h"

namespace lanehold {
namespace {

// Leaves the animator a moment to enter the new state. A look that still found the old one would
// make WatchState end without running its callback.
constexpr float kFirstLookDelay = 0.01f;

}  // namespace

void AnimationWatcher::Play(const std::string& state, std::function<void()> onComplete) const {
  if (!animator_ || animator_->CurrentStateName() == state) return;
  animator_->Play(state);
  WatchAfter(kFirstLookDelay, std::move(onComplete));
}

void AnimationWatcher::WatchForCompletion(std::function<void()> onComplete) const {
  if (!animator_) return;
  if (animator_->NormalizedTime() <= 1.0f) {
    WatchAfter(0, std::move(onComplete));
    return;
  }
  if (onComplete && !animator_->IsInTransition()) onComplete();
}

void AnimationWatcher::WatchAfter(float seconds, std::function<void()> onComplete) const {
  if (!host_) return;  // the hub would host the watch instead
  // The action holds its own copy of the watcher, so the one it was called on may be a temporary,
  // as in PlayFrames. It is mutable so that the callback can be moved on.
  Master::WaitAndDo(
      seconds,
      [watcher = *this, callback = std::move(onComplete)]() mutable {
        watcher.WatchForCompletion(std::move(callback));
      },
      host_);
}

void AnimationWatcher::PlayFromStart(const std::string& state,
                                     std::function<void()> onComplete) const {
  if (!animator_) return;
  animator_->Play(state);
  WatchStateAfter(kFirstLookDelay, state, std::move(onComplete));
}

void AnimationWatcher::WatchState(const std::string& state,
                                  std::function<void()> onComplete) const {
  if (!animator_ || animator_->CurrentStateName() != state) return;
  if (animator_->NormalizedTime() <= 1.0f) {
    WatchStateAfter(0, state, std::move(onComplete));
    return;
  }
  if (onComplete && !animator_->IsInTransition()) onComplete();
}

void AnimationWatcher::WatchStateAfter(float seconds, std::string state,
                                       std::function<void()> onComplete) const {
  if (!host_) return;
  Master::WaitAndDo(
      seconds,
      [watcher = *this, state = std::move(state), callback = std::move(onComplete)]() mutable {
        watcher.WatchState(state, std::move(callback));
      },
      host_);
}

}  // namespace lanehold
