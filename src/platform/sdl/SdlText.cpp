#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/sdl/SdlPixels.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/WindowError.h"

namespace lanehold {

namespace {

// A label not drawn for two seconds is dropped; counters that change every frame leave at
// most this many behind.
constexpr std::uint64_t kKeepFrames = 120;

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::uint32_t PackRgba(Color color, bool withAlpha) {
  return static_cast<std::uint32_t>(ToByte(color.r)) << 24 |
         static_cast<std::uint32_t>(ToByte(color.g)) << 16 |
         static_cast<std::uint32_t>(ToByte(color.b)) << 8 | (withAlpha ? ToByte(color.a) : 0xffu);
}

SDL_Color UnpackRgba(std::uint32_t packed) {
  return {static_cast<Uint8>(packed >> 24), static_cast<Uint8>(packed >> 16),
          static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed)};
}

int ToPixels(float designPixels, float scale) {
  return static_cast<int>(std::lround(designPixels * scale));
}

int TextWidth(TTF_Font& font, const std::string& text) {
  int width = 0;
  if (text.empty() || TTF_SizeUTF8(&font, text.c_str(), &width, nullptr) != 0) return 0;
  return width;
}

}  // namespace

SdlText::TtfLibrary::TtfLibrary() {
  if (TTF_Init() != 0) throw WindowError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

SdlText::TtfLibrary::~TtfLibrary() {
  TTF_Quit();
}

SdlText::SdlText(SDL_Renderer& renderer, FontFiles fonts)
    : renderer_(renderer), files_(std::move(fonts)), labels_(kKeepFrames) {}

SdlText::~SdlText() {
  // Fonts and textures go before SDL_ttf stops.
  labels_.Clear();
  fonts_.clear();
}

const LabelTexture* SdlText::LabelFor(const TextDraw& text, float scale) {
  if (text.text.empty()) return nullptr;
  LabelKey key{
      text.text,
      {text.bold, std::max(1, ToPixels(static_cast<float>(text.fontSize), scale)),
       text.outlineWidth > 0 ? std::max(1, ToPixels(static_cast<float>(text.outlineWidth), scale))
                             : 0},
      PackRgba(text.color, false),
      text.outlineWidth > 0 ? PackRgba(text.outlineColor, true) : 0,
      text.wrap ? std::max(1, ToPixels(text.box.width, scale)) : 0,
      text.align};
  if (const LabelTexture* cached = labels_.Find(key)) return cached;
  auto rendered = Render(key);
  if (!rendered) return nullptr;
  return &labels_.Insert(std::move(key), std::move(*rendered));
}

TTF_Font* SdlText::FontFor(const FontKey& key) {
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
  const std::filesystem::path& file = key.bold ? files_.bold : files_.regular;
  if (unreadableFonts_.contains(file)) return nullptr;
  Font font(TTF_OpenFont(file.c_str(), key.size));
  if (!font) {
    Log::Error("font \"" + file.string() + "\": cannot open it: " + TTF_GetError());
    unreadableFonts_.insert(file);
    return nullptr;
  }
  TTF_SetFontOutline(font.get(), key.outline);
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

std::optional<RgbaImage> SdlText::RenderLine(TTF_Font& font, const std::string& line,
                                             std::uint32_t color) {
  const Surface surface(TTF_RenderUTF8_Blended(&font, line.c_str(), UnpackRgba(color)));
  if (!surface) return std::nullopt;
  return ToRgbaImage(*surface);
}

std::optional<LabelTexture> SdlText::Render(const LabelKey& key) {
  TTF_Font* font = FontFor({key.font.bold, key.font.size, 0});
  TTF_Font* outlineFont = key.font.outline > 0 ? FontFor(key.font) : nullptr;
  if (!font || (key.font.outline > 0 && !outlineFont)) return std::nullopt;
  const auto measure = [font](std::string_view run) {
    return static_cast<float>(TextWidth(*font, std::string(run)));
  };
  const std::vector<std::string> lines =
      BreakLines(key.text, static_cast<float>(key.wrapWidth), measure);
  std::vector<int> widths;
  for (const std::string& line : lines) widths.push_back(TextWidth(*font, line));
  const int blockWidth = *std::max_element(widths.begin(), widths.end());
  if (blockWidth <= 0) return std::nullopt;
  const int lineSkip = TTF_FontLineSkip(font);
  const int blockHeight = static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font);
  const int outline = key.font.outline;
  RgbaImage image = RgbaImage::Blank(blockWidth + 2 * outline, blockHeight + 2 * outline);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (widths[index] <= 0) continue;
    const int x =
        outline +
        static_cast<int>(std::lround(AlignedLeft(key.align, 0, static_cast<float>(blockWidth),
                                                 static_cast<float>(widths[index]))));
    const int y = outline + static_cast<int>(index) * lineSkip;
    // The outlined glyphs are larger by the outline on every side.
    if (outlineFont) {
      if (auto under = RenderLine(*outlineFont, lines[index], key.outlineColor)) {
        DrawOver(image, *under, x - outline, y - outline);
      }
    }
    if (auto letters = RenderLine(*font, lines[index], key.color)) DrawOver(image, *letters, x, y);
  }
  Texture texture = MakeTexture(renderer_, image);
  if (!texture) return std::nullopt;
  return LabelTexture{std::move(texture), image.width, image.height, outline};
}

}  // namespace lanehold
