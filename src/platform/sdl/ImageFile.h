#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lanehold {

// Pixels in memory: rows top to bottom, four bytes a pixel in the order red, green, blue,
// alpha (straight, not premultiplied).
struct RgbaImage {
  using Pixel = std::array<std::uint8_t, 4>;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  static RgbaImage Blank(int width, int height);

  Pixel At(int x, int y) const;
  void Set(int x, int y, Pixel pixel);
};

// A rectangle of an image's pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The part of the image that shows: the smallest rectangle around every pixel that is not fully
// transparent, with a pixel of the transparent rest around it where the image has one, so that
// smooth scaling fades its edge as it would over the whole image. The top-left pixel when
// nothing shows.
PixelRect ShownPart(const RgbaImage& image);
// The pixels of a part of the image (one inside it).
RgbaImage Cropped(const RgbaImage& image, const PixelRect& part);

// Composites `image` over `target` with its top-left corner at (x, y), straight alpha; the
// parts outside the target are dropped.
void DrawOver(RgbaImage& target, const RgbaImage& image, int x, int y);

// A PNG (or any format SDL_image reads) as RGBA; nothing, with `error` set, when the file is
// missing or unreadable.
std::optional<RgbaImage> ReadImageFile(const std::filesystem::path& file,
                                       std::string* error = nullptr);
// Writes a PNG; false, with `error` set, when the file cannot be written.
bool WriteImageFile(const RgbaImage& image, const std::filesystem::path& file,
                    std::string* error = nullptr);

}  // namespace lanehold
