#pragma once

#include <SDL.h>

#include <compare>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/render/RenderList.h"
#include "platform/sdl/FontFiles.h"
#include "platform/sdl/FrameCache.h"
#include "platform/sdl/ImageFile.h"
#include "platform/sdl/SdlHandles.h"

namespace lanehold {

// A label rendered into a texture, in output pixels. The text's top-left corner lies
// `outline` pixels inside the texture, where the outline begins.
struct LabelTexture {
  Texture texture;
  int width = 0;
  int height = 0;
  int outline = 0;
};

// Labels as textures: lines broken and aligned, the outline drawn under the letters, fonts
// opened per size. A rendered label is kept while frames keep drawing it; its alpha is not
// part of it, so a fading label is rendered once. A label too large to render (letters over
// 1024 px, or a text over 4096 px a side) is reported once and not drawn.
class SdlText {
 public:
  SdlText(SDL_Renderer& renderer, FontFiles fonts);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // The label drawn `scale` output pixels per design pixel, or nullptr when there is nothing
  // to draw or its font cannot be opened.
  const LabelTexture* LabelFor(const TextDraw& text, float scale);
  void EndFrame() { labels_.EndFrame(); }

 private:
  struct FontKey {
    bool bold = false;
    int size = 0;
    int outline = 0;
    auto operator<=>(const FontKey&) const = default;
  };
  struct LabelKey {
    std::string text;
    FontKey font;
    std::uint32_t color = 0;         // red, green, blue; alpha is applied when drawn
    std::uint32_t outlineColor = 0;  // with its alpha
    int wrapWidth = 0;
    TextAlign align = TextAlign::Center;
    auto operator<=>(const LabelKey&) const = default;
  };

  // SDL_ttf, started for as long as the text lives.
  class TtfLibrary {
   public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
  };

  TTF_Font* FontFor(const FontKey& key);
  std::optional<LabelTexture> Render(const LabelKey& key);
  // Whether the letters, and the whole text in pixels, are small enough to render; the first
  // refusal of a label is reported.
  bool LettersFit(const LabelKey& key) const;
  bool TextureFits(const LabelKey& key, long long width, long long height) const;
  bool Refuse(const LabelKey& key, const std::string& why) const;
  std::optional<RgbaImage> RenderLine(TTF_Font& font, const std::string& line, std::uint32_t color);

  TtfLibrary library_;
  SDL_Renderer& renderer_;
  FontFiles files_;
  std::map<FontKey, Font> fonts_;
  std::set<std::filesystem::path> unreadableFonts_;
  FrameCache<LabelKey, LabelTexture> labels_;  // an empty texture: a label that cannot be drawn
  int longestLabel_;                           // either side of a label's texture
};

}  // namespace lanehold
