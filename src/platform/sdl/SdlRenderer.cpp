/*
 * Draws a RenderList with SDL, command by command in list order, so later draws cover earlier
 * ones. Images and labels become a Mesh of textured triangles, while plain rectangles are filled
 * directly. Positions stay in design pixels throughout; scale_, read at the start of each frame,
 * serves to choose texture sizes and to convert label sizes back. clip_ mirrors the clip rectangle
 * set in SDL, so the two must change together. ReadFrame goes the other way, copying the canvas
 * out of the rendered output without its bars.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/SdlImages.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextLayout.h"

namespace lanehold {

namespace {

Uint8 ToByte(float channel) {
  // Rounded to the nearest value, so 0.5 becomes 128; channels outside 0..1 are clamped, as they
  // would not fit a byte.
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdlColor(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Triangles for SDL_RenderGeometry.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  void AddVertex(Vec2 position, SDL_Color color, Vec2 texture) {
    vertices.push_back({{position.x, position.y}, color, {texture.x, texture.y}});
  }

  void AddPiece(const std::array<Vec2, 4>& corners, const QuadPiece& piece, SDL_Color color) {
    const int first = static_cast<int>(vertices.size());
    const UnitRect& place = piece.place;
    const UnitRect& source = piece.source;
    AddVertex(PointInQuad(corners, {place.left, place.top}), color, {source.left, source.top});
    AddVertex(PointInQuad(corners, {place.right, place.top}), color, {source.right, source.top});
    AddVertex(PointInQuad(corners, {place.right, place.bottom}), color,
              {source.right, source.bottom});
    AddVertex(PointInQuad(corners, {place.left, place.bottom}), color,
              {source.left, source.bottom});
    // Two triangles share the diagonal from top left to bottom right. Indices count from the
    // piece's first vertex, so the second piece of a mesh adds 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  void AddFan(const std::array<Vec2, 4>& corners, const std::vector<Vec2>& fan, bool mirrored,
              SDL_Color color) {
    const int centre = static_cast<int>(vertices.size());
    for (const Vec2 point : fan) {
      // A fan point serves as its own texture coordinate, which holds only if the texture has the
      // whole picture. Mirroring flips the picture and not the fan's shape: a point at x 0.25
      // stays there but shows the image at 0.75.
      AddVertex(PointInQuad(corners, point), color, {mirrored ? 1 - point.x : point.x, point.y});
    }
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4. An empty fan gives none.
    for (int edge = 1; edge + 1 < static_cast<int>(fan.size()); ++edge) {
      indices.insert(indices.end(), {centre, centre + edge, centre + edge + 1});
    }
  }

  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
  }
};

std::array<Vec2, 4> RectCorners(Vec2 topLeft, float width, float height) {
  return {topLeft, topLeft + Vec2{width, 0}, topLeft + Vec2{width, height},
          topLeft + Vec2{0, height}};
}

// The canvas with a pixel to spare on each side; what lies beyond it is not sent to SDL.
constexpr ScreenRect kDrawnArea{-1, -1, Camera::kScreenWidth + 2, Camera::kScreenHeight + 2};

std::vector<QuadPiece> PiecesOf(const ImageDraw& image, Extent natural) {
  std::vector<QuadPiece> pieces =
      image.slices.IsEmpty() ? WholeImage()
                             : NineSlicePieces(QuadExtent(image.corners), natural, image.slices);
  // Mirrored before the fill is cut, so the fill uncovers the same side of the quad whether or not
  // the image is flipped.
  if (image.flipX) pieces = Mirror(std::move(pieces));
  if (image.fill.kind == FillKind::Horizontal || image.fill.kind == FillKind::Vertical) {
    pieces = CutPieces(pieces, LinearFillArea(image.fill));
  }
  return CutPieces(pieces, VisiblePart(image.corners, kDrawnArea));
}

// The scale, against its natural size, at which an image appears on the output.
float DrawnScale(const ImageDraw& image, Extent natural, float outputScale) {
  // A nine-slice image keeps its borders at the natural size however large it is drawn.
  if (!image.slices.IsEmpty()) return outputScale;
  const Extent drawn = QuadExtent(image.corners);
  // The larger ratio wins, so neither direction is rasterised too small: a 100 × 50 image drawn
  // 200 × 50 at output scale 1.5 gets max(2, 1) × 1.5 = 3.
  return outputScale * std::max(drawn.width / natural.width, drawn.height / natural.height);
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, ResourceStore& resources, const FontFiles& fonts)
    : window_(window),
      renderer_(window.Renderer()),
      images_(std::make_unique<SdlImages>(*renderer_, resources)),
      text_(std::make_unique<SdlText>(*renderer_, fonts)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Draw(const RenderList& list) {
  scale_ = window_.CanvasPlacement().scale;
  Clear(list.clearColor);
  for (const auto& command : list.commands) {
    std::visit([this](const auto& draw) { DrawCommand(draw); }, command);
  }
  images_->EndFrame();
  text_->EndFrame();
}

void SdlRenderer::Clear(Color color) {
  // Reset here and in SDL together; otherwise the last clip of the previous frame would still
  // limit the canvas fill below.
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The bars beside the canvas stay black whatever the scene's colour.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Color canvas = ToSdlColor(color);
  // Without blending the fill replaces the black under it, even when the clear colour is partly
  // transparent.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, canvas.r, canvas.g, canvas.b, canvas.a);
  const SDL_FRect whole{0, 0, Camera::kScreenWidth, Camera::kScreenHeight};
  SDL_RenderFillRectF(renderer_, &whole);
}

bool SdlRenderer::UseClip(const std::optional<ScreenRect>& clip) {
  SDL_Rect pixels{};
  if (clip) {
    // The edges are rounded, not the width, so clips that touch still meet: x 10.4 with width 10.4
    // runs from 10 to 21, and a neighbour starting at 20.8 also begins at 21.
    const int left = static_cast<int>(std::lround(clip->x));
    const int top = static_cast<int>(std::lround(clip->y));
    pixels = {left, top, static_cast<int>(std::lround(clip->x + clip->width)) - left,
              static_cast<int>(std::lround(clip->y + clip->height)) - top};
    // False tells the caller to draw nothing; the clip set earlier stays in force for SDL and in
    // clip_.
    if (pixels.w <= 0 || pixels.h <= 0) return false;
  }
  if (clip == clip_) return true;
  clip_ = clip;
  // With a logical size set, SDL takes the clip rectangle in canvas coordinates.
  SDL_RenderSetClipRect(renderer_, clip ? &pixels : nullptr);
  return true;
}

void SdlRenderer::DrawCommand(const ImageDraw& image) {
  if (image.color.a <= 0 || !UseClip(image.clip)) return;
  const auto natural = images_->NaturalSize(image.image);
  if (!natural) return;
  const bool radial = image.fill.kind == FillKind::Radial360;
  const auto picture =
      images_->TextureFor(image.image, DrawnScale(image, *natural, scale_),
                          radial ? SdlImages::Crop::Whole : SdlImages::Crop::ToShownPart);
  if (!picture.texture) return;
  const SDL_Color color = ToSdlColor(image.color);
  Mesh mesh;
  if (radial) {
    mesh.AddFan(image.corners, RadialFillFan(image.fill.amount, image.fill.invert), image.flipX,
                color);
  } else {
    // PiecesOf gives sources in the whole picture's coordinates; CropToPart converts them to those
    // of the texture, which may hold only a part.
    for (const QuadPiece& piece : CropToPart(PiecesOf(image, *natural), picture.part)) {
      mesh.AddPiece(image.corners, piece, color);
    }
  }
  mesh.Draw(renderer_, picture.texture);
}

void SdlRenderer::DrawCommand(const TextDraw& text) {
  if (text.color.a <= 0 || !UseClip(text.clip)) return;
  const LabelTexture* label = text_->LabelFor(text, scale_);
  if (!label) return;
  const float outline = static_cast<float>(label->outline) / scale_;
  const float width = static_cast<float>(label->width) / scale_;
  const float height = static_cast<float>(label->height) / scale_;
  // The text is aligned without its outline, then the quad is moved back to make room for it. At
  // scale 2, a 204 × 44 label with outline 2 is 102 × 22 design pixels: PlaceBlock gets 100 × 20,
  // and the quad starts 1 pixel further left and up.
  const Vec2 block = PlaceBlock(text.box, text.align, width - 2 * outline, height - 2 * outline);
  const auto corners = RectCorners(block - Vec2{outline, outline}, width, height);
  const UnitRect shown = VisiblePart(corners, kDrawnArea);
  if (shown.IsEmpty()) return;
  Mesh mesh;
  // White leaves the label's own colours as they are, so only the alpha changes it. The label
  // fills its quad, so place and source are the same rectangle.
  mesh.AddPiece(corners, {shown, shown}, {255, 255, 255, ToByte(text.color.a)});
  mesh.Draw(renderer_, label->texture.get());
}

void SdlRenderer::DrawCommand(const RectDraw& rect) {
  if (rect.color.a <= 0 || !UseClip(rect.clip)) return;
  const SDL_Color color = ToSdlColor(rect.color);
  // Clear leaves blending off for fills, so it is turned on again here.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Cut by hand to the drawn area, so a rectangle reaching far off the screen does not pass huge
  // coordinates to SDL.
  const float left = std::max(rect.rect.x, kDrawnArea.x);
  const float top = std::max(rect.rect.y, kDrawnArea.y);
  const float right = std::min(rect.rect.x + rect.rect.width, kDrawnArea.x + kDrawnArea.width);
  const float bottom = std::min(rect.rect.y + rect.rect.height, kDrawnArea.y + kDrawnArea.height);
  if (right <= left || bottom <= top) return;
  const SDL_FRect area{left, top, right - left, bottom - top};
  SDL_RenderFillRectF(renderer_, &area);
}

std::optional<RgbaImage> SdlRenderer::ReadFrame(std::string* error) const {
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  // SDL reads the canvas's part of the rectangle asked for, into the matching place.
  std::vector<std::uint8_t> output(static_cast<std::size_t>(outputWidth) *
                                   static_cast<std::size_t>(outputHeight) * 4);
  const SDL_Rect whole{0, 0, outputWidth, outputHeight};
  // If the output size could not be read it stays 0 × 0, the buffer is empty, and the call ends
  // here with an error.
  if (output.empty() || SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_RGBA32,
                                             output.data(), outputWidth * 4) != 0) {
    if (error) *error = std::string("cannot read the frame's pixels: ") + SDL_GetError();
    return std::nullopt;
  }
  const Letterbox canvas = Letterbox::Fit(outputWidth, outputHeight);
  RgbaImage frame = RgbaImage::Blank(canvas.width, canvas.height);
  const auto rowBytes = static_cast<std::size_t>(canvas.width) * 4;
  for (int row = 0; row < canvas.height; ++row) {
    // The byte offset of the canvas row's first pixel, past the bars: with an output 1000 wide and
    // the canvas at (100, 0), row 2 starts at (2 × 1000 + 100) × 4 = 8400.
    const std::size_t from =
        (static_cast<std::size_t>(canvas.y + row) * static_cast<std::size_t>(outputWidth) +
         static_cast<std::size_t>(canvas.x)) *
        4;
    std::memcpy(frame.bytes.data() + static_cast<std::size_t>(row) * rowBytes, output.data() + from,
                rowBytes);
  }
  // The screen is opaque, whatever alpha the back buffer kept.
  for (std::size_t alpha = 3; alpha < frame.bytes.size(); alpha += 4) frame.bytes[alpha] = 255;
  return frame;
}

bool SdlRenderer::Screenshot(const std::filesystem::path& file, std::string* error) const {
  const auto frame = ReadFrame(error);
  // When ReadFrame fails it has already filled in `error`, and no file is written.
  return frame && WriteImageFile(*frame, file, error);
}

}  // namespace lanehold
