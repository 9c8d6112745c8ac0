#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace lanehold {

// Owning handles for SDL's objects, so that every one is released exactly once.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using Surface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using Texture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RWops = std::unique_ptr<SDL_RWops, SdlDeleter>;
using Font = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace lanehold
