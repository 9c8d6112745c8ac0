#pragma once

#include <string>

#include "platform/widgets/Widget.h"

namespace lanehold {

// A line or block of text (DejaVu Sans, regular or bold), laid out in the widget's rectangle.
class Label : public Widget {
 public:
  std::string text;
  int fontSize = 28;
  bool bold = false;
  bool wrap = false;
  TextAlign align = TextAlign::Center;
  Color outlineColor = Color::Black();
  int outlineWidth = 0;

  static void DescribeFields(FieldList<Label>& fields);
  void Draw(const Camera& camera, RenderList& list) const override;
};

// Sets the text of a label that may be missing from its template.
void SetText(const Ref<Label>& label, std::string text);

}  // namespace lanehold
