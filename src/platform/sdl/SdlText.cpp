/*
 * Turns a label request into a texture and keeps it for reuse. LabelFor reduces the request to a
 * key of pixel sizes and packed colours and looks it up; on a miss Render checks the letter size,
 * gets the fonts, breaks the lines, checks the texture size and composes the image in memory
 * before uploading it. A failure is cached as an entry without a texture. Fonts belong to SDL_ttf
 * and textures to the renderer, so each must be released while its owner still runs.
 */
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
// Labels past these sizes are refused, not drawn: their letters or their texture would take
// gigabytes. The game's largest label is a few hundred pixels.
constexpr int kLargestLetters = 1024;  // font size and outline, in output pixels
constexpr int kLongestLabel = 4096;    // either side of the texture

// The label as a report names it: its start, and its length when that is cut.
std::string Quoted(const std::string& text) {
  constexpr std::size_t kShown = 24;
  if (text.size() <= kShown) return "\"" + text + "\"";
  return "\"" + text.substr(0, kShown) + "…\" (" + std::to_string(text.size()) + " bytes)";
}

// Clamping first keeps the result within 0 to 255: 1.2 gives 255, and 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Red takes the top byte and alpha the lowest. Without alpha the low byte is 0xff, so labels that
// differ only in alpha share one key; opaque red packs to 0xff0000ff.
std::uint32_t PackRgba(Color color, bool withAlpha) {
  return static_cast<std::uint32_t>(ToByte(color.r)) << 24 |
         static_cast<std::uint32_t>(ToByte(color.g)) << 16 |
         static_cast<std::uint32_t>(ToByte(color.b)) << 8 | (withAlpha ? ToByte(color.a) : 0xffu);
}

SDL_Color UnpackRgba(std::uint32_t packed) {
  return {static_cast<Uint8>(packed >> 24), static_cast<Uint8>(packed >> 16),
          static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed)};
}

// Rounds to the nearest pixel, so 15 at scale 1.5 gives 23. Small values can round to 0, which is
// why LabelFor raises its sizes to at least 1.
int ToPixels(float designPixels, float scale) {
  return static_cast<int>(std::lround(designPixels * scale));
}

// An empty run and a failed measurement both count as 0 wide, which Render takes as nothing to
// draw.
int TextWidth(TTF_Font& font, const std::string& text) {
  int width = 0;
  if (text.empty() || TTF_SizeUTF8(&font, text.c_str(), &width, nullptr) != 0) return 0;
  return width;
}

}  // namespace

// library_ is the first member of SdlText, so this runs before a font can be opened and its
// destructor runs after the font map is gone.
SdlText::TtfLibrary::TtfLibrary() {
  if (TTF_Init() != 0) throw WindowError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

SdlText::TtfLibrary::~TtfLibrary() {
  TTF_Quit();
}

SdlText::SdlText(SDL_Renderer& renderer, FontFiles fonts)
    : renderer_(renderer),
      files_(std::move(fonts)),
      labels_(kKeepFrames),
      longestLabel_(kLongestLabel) {
  SDL_RendererInfo info{};
  // A failed query or a reported width of 0 leaves the constant limit in place. Otherwise the
  // smaller value wins: a renderer limited to 2048 a side lowers it to 2048, one allowing 16384
  // leaves 4096.
  if (SDL_GetRendererInfo(&renderer_, &info) == 0 && info.max_texture_width > 0) {
    longestLabel_ = std::min({kLongestLabel, info.max_texture_width, info.max_texture_height});
  }
}

SdlText::~SdlText() {
  // Fonts and textures go before SDL_ttf stops.
  labels_.Clear();
  fonts_.clear();
}

const LabelTexture* SdlText::LabelFor(const TextDraw& text, float scale) {
  if (text.text.empty()) return nullptr;
  // Sizes enter the key in output pixels, so a new scale renders the label anew. A wrap width of 0
  // means no wrapping, hence the minimum of 1 for a label that does wrap. The outline colour is
  // zeroed when there is no outline, so that an unused colour cannot split the cache.
  LabelKey key{
      text.text,
      {text.bold, std::max(1, ToPixels(static_cast<float>(text.fontSize), scale)),
       text.outlineWidth > 0 ? std::max(1, ToPixels(static_cast<float>(text.outlineWidth), scale))
                             : 0},
      PackRgba(text.color, false),
      text.outlineWidth > 0 ? PackRgba(text.outlineColor, true) : 0,
      text.wrap ? std::max(1, ToPixels(text.box.width, scale)) : 0,
      text.align};
  if (const LabelTexture* cached = labels_.Find(key)) return cached->texture ? cached : nullptr;
  auto rendered = Render(key);
  // A label that cannot be drawn is remembered as such, so that it is not laid out (and
  // reported) again every frame.
  const LabelTexture& entry =
      labels_.Insert(std::move(key), std::move(rendered).value_or(LabelTexture{}));
  return entry.texture ? &entry : nullptr;
}

// Returns false in every case, so a check can log and fail in one return statement.
bool SdlText::Refuse(const LabelKey& key, const std::string& why) const {
  Log::Error("label " + Quoted(key.text) + ": " + why + "; it is not drawn");
  return false;
}

bool SdlText::LettersFit(const LabelKey& key) const {
  if (key.font.size <= kLargestLetters && key.font.outline <= kLargestLetters) return true;
  const std::string outline =
      key.font.outline > 0 ? " with an outline of " + std::to_string(key.font.outline) : "";
  return Refuse(key, "expected letters and outline of at most " + std::to_string(kLargestLetters) +
                         " pixels, found letters of " + std::to_string(key.font.size) + outline);
}

// Takes long long so that the sum is tested before Render narrows it to int. With a limit of 4096,
// a text 4090 wide with an outline of 4 comes to 4098 and is refused.
bool SdlText::TextureFits(const LabelKey& key, long long width, long long height) const {
  if (width <= longestLabel_ && height <= longestLabel_) return true;
  return Refuse(key, "expected a text of at most " + std::to_string(longestLabel_) +
                         " pixels a side, found " + std::to_string(width) + " × " +
                         std::to_string(height));
}

// The outline is a setting of the open font, so each mix of weight, size and outline gets its own
// handle, owned by fonts_. A failed open bars the file for all sizes not yet open, and is logged
// once.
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
  if (!LettersFit(key)) return std::nullopt;
  // Measuring and line breaking use the font without outline, so adding an outline does not move
  // the line breaks.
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
  // BreakLines returns at least one line, so there is a maximum to read. It is 0 for a text of
  // newlines alone, which has nothing to draw.
  const int blockWidth = *std::max_element(widths.begin(), widths.end());
  if (blockWidth <= 0) return std::nullopt;
  const int lineSkip = TTF_FontLineSkip(font);
  const int outline = key.font.outline;
  // The last line counts with its full height, the others with the line skip: three lines with a
  // skip of 30 and a height of 28 take 2 × 30 + 28 = 88.
  const long long blockHeight =
      static_cast<long long>(lines.size() - 1) * lineSkip + TTF_FontHeight(font);
  if (!TextureFits(key, blockWidth + 2LL * outline, blockHeight + 2LL * outline)) {
    return std::nullopt;
  }
  RgbaImage image =
      RgbaImage::Blank(blockWidth + 2 * outline, static_cast<int>(blockHeight) + 2 * outline);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    // A blank line is skipped but keeps its space, since y comes from the index.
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
