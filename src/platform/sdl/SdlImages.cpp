/*
 * Turns resource paths into textures through two caches. sources_ remembers what Load found for a
 * path, including failures, for as long as the object lives; textures_ holds rasters by path,
 * length and crop, and lets go of those left unused. NaturalSize and TextureFor both go through
 * Find, which loads a path on first use and so usually leaves a first texture ready. The textures
 * handed out still belong to the cache, so callers must not destroy them or keep them across
 * frames.
 */
#include "platform/sdl/SdlImages.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/data/ResourceStore.h"
#include "platform/sdl/ImageSize.h"
#include "platform/sdl/RasterSize.h"
#include "platform/sdl/SdlPixels.h"

namespace lanehold {

namespace {

// Ten seconds at 60 frames a second: long enough to survive a dialog closing and opening
// again, short enough to give a left scene's pictures back.
constexpr std::uint64_t kKeepFrames = 600;
// The largest natural size of an SVG: it is rasterised smaller (kLongestRaster), but its size
// still takes part in the arithmetic of layout and raster steps.
constexpr int kLargestVector = 1 << 16;

int LongerSide(Extent size) {
  return static_cast<int>(std::lround(std::max(size.width, size.height)));
}

std::string SizeText(Extent size) {
  return FormatFloat(size.width) + " × " + FormatFloat(size.height);
}

}  // namespace

SdlImages::SdlImages(SDL_Renderer& renderer, ResourceStore& resources)
    : renderer_(renderer), resources_(resources), textures_(kKeepFrames) {
  SDL_RendererInfo info{};
  // A renderer may report 0 for its texture size; the default limit then stays, as a limit of 0
  // would turn away any PNG that declares a size.
  if (SDL_GetRendererInfo(&renderer_, &info) == 0 && info.max_texture_width > 0) {
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  }
}

std::optional<Extent> SdlImages::NaturalSize(const std::string& path) {
  const Source* source = Find(path);
  if (!source) return std::nullopt;
  return source->natural;
}

SdlImages::ImageTexture SdlImages::TextureFor(const std::string& path, float scale, Crop crop) {
  const Source* source = Find(path);
  if (!source) return {};
  const int natural = LongerSide(source->natural);
  // For an SVG of natural length 100, scale 1 gives 100, its own size, and scale 1.5 needs 150 and
  // gets the 160 step. A PNG keeps its one length whatever the scale.
  const int length =
      source->isVector
          ? std::min(RasterLength(static_cast<float>(natural) * scale, natural), LongestRaster())
          : natural;
  TextureKey key{path, length, crop};
  if (const Raster* cached = textures_.Find(key)) return {cached->texture.get(), cached->part};
  Raster raster = LoadRaster(*source, length, crop);
  if (!raster.texture) {
    // Reject overwrites the entry that `source` points into, so `source` must not be used after
    // this call.
    Reject(path, std::string("cannot make a texture: ") + SDL_GetError());
    return {};
  }
  const Raster& kept = textures_.Insert(std::move(key), std::move(raster));
  return {kept.texture.get(), kept.part};
}

const SdlImages::Source* SdlImages::Find(const std::string& path) {
  auto found = sources_.find(path);
  // A failed Load is stored as an empty entry, so the search and its log message are not repeated.
  // Pointers into the map survive later insertions.
  if (found == sources_.end()) found = sources_.emplace(path, Load(path)).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<SdlImages::Source> SdlImages::Load(const std::string& path) {
  const auto file = resources_.FindImage(path);
  if (!file) {
    Log::Warning("image \"" + path + "\" not found (no .svg or .png in the resource folders)");
    return std::nullopt;
  }
  Source source{*file, file->extension() == ".svg", {}, {}};
  if (source.isVector) source.svg = ReadWholeFile(*file);
  const std::optional<Extent> declared =
      source.isVector ? DeclaredSvgSize(source.svg) : DeclaredPngSize(*file);
  const float declaredSide = declared ? std::max(declared->width, declared->height) : 0.0f;
  const int largest = source.isVector ? kLargestVector : maxTextureSize_;
  if (declaredSide > static_cast<float>(largest)) {
    Log::Error(file->string() + ": expected a picture of at most " + std::to_string(largest) +
               " pixels a side, found " + SizeText(*declared) + "; it is not drawn");
    return std::nullopt;
  }
  // The first raster, at the natural size, tells that size and is kept as a texture. An SVG
  // that declares a size too large to rasterise whole starts at the longest raster instead.
  const int longest = LongestRaster();
  const bool oversized = source.isVector && declaredSide > static_cast<float>(longest);
  // Rasterise picks the longer side from `natural`, so it must be set first here. With a longest
  // raster of 4096, an SVG of 8000 × 2000 is drawn at 4096 × 1024 but keeps 8000 × 2000 as its
  // natural size.
  if (oversized) source.natural = *declared;
  const Surface first = Rasterise(source, oversized ? longest : 0);
  if (!first || first->w <= 0 || first->h <= 0) {
    Log::Error(file->string() + ": cannot read the image: " +
               (first ? std::string("it has no size") : std::string(IMG_GetError())));
    return std::nullopt;
  }
  if (!oversized) source.natural = {static_cast<float>(first->w), static_cast<float>(first->h)};
  if (Raster raster = MakeRaster(*first, Crop::ToShownPart); raster.texture) {
    // The key matches the one TextureFor builds for a draw at natural size, which then finds this
    // raster.
    textures_.Insert({path, oversized ? longest : LongerSide(source.natural), Crop::ToShownPart},
                     std::move(raster));
  }
  return source;
}

Surface SdlImages::Rasterise(const Source& source, int longerSide) const {
  if (!source.isVector) return Surface(IMG_Load(source.file.c_str()));
  // The stream reads straight from source.svg without copying it, and IMG_LoadSizedSVG_RW does not
  // close it; the handle does.
  const RWops stream(SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size())));
  if (!stream) return nullptr;
  const bool wide = source.natural.width >= source.natural.height;
  // The rasteriser keeps the aspect ratio; giving only the longer side sets the scale.
  return Surface(IMG_LoadSizedSVG_RW(stream.get(), wide ? longerSide : 0, wide ? 0 : longerSide));
}

SdlImages::Raster SdlImages::LoadRaster(const Source& source, int longerSide, Crop crop) {
  const Surface surface = Rasterise(source, longerSide);
  if (!surface) return {};
  return MakeRaster(*surface, crop);
}

SdlImages::Raster SdlImages::MakeRaster(SDL_Surface& surface, Crop crop) {
  if (crop == Crop::Whole) return {MakeTexture(renderer_, surface), {}};
  const auto pixels = ToRgbaImage(surface);
  if (!pixels) return {};
  // If a 200 × 100 picture shows only the 100 × 60 pixels from (50, 20), the texture is 100 × 60
  // and its part runs from 0.25 to 0.75 across and 0.2 to 0.8 down.
  const PixelRect shown = ShownPart(*pixels);
  const auto width = static_cast<float>(pixels->width);
  const auto height = static_cast<float>(pixels->height);
  return {MakeTexture(renderer_, Cropped(*pixels, shown)),
          {static_cast<float>(shown.x) / width, static_cast<float>(shown.y) / height,
           static_cast<float>(shown.x + shown.width) / width,
           static_cast<float>(shown.y + shown.height) / height}};
}

void SdlImages::Reject(const std::string& path, const std::string& reason) {
  Log::Error("image \"" + path + "\": " + reason);
  sources_[path] = std::nullopt;
}

}  // namespace lanehold
