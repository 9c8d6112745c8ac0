/*
 * Moves pictures between files and straight-alpha RGBA memory through SDL_image, and finds, cuts
 * out and composites parts of them there. Pixel access goes through one offset calculation that
 * checks no bounds, so callers must clip or pass a part inside the image first. File failures come
 * back as an empty or false result, with the message written to an optional string.
 */
#include "platform/sdl/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlPixels.h"

namespace lanehold {

namespace {

// Widening to size_t before multiplying keeps large images from overflowing int. In an image 10
// wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::size_t OffsetOf(const RgbaImage& image, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
          static_cast<std::size_t>(x)) *
         4;
}

// Colours are weighted by their alpha, then divided by the combined alpha to make them straight
// again. Red at alpha 128 over opaque blue gives about {128, 0, 127, 255}.
RgbaImage::Pixel Over(RgbaImage::Pixel top, RgbaImage::Pixel below) {
  const float topAlpha = static_cast<float>(top[3]) / 255;
  const float belowAlpha = static_cast<float>(below[3]) / 255;
  const float alpha = topAlpha + belowAlpha * (1 - topAlpha);
  // Two fully transparent pixels would otherwise divide by zero below.
  if (alpha <= 0) return {0, 0, 0, 0};
  RgbaImage::Pixel result{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    const float value = (static_cast<float>(top[channel]) * topAlpha +
                         static_cast<float>(below[channel]) * belowAlpha * (1 - topAlpha)) /
                        alpha;
    // The cast truncates, so adding a half first rounds to the nearest value.
    result[channel] = static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
  }
  result[3] = static_cast<std::uint8_t>(std::clamp(alpha * 255 + 0.5f, 0.0f, 255.0f));
  return result;
}

void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

}  // namespace

// Negative sizes become 0, which keeps the byte count in step with the stored width and height.
// The zero fill makes every pixel transparent.
RgbaImage RgbaImage::Blank(int width, int height) {
  RgbaImage image;
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.bytes.assign(
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
  return image;
}

RgbaImage::Pixel RgbaImage::At(int x, int y) const {
  const std::size_t at = OffsetOf(*this, x, y);
  return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
}

void RgbaImage::Set(int x, int y, Pixel pixel) {
  std::copy(pixel.begin(), pixel.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(OffsetOf(*this, x, y)));
}

PixelRect ShownPart(const RgbaImage& image) {
  int left = image.width;
  int top = image.height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.bytes[OffsetOf(image, x, y) + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // `right` is still -1 when no pixel had any alpha. The minimums give an empty rectangle for an
  // image without pixels.
  if (right < 0) return {0, 0, std::min(image.width, 1), std::min(image.height, 1)};
  // Visible columns 3 to 5 of 10 widen to 2 to 6, a width of 5; at the image's border there is no
  // extra column to take.
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  right = std::min(right + 1, image.width - 1);
  bottom = std::min(bottom + 1, image.height - 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

RgbaImage Cropped(const RgbaImage& image, const PixelRect& part) {
  RgbaImage cropped = RgbaImage::Blank(part.width, part.height);
  const auto rowBytes = static_cast<std::ptrdiff_t>(part.width) * 4;
  for (int row = 0; row < part.height; ++row) {
    const auto from =
        image.bytes.begin() + static_cast<std::ptrdiff_t>(OffsetOf(image, part.x, part.y + row));
    std::copy(from, from + rowBytes,
              cropped.bytes.begin() + static_cast<std::ptrdiff_t>(row) * rowBytes);
  }
  return cropped;
}

// The ranges are in the image's own coordinates. With x = -3, an image 10 wide and a target 5
// wide, columns 3 to 7 land on 0 to 4. An image wholly outside leaves a range empty, so nothing is
// drawn.
void DrawOver(RgbaImage& target, const RgbaImage& image, int x, int y) {
  const int fromX = std::max(0, -x);
  const int fromY = std::max(0, -y);
  const int toX = std::min(image.width, target.width - x);
  const int toY = std::min(image.height, target.height - y);
  for (int row = fromY; row < toY; ++row) {
    for (int column = fromX; column < toX; ++column) {
      const RgbaImage::Pixel top = image.At(column, row);
      if (top[3] == 0) continue;
      target.Set(x + column, y + row, Over(top, target.At(x + column, y + row)));
    }
  }
}

std::optional<RgbaImage> ReadImageFile(const std::filesystem::path& file, std::string* error) {
  const Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) {
    SetError(error, file.string() + ": cannot read the image: " + IMG_GetError());
    return std::nullopt;
  }
  auto image = ToRgbaImage(*loaded);
  // An empty conversion result is passed on as it is, after the message is set.
  if (!image) SetError(error, file.string() + ": cannot convert the image: " + SDL_GetError());
  return image;
}

bool WriteImageFile(const RgbaImage& image, const std::filesystem::path& file, std::string* error) {
  // SDL only reads the pixels here; the surface does not own them.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.bytes.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32));
  if (!view) {
    SetError(error, file.string() + ": cannot prepare the image: " + SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(view.get(), file.c_str()) != 0) {
    SetError(error, file.string() + ": cannot write the PNG: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace lanehold
