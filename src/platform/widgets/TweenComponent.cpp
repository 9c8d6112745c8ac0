/*
 * Runs a component's tween on the engine's runner and tracks it with two flags. Update begins a
 * run when none is playing or finished, the runner's callbacks feed Apply, and completion sets the
 * finished flag. Stop leaves that flag alone, so a run stopped midway begins again at the next
 * Update.
 */
#include "platform/widgets/TweenComponent.h"

#include "platform/scene/Engine.h"
#include "platform/scene/EnumField.h"

namespace lanehold {

namespace {

constexpr EnumNames<TweenStyle, 3> kStyleNames{
    {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop}, {"PingPong", TweenStyle::PingPong}}};

constexpr EnumNames<Ease, 6> kEaseNames{{{"Linear", Ease::Linear},
                                         {"QuadIn", Ease::QuadIn},
                                         {"QuadOut", Ease::QuadOut},
                                         {"QuadInOut", Ease::QuadInOut},
                                         {"QuintOut", Ease::QuintOut},
                                         {"BackOut", Ease::BackOut}}};

}  // namespace

void ParseField(std::string_view text, TweenStyle& value, const FieldContext&) {
  ParseEnumField(text, value, kStyleNames);
}

void ParseField(std::string_view text, Ease& value, const FieldContext&) {
  ParseEnumField(text, value, kEaseNames);
}

void TweenComponent::Play() {
  // Cancels the old run first, or two runs would both drive Apply.
  Stop();
  finished_ = false;
  // When inactive, the cleared flags are enough: Update begins the run later.
  if (IsActiveAndEnabled()) Begin();
}

void TweenComponent::Update() {
  if (!playing_ && !finished_) Begin();
}

void TweenComponent::OnDestroy() {
  Stop();
}

void TweenComponent::Begin() {
  playing_ = true;
  // Shows the start value at once, before the runner's first step.
  Apply(0);
  // The callback holds a ref and not `this`, since the component may be gone when the runner
  // calls.
  const Ref<TweenComponent> self = RefAs<TweenComponent>();
  auto apply = [self](float t) {
    TweenComponent* tween = self.Get();
    if (!tween) return;
    if (!tween->IsActiveAndEnabled()) {
      tween->Stop();  // switched off: hold where it is, start over when switched on
      return;
    }
    tween->Apply(t);
  };
  id_ = GetEngine().Tweens().Start(Object().SelfRef(), std::move(apply), Options());
}

TweenOptions TweenComponent::Options() {
  TweenOptions options;
  options.duration = duration;
  options.ease = ease;
  options.delay = delay;
  options.realTime = realTime;
  // Once makes no extra loop; -1 repeats without end, so only Once is expected to reach
  // onComplete.
  options.loops = style == TweenStyle::Once ? 0 : -1;
  options.loopType = style == TweenStyle::PingPong ? LoopType::PingPong : LoopType::Restart;
  const Ref<TweenComponent> self = RefAs<TweenComponent>();
  options.onComplete = [self] {
    if (TweenComponent* tween = self.Get()) {
      tween->playing_ = false;
      tween->finished_ = true;
    }
  };
  return options;
}

void TweenComponent::Stop() {
  // The id is cancelled only while a run is playing; otherwise it is unset or belongs to a run
  // that is over.
  if (playing_) GetEngine().Tweens().Cancel(id_);
  playing_ = false;
}

}  // namespace lanehold
