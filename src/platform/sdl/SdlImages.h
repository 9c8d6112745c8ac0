#pragma once

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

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
//
// A texture holds only the part of its picture that shows: a character's frames leave room for
// every pose and are mostly transparent, and blending those pixels is most of a battle's
// drawing.
class SdlImages {
 public:
  // A texture and the part of its picture that it holds, in the picture's texture coordinates.
  struct ImageTexture {
    SDL_Texture* texture = nullptr;
    UnitRect part;
  };
  // Whether a texture may leave out its picture's transparent rest: any draw but a radial fill,
  // whose fan reaches over the whole picture.
  enum class Crop { ToShownPart, Whole };

  SdlImages(SDL_Renderer& renderer, ResourceStore& resources);

  // The image's natural size (an SVG's own width and height, a PNG's pixels), or nothing
  // when it cannot be drawn.
  std::optional<Extent> NaturalSize(const std::string& path);
  // A texture of the image for drawing it `scale` times its natural size in output pixels; no
  // texture when it cannot be drawn.
  ImageTexture TextureFor(const std::string& path, float scale, Crop crop = Crop::ToShownPart);
  // Releases the textures no frame has drawn for a while.
  void EndFrame() { textures_.EndFrame(); }

 private:
  struct Source {
    std::filesystem::path file;
    bool isVector = false;
    std::string svg;  // the vector file's text, kept for rasterising at new sizes
    Extent natural;
  };
  // Path, raster length of the longer side, crop.
  using TextureKey = std::tuple<std::string, int, Crop>;
  struct Raster {
    Texture texture;
    UnitRect part;
  };

  const Source* Find(const std::string& path);
  std::optional<Source> Load(const std::string& path);
  Surface Rasterise(const Source& source, int longerSide) const;
  Raster LoadRaster(const Source& source, int longerSide, Crop crop);
  Raster MakeRaster(SDL_Surface& surface, Crop crop);
  void Reject(const std::string& path, const std::string& reason);
  // The longest side a vector image is rasterised at on this renderer.
  int LongestRaster() const { return std::min(kLongestRaster, maxTextureSize_); }

  SDL_Renderer& renderer_;
  ResourceStore& resources_;
  std::map<std::string, std::optional<Source>, std::less<>> sources_;
  FrameCache<TextureKey, Raster> textures_;
  int maxTextureSize_ = 4096;
};

}  // namespace lanehold
