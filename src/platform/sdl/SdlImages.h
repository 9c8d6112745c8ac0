#pragma once

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/FrameCache.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/RasterSize.h"
#include "platform/sdl/SdlHandles.h"

namespace lanehold {

class ResourceStore;

// The game's pictures as textures. A resource path names an SVG (rasterised at the size it is
// drawn, in steps, one texture per step, never longer than kLongestRaster) or a PNG (drawn from
// its own pixels). A path with no file, a file that cannot be read, or a PNG larger than the
// largest texture, is reported once and then draws nothing.
class SdlImages {
 public:
  SdlImages(SDL_Renderer& renderer, ResourceStore& resources);

  // The image's natural size (an SVG's own width and height, a PNG's pixels), or nothing
  // when it cannot be drawn.
  std::optional<Extent> NaturalSize(const std::string& path);
  // A texture of the image for drawing it `scale` times its natural size in output pixels;
  // nullptr when it cannot be drawn.
  SDL_Texture* TextureFor(const std::string& path, float scale);
  // Releases the textures no frame has drawn for a while.
  void EndFrame() { textures_.EndFrame(); }

 private:
  struct Source {
    std::filesystem::path file;
    bool isVector = false;
    std::string svg;  // the vector file's text, kept for rasterising at new sizes
    Extent natural;
  };
  using TextureKey = std::pair<std::string, int>;  // path, raster length of the longer side

  const Source* Find(const std::string& path);
  std::optional<Source> Load(const std::string& path);
  Surface Rasterise(const Source& source, int longerSide) const;
  Texture LoadTexture(const Source& source, int longerSide);
  void Reject(const std::string& path, const std::string& reason);
  // The longest side a vector image is rasterised at on this renderer.
  int LongestRaster() const { return std::min(kLongestRaster, maxTextureSize_); }

  SDL_Renderer& renderer_;
  ResourceStore& resources_;
  std::map<std::string, std::optional<Source>, std::less<>> sources_;
  FrameCache<TextureKey, Texture> textures_;
  int maxTextureSize_ = 4096;
};

}  // namespace lanehold
