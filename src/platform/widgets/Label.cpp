/*
 * Turns a label into one text command on the render list. Draw takes the box, colour and clip from
 * the widget's placement, converts its sizes to pixels, and adds nothing when the text is empty or
 * there is no placement.
 */
#include "platform/widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Camera.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Label);

void Label::DescribeFields(FieldList<Label>& fields) {
  DescribeWidgetFields(fields);
  fields.Add("text", &Label::text)
      .Add("fontSize", &Label::fontSize)
      .Add("bold", &Label::bold)
      .Add("wrap", &Label::wrap)
      .Add("align", &Label::align)
      .Add("outlineColor", &Label::outlineColor)
      .Add("outlineWidth", &Label::outlineWidth);
}

void Label::Draw(const Camera& camera, RenderList& list) const {
  if (text.empty()) return;
  const auto placement = PlaceOn(camera);
  if (!placement) return;
  // Sizes are in local units; a scaled label (a pulse, a zoomed camera) draws larger text.
  const float scale = ScreenScale(camera);
  const auto pixels = [scale](int size) { return static_cast<int>(std::lround(size * scale)); };
  TextDraw draw;
  draw.text = text;
  draw.box = BoundingRect(placement->corners);
  // Rounds to whole pixels but never below 1: size 28 at scale 0.5 becomes 14.
  draw.fontSize = std::max(1, pixels(fontSize));
  draw.bold = bold;
  draw.wrap = wrap;
  draw.align = align;
  draw.color = placement->color;
  draw.outlineColor = outlineColor;
  draw.outlineColor.a *= placement->color.a;  // the outline fades with the text
  // A thin outline survives shrinking, as width 1 at scale 0.3 would round to 0; a width of 0
  // still means no outline.
  draw.outlineWidth = outlineWidth > 0 ? std::max(1, pixels(outlineWidth)) : 0;
  draw.clip = placement->clip;
  list.commands.emplace_back(std::move(draw));
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace lanehold
