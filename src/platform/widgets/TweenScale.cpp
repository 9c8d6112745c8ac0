/*
 * Sets the object's local scale to the blend of two scales at the progress that the base tween
 * reports.
 */
#include "platform/widgets/TweenScale.h"

#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TweenScale);

void TweenScale::DescribeFields(FieldList<TweenScale>& fields) {
  DescribeTweenFields(fields);
  fields.Add("from", &TweenScale::from).Add("to", &TweenScale::to);
}

void TweenScale::Apply(float t) {
  Object().SetLocalScale(Vec2::Lerp(from, to, t));
}

}  // namespace lanehold
