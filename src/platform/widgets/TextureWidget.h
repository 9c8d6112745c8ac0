#pragma once

#include <string>

#include "platform/widgets/Widget.h"

namespace lanehold {

// An image (resource path without extension, e.g. "Textures/UI/Icons/sound") stretched over
// the widget's rectangle, with an optional fill (cooldowns, bars) and nine-slice border.
// Without an image it draws a plain rectangle of its colour (dimming layers); a clear one
// draws nothing and can still block touches.
class TextureWidget : public Widget {
 public:
  std::string texture;
  FillKind fillKind = FillKind::None;
  float fillAmount = 1;  // shown clamped to 0..1
  bool fillInvert = false;
  SliceBorder border;
  bool flipX = false;

  static void DescribeFields(FieldList<TextureWidget>& fields);
  void Draw(const Camera& camera, RenderList& list) const override;

  // Sets the fill amount, clamped to 0..1.
  void SetFillAmount(float amount);
};

}  // namespace lanehold
