#pragma once

#include "platform/base/Color.h"
#include "platform/widgets/TweenComponent.h"

namespace lanehold {

class Tinted;

// Tweens the colour of the object's sprite or widget (its first tinted component) from `from`
// to `to`.
class TweenColor : public TweenComponent {
 public:
  Color from = Color::White();
  Color to = Color::White();

  static void DescribeFields(FieldList<TweenColor>& fields);

 protected:
  void Awake() override;
  void Apply(float t) override;

 private:
  Tinted* Target() const;
};

}  // namespace lanehold
