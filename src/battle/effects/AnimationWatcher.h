#pragma once

#include <functional>
#include <string>

#include "platform/scene/Ref.h"

namespace lanehold {

class Animator;
class Component;

// Plays an animator's states for a character and tells when one has played through. The watch
// is a delayed action of the host, so it dies with the host. A copy watches the same animator.
class AnimationWatcher {
 public:
  AnimationWatcher() = default;
  AnimationWatcher(Ref<Animator> animator, Ref<Component> host)
      : animator_(std::move(animator)), host_(std::move(host)) {}

  // Plays the state from its start and, 0.01 s later, starts watching it for `onComplete`. When
  // the state already plays nothing happens at all: it is not restarted, the callback is dropped.
  void Play(const std::string& state, std::function<void()> onComplete) const;
  // Reads the current state's normalised time every frame; at the first frame it is past 1,
  // runs `onComplete` (if any) unless a cross-fade is in progress then, and stops watching.
  void WatchForCompletion(std::function<void()> onComplete) const;

  // Plays the state from its start, also when it already plays, and 0.01 s later starts
  // watching it for `onComplete` as above. The watch belongs to that state: once another state
  // has replaced it, the watch ends without running (a reload begun during a shot is not cut
  // short by the shot's end).
  void PlayFromStart(const std::string& state, std::function<void()> onComplete) const;

 private:
  // The next look, on the next frame.
  void WatchAfter(float seconds, std::function<void()> onComplete) const;
  void WatchStateAfter(float seconds, std::string state, std::function<void()> onComplete) const;
  void WatchState(const std::string& state, std::function<void()> onComplete) const;

  Ref<Animator> animator_;
  Ref<Component> host_;
};

}  // namespace lanehold
