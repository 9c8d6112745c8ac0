/*
 * Animates objects by calling an apply function with eased progress once per Update. The helpers
 * at the end read the start value, build an apply that interpolates from it, and hand both target
 * and options to the runner of the target's engine. Update passes over finished tweens and those
 * whose target is gone, lets Advance move the others, and fires onComplete after the last play.
 * Finished tweens are erased after the loop, and tweens started during it wait in incoming_ until
 * then.
 */
#include "platform/time/Tween.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/Engine.h"
#include "platform/time/Clock.h"

namespace lanehold {

namespace {

// Keeps the division in ProgressOf finite when a tween is given a duration of 0.
constexpr float kShortestDuration = 1e-6f;

}  // namespace

TweenId TweenRunner::Start(Ref<GameObject> target, std::function<void(float)> apply,
                           TweenOptions options) {
  // Ids start at 1, so the default TweenId that the helpers return for a missing target never
  // matches a tween.
  const TweenId id{nextId_++};
  Tween tween{id, std::move(target), std::move(apply), std::move(options), clock_.FrameCount()};
  (updating_ ? incoming_ : tweens_).push_back(std::move(tween));
  return id;
}

// Only marks the tween; Update erases it later. The lists keep their shape, so an apply or
// onComplete callback may call this in the middle of Update.
void TweenRunner::Cancel(TweenId id) {
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& tween : *list) {
      if (tween.id == id) tween.finished = true;
    }
  }
}

void TweenRunner::CancelAll(const GameObject& target) {
  for (auto* list : {&tweens_, &incoming_}) {
    for (auto& tween : *list) {
      if (tween.target.Get() == &target) tween.finished = true;
    }
  }
}

bool TweenRunner::IsRunning(TweenId id) const {
  const auto matches = [&](const Tween& tween) { return tween.id == id && !tween.finished; };
  return std::any_of(tweens_.begin(), tweens_.end(), matches) ||
         std::any_of(incoming_.begin(), incoming_.end(), matches);
}

void TweenRunner::Update() {
  updating_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // This reference survives the callbacks because Start appends to incoming_ while updating_ is
    // set, so tweens_ cannot reallocate here.
    Tween& tween = tweens_[i];
    if (tween.finished || !tween.target) {
      tween.finished = true;
      continue;
    }
    // The frame that made it already had its time; counting that step too would end it early.
    if (tween.startFrame == clock_.FrameCount()) continue;
    if (Advance(tween)) {
      // Set before the callback, so IsRunning already answers false for this id inside onComplete.
      tween.finished = true;
      auto onComplete = std::move(tween.options.onComplete);  // may start new tweens
      if (onComplete) onComplete();
    }
  }
  std::erase_if(tweens_, [](const Tween& tween) { return tween.finished; });
  std::move(incoming_.begin(), incoming_.end(), std::back_inserter(tweens_));
  incoming_.clear();
  updating_ = false;
}

bool TweenRunner::Advance(Tween& tween) {
  const float step = tween.options.realTime ? clock_.UnscaledDeltaTime() : clock_.DeltaTime();
  tween.elapsed += step;
  const float playTime = tween.elapsed - tween.options.delay;
  // During the delay apply is not called, so the target keeps whatever value it has.
  if (playTime < 0) return false;
  const float duration = std::max(tween.options.duration, kShortestDuration);
  if (playTime < duration) {
    tween.apply(ProgressOf(tween));
    return false;
  }
  // playsDone counts the plays finished before this one. With loops = 1 the first end sees 0 and
  // goes on, the second sees 1 and completes.
  const bool last = tween.options.loops >= 0 && tween.playsDone >= tween.options.loops;
  const bool reversed = tween.options.loopType == LoopType::PingPong && tween.playsDone % 2 == 1;
  // Lands exactly on the end value instead of past it; a reversed ping-pong play ends at 0, the
  // start value.
  tween.apply(ApplyEase(tween.options.ease, reversed ? 0.0f : 1.0f));
  if (last) return true;
  ++tween.playsDone;
  // Carries the surplus into the next play without waiting out the delay again: delay 0.5,
  // duration 1 and elapsed 1.7 leave 0.2 over, so elapsed becomes 0.7.
  tween.elapsed = tween.options.delay + (playTime - duration);
  return false;
}

float TweenRunner::ProgressOf(const Tween& tween) const {
  // The same floor as Advance: an instant tween that has not moved yet reads 0, not 0 / 0.
  const float duration = std::max(tween.options.duration, kShortestDuration);
  const float linear = (tween.elapsed - tween.options.delay) / duration;
  const bool reversed = tween.options.loopType == LoopType::PingPong && tween.playsDone % 2 == 1;
  return ApplyEase(tween.options.ease, reversed ? 1 - linear : linear);
}

namespace {

// Dereferences the target, so callers check it first.
TweenRunner& RunnerOf(const Ref<GameObject>& target) {
  return target->GetEngine().Tweens();
}

}  // namespace

TweenId MoveTo(Ref<GameObject> target, Vec2 to, Space space, TweenOptions options) {
  if (!target) return {};
  const Vec2 from = space == Space::World ? target->Position() : target->LocalPosition();
  // Needs no check of target, because Update skips a tween whose target is gone before it reaches
  // apply.
  auto apply = [target, from, to, space](float t) {
    const Vec2 at = Vec2::Lerp(from, to, t);
    if (space == Space::World) {
      target->SetPosition(at);
    } else {
      target->SetLocalPosition(at);
    }
  };
  return RunnerOf(target).Start(target, std::move(apply), std::move(options));
}

TweenId MoveAxisTo(Ref<GameObject> target, Axis axis, float to, Space space, TweenOptions options) {
  if (!target) return {};
  const auto read = [space](const GameObject& object) {
    return space == Space::World ? object.Position() : object.LocalPosition();
  };
  const Vec2 start = read(*target);
  const float from = axis == Axis::X ? start.x : start.y;
  // Reads the position afresh on each call and replaces one coordinate, so something else can move
  // the other axis meanwhile.
  auto apply = [target, from, to, axis, space, read](float t) {
    Vec2 at = read(*target);
    (axis == Axis::X ? at.x : at.y) = from + (to - from) * t;
    if (space == Space::World) {
      target->SetPosition(at);
    } else {
      target->SetLocalPosition(at);
    }
  };
  return RunnerOf(target).Start(target, std::move(apply), std::move(options));
}

TweenId ScaleTo(Ref<GameObject> target, Vec2 to, TweenOptions options) {
  if (!target) return {};
  const Vec2 from = target->LocalScale();
  auto apply = [target, from, to](float t) { target->SetLocalScale(Vec2::Lerp(from, to, t)); };
  return RunnerOf(target).Start(target, std::move(apply), std::move(options));
}

TweenId ColorTo(Ref<Tinted> target, Color to, TweenOptions options) {
  if (!target) return {};
  const Color from = target->GetColor();
  auto apply = [target, from, to](float t) {
    // The runner watches only the owning object, so the component reference needs its own check.
    if (target) target->SetColor(Color::Lerp(from, to, t));
  };
  const Ref<GameObject> owner = target->Object().SelfRef();
  return RunnerOf(owner).Start(owner, std::move(apply), std::move(options));
}

// Goes through ColorTo, which writes the whole colour each step, so a tint set elsewhere during
// the fade is overwritten.
TweenId FadeTo(Ref<Tinted> target, float alpha, TweenOptions options) {
  if (!target) return {};
  Color to = target->GetColor();
  to.a = alpha;
  return ColorTo(std::move(target), to, std::move(options));
}

}  // namespace lanehold
