#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class TextureWidget;

// A bar showing `value` (0..1) through its foreground picture: as the picture's fill amount
// when the picture has a fill kind, otherwise as its width (a fraction of the width it had
// when the slider woke; give such a picture a left pivot so the bar shrinks to the left).
class Slider : public Component {
 public:
  float value = 1;
  Ref<TextureWidget> foreground;

  static void DescribeFields(FieldList<Slider>& fields);

  // Clamps to 0..1 and shows the value at once.
  void SetValue(float newValue);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Show();

  float fullWidth_ = 0;
};

}  // namespace lanehold
