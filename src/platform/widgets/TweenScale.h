#pragma once

#include "platform/base/Vec2.h"
#include "platform/widgets/TweenComponent.h"

namespace lanehold {

// Tweens the object's local scale from `from` to `to` (a pulse, a pop).
class TweenScale : public TweenComponent {
 public:
  Vec2 from{1, 1};
  Vec2 to{1, 1};

  static void DescribeFields(FieldList<TweenScale>& fields);

 protected:
  void Apply(float t) override;
};

}  // namespace lanehold
