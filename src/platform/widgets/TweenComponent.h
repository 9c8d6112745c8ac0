#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Easing.h"
#include "platform/time/Tween.h"

namespace lanehold {

// Once plays from → to a single time; Loop restarts from `from` for ever; PingPong goes there
// and back for ever.
enum class TweenStyle { Once, Loop, PingPong };

void ParseField(std::string_view text, TweenStyle& value, const FieldContext&);
void ParseField(std::string_view text, Ease& value, const FieldContext&);

// Base of the tweens that live on an object as components (TweenColor, TweenScale): set up in
// a template, they run on the engine's TweenRunner while the component is enabled and its
// object active. Switching one off stops it where it is; switching it on again starts it
// from the beginning (a finished Once tween stays finished until Play).
class TweenComponent : public Component {
 public:
  float duration = 1;
  float delay = 0;
  TweenStyle style = TweenStyle::Once;
  Ease ease = Ease::Linear;
  bool realTime = false;  // runs while the time scale is 0

  // Lists the tween fields for a derived type's DescribeFields.
  template <class Self>
  static void DescribeTweenFields(FieldList<Self>& fields);

  // Starts again from the beginning (now when active and enabled, else when it next is).
  void Play();
  bool IsPlaying() const { return playing_; }

 protected:
  void Update() override;
  void OnDestroy() override;
  // Shows eased progress `t`: 0 is `from`, 1 is `to`.
  virtual void Apply(float t) = 0;

 private:
  void Begin();
  void Stop();
  TweenOptions Options();

  TweenId id_;
  bool playing_ = false;
  bool finished_ = false;
};

template <class Self>
void TweenComponent::DescribeTweenFields(FieldList<Self>& fields) {
  fields.Add("duration", &TweenComponent::duration)
      .Add("delay", &TweenComponent::delay)
      .Add("style", &TweenComponent::style)
      .Add("ease", &TweenComponent::ease)
      .Add("realTime", &TweenComponent::realTime);
}

}  // namespace lanehold
