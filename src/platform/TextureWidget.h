#pragma once

#include <string>

#include "platform/Widget.h"

namespace lanehold {

// An image (resource path without extension, e.g. "Textures/UI/Icons/sound") stretched over
// the widget's rectangle, with an optional fill (cooldowns, bars) and nine-slice border.
class TextureWidget : public Widget {
 public:
  std::string texture;
  FillKind fillKind = FillKind::None;
  float fillAmount = 1;
  bool fillInvert = false;
  SliceBorder border;
  bool flipX = false;

  static void DescribeFields(FieldList<TextureWidget>& fields);
  void Draw(const Camera& camera, RenderList& list) const override;
};

}  // namespace lanehold
