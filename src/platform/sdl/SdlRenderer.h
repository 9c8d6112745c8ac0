#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/RenderList.h"
#include "platform/sdl/FontFiles.h"
#include "platform/sdl/ImageFile.h"

struct SDL_Renderer;

namespace lanehold {

class ResourceStore;
class SdlImages;
class SdlText;
class SdlWindow;

// Puts a frame's render list on the window's canvas: images (SVG rasterised at the size they
// are drawn, PNG), with colour, fills, nine-slice borders and clipping; labels; filled
// rectangles. Draws into the back buffer; the window presents it.
class SdlRenderer {
 public:
  SdlRenderer(SdlWindow& window, ResourceStore& resources, const FontFiles& fonts);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(const RenderList& list);

  // The canvas as drawn so far (read before the frame is presented), at its size in the
  // window; nothing, with `error` set, when the pixels cannot be read.
  std::optional<RgbaImage> ReadFrame(std::string* error = nullptr) const;
  // ReadFrame written as a PNG.
  bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr) const;

 private:
  void DrawCommand(const ImageDraw& image);
  void DrawCommand(const TextDraw& text);
  void DrawCommand(const RectDraw& rect);
  void Clear(Color color);
  // Sets the clip rectangle; false when it leaves nothing to draw.
  bool UseClip(const std::optional<ScreenRect>& clip);

  SdlWindow& window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlImages> images_;
  std::unique_ptr<SdlText> text_;
  float scale_ = 1;  // output pixels per design pixel in this frame
  std::optional<ScreenRect> clip_;
};

}  // namespace lanehold
