/*
 * Places a sprite's rectangle in the world through its object's transform and projects it through
 * a camera into one image command, corner by corner, so the drawn quad need not be axis-aligned.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::DescribeFields(FieldList<SpriteRenderer>& fields) {
  fields.Add("sprite", &SpriteRenderer::sprite)
      .Add("color", &SpriteRenderer::colorField_)
      .Add("sortingOrder", &SpriteRenderer::sortingOrder)
      .Add("flipX", &SpriteRenderer::flipX)
      .Add("size", &SpriteRenderer::size)
      .Add("pivot", &SpriteRenderer::pivot);
}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
  auto corners = PivotedCorners(size, pivot);
  for (auto& corner : corners) corner = Object().TransformPoint(corner);
  return corners;
}

Vec2 SpriteRenderer::WorldCenter() const {
  const auto corners = WorldCorners();
  // Corners 0 and 2 are opposite ends of a diagonal, so their midpoint is the middle of the
  // rectangle whatever the pivot.
  return (corners[0] + corners[2]) * 0.5f;
}

void SpriteRenderer::Draw(const Camera& camera, RenderList& list) const {
  // Checked before any corner is computed; a fully clear sprite would add a command that shows
  // nothing.
  if (sprite.empty() || GetColor().a <= 0) return;
  ImageDraw draw;
  draw.image = sprite;
  const auto world = WorldCorners();
  for (std::size_t i = 0; i < world.size(); ++i) draw.corners[i] = camera.WorldToScreen(world[i]);
  draw.color = GetColor();
  draw.flipX = flipX;
  list.commands.emplace_back(std::move(draw));
}

}  // namespace lanehold
