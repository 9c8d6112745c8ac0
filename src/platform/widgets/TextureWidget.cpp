/*
 * Turns the placement worked out by the base widget into one draw command, a plain rectangle or an
 * image, and adds it to the render list.
 */
#include "platform/widgets/TextureWidget.h"

#include <algorithm>

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TextureWidget);

void TextureWidget::DescribeFields(FieldList<TextureWidget>& fields) {
  DescribeWidgetFields(fields);
  fields.Add("texture", &TextureWidget::texture)
      .Add("fillKind", &TextureWidget::fillKind)
      .Add("fillAmount", &TextureWidget::fillAmount)
      .Add("fillInvert", &TextureWidget::fillInvert)
      .Add("border", &TextureWidget::border)
      .Add("flipX", &TextureWidget::flipX);
}

void TextureWidget::SetFillAmount(float amount) {
  fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void TextureWidget::Draw(const Camera& camera, RenderList& list) const {
  // Gives nothing when the widget is clear or wholly clipped, so neither kind of command is added.
  const auto placement = PlaceOn(camera);
  if (!placement) return;
  if (texture.empty()) {
    // Uses the upright bounding box, so a rotated plain rectangle is not drawn rotated, and fill
    // and border do not apply.
    list.commands.emplace_back(
        RectDraw{BoundingRect(placement->corners), placement->color, placement->clip});
    return;
  }
  // Clamped again because the field is public and can be written without SetFillAmount.
  const Fill fill{fillKind, std::clamp(fillAmount, 0.0f, 1.0f), fillInvert};
  if (fill.kind != FillKind::None && fill.amount <= 0) return;
  ImageDraw draw;
  draw.image = texture;
  draw.corners = placement->corners;
  draw.color = placement->color;
  draw.fill = fill;
  draw.slices = border;
  draw.flipX = flipX;
  draw.clip = placement->clip;
  list.commands.emplace_back(std::move(draw));
}

}  // namespace lanehold
