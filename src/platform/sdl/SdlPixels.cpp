/*
 * Copies surfaces into tightly packed RGBA images and makes textures from either. Both MakeTexture
 * overloads finish in PrepareForDrawing, which takes ownership of the raw texture and sets its
 * blending and filtering; a null texture passes through as a null handle.
 */
#include "platform/sdl/SdlPixels.h"

#include <cstring>

namespace lanehold {

namespace {

Texture PrepareForDrawing(SDL_Texture* texture) {
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return Texture(texture);
}

}  // namespace

std::optional<RgbaImage> ToRgbaImage(SDL_Surface& surface) {
  const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  RgbaImage image = RgbaImage::Blank(rgba->w, rgba->h);
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int row = 0; row < image.height; ++row) {
    // Copied row by row because SDL may pad the rows of a surface: its pitch can exceed width × 4,
    // while the image has no gaps.
    std::memcpy(image.bytes.data() + static_cast<std::size_t>(row) * rowBytes,
                source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rowBytes);
  }
  return image;
}

Texture MakeTexture(SDL_Renderer& renderer, SDL_Surface& surface) {
  return PrepareForDrawing(SDL_CreateTextureFromSurface(&renderer, &surface));
}

Texture MakeTexture(SDL_Renderer& renderer, const RgbaImage& image) {
  Texture texture = PrepareForDrawing(SDL_CreateTexture(
      &renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (texture &&
      SDL_UpdateTexture(texture.get(), nullptr, image.bytes.data(), image.width * 4) != 0) {
    // The handle destroys the half-made texture on this return.
    return nullptr;
  }
  return texture;
}

}  // namespace lanehold
