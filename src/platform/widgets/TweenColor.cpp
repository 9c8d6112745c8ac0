/*
 * Blends between two colours as the base tween reports progress, and hands the result to the
 * tinted component on the same object.
 */
#include "platform/widgets/TweenColor.h"

#include "platform/base/Log.h"
#include "platform/render/Tinted.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TweenColor);

void TweenColor::DescribeFields(FieldList<TweenColor>& fields) {
  DescribeTweenFields(fields);
  fields.Add("from", &TweenColor::from).Add("to", &TweenColor::to);
}

void TweenColor::Awake() {
  // Only reports the lack; Apply looks the target up again on each call and does nothing while
  // there is none.
  if (!Target()) {
    Log::Error("colour tween on \"" + Object().Name() +
               "\": expected a sprite or widget on the same object; it colours nothing");
  }
}

void TweenColor::Apply(float t) {
  if (Tinted* target = Target()) target->SetColor(Color::Lerp(from, to, t));
}

Tinted* TweenColor::Target() const {
  return Object().GetComponent<Tinted>();
}

}  // namespace lanehold
