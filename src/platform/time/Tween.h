#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/render/Tinted.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Easing.h"

namespace lanehold {

class Clock;

enum class LoopType { Restart, PingPong };

struct TweenOptions {
  float duration = 1;
  Ease ease = Ease::QuadOut;
  float delay = 0;
  // Extra plays after the first; -1 repeats for ever (such a tween never completes).
  int loops = 0;
  LoopType loopType = LoopType::Restart;
  // Counts real time, so it runs while the time scale is 0.
  bool realTime = false;
  std::function<void()> onComplete;
};

// Options of a tween that runs in real time for `seconds`, with the default easing.
inline TweenOptions RealTimeTween(float seconds, std::function<void()> onComplete = nullptr) {
  TweenOptions options;
  options.duration = seconds;
  options.realTime = true;
  options.onComplete = std::move(onComplete);
  return options;
}

// Identifies a running tween so that it can be cancelled; stale ids are ignored.
struct TweenId {
  std::uint64_t value = 0;
  bool operator==(const TweenId&) const = default;
};

// Runs tweens once per frame. A tween animates its target through `apply(eased progress)` and
// dies with its target object.
class TweenRunner {
 public:
  explicit TweenRunner(const Clock& clock) : clock_(clock) {}

  TweenId Start(Ref<GameObject> target, std::function<void(float)> apply, TweenOptions options);
  void Cancel(TweenId id);
  void CancelAll(const GameObject& target);
  bool IsRunning(TweenId id) const;
  std::size_t Count() const { return tweens_.size(); }

  void Update();

 private:
  struct Tween {
    TweenId id;
    Ref<GameObject> target;
    std::function<void(float)> apply;
    TweenOptions options;
    std::uint64_t startFrame = 0;  // a tween starts moving on the frame after it was made
    float elapsed = 0;
    int playsDone = 0;
    bool finished = false;
  };

  // Advances one tween; returns true when it has completed all its plays.
  bool Advance(Tween& tween);
  float ProgressOf(const Tween& tween) const;

  const Clock& clock_;
  std::vector<Tween> tweens_;
  std::vector<Tween> incoming_;
  bool updating_ = false;
  std::uint64_t nextId_ = 1;
};

// The common tweens of the game, built on TweenRunner::Start; each captures its start value now.
enum class Space { World, Local };
enum class Axis { X, Y };

TweenId MoveTo(Ref<GameObject> target, Vec2 to, Space space, TweenOptions options);
TweenId MoveAxisTo(Ref<GameObject> target, Axis axis, float to, Space space, TweenOptions options);
TweenId ScaleTo(Ref<GameObject> target, Vec2 to, TweenOptions options);

TweenId ColorTo(Ref<Tinted> target, Color to, TweenOptions options);
TweenId FadeTo(Ref<Tinted> target, float alpha, TweenOptions options);

}  // namespace lanehold
