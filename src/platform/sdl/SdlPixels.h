#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/sdl/ImageFile.h"
#include "platform/sdl/SdlHandles.h"

namespace lanehold {

// A surface's pixels as RGBA, converted from whatever format it has; nothing when SDL cannot
// convert it.
std::optional<RgbaImage> ToRgbaImage(SDL_Surface& surface);

// A texture for drawing with alpha blending and smooth scaling; null (SDL's error set) on
// failure.
Texture MakeTexture(SDL_Renderer& renderer, SDL_Surface& surface);
Texture MakeTexture(SDL_Renderer& renderer, const RgbaImage& image);

}  // namespace lanehold
