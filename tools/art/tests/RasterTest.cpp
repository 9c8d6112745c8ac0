// Rasterises every picture with the game's own loader (nanosvg inside SDL_image) and checks
// what ends up on screen: the right size, something drawn, zombies standing on their line and
// never cut off by their canvas.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "art/Catalogue.h"
#include "art/Kinds.h"
#include "art/UnitRig.h"

namespace lanehold::art {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct RWopsClose {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

Surface Rasterise(const std::string& svg) {
  std::unique_ptr<SDL_RWops, RWopsClose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  Surface image(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));
  if (!image) return image;
  Surface rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  return rgba;
}

std::uint8_t Alpha(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  return row[x * 4 + 3];
}

// The rows and columns that hold solid pixels (at least half opaque).
struct Ink {
  int top = -1, bottom = -1, left = -1, right = -1;
  int visible = 0;  // pixels that show at all, soft glows and shadows included
};

Ink FindInk(const SDL_Surface* surface) {
  Ink ink;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const std::uint8_t alpha = Alpha(surface, x, y);
      if (alpha > 8) ++ink.visible;
      if (alpha < 128) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

class Rasterised : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    for (const Picture& picture : Catalogue()) {
      const Document document = picture.draw();
      Surface image = Rasterise(document.Text());
      ASSERT_TRUE(image) << picture.path << ": " << IMG_GetError();
      EXPECT_EQ(image->w, static_cast<int>(document.Width())) << picture.path;
      EXPECT_EQ(image->h, static_cast<int>(document.Height())) << picture.path;
      ink_.emplace(picture.path, FindInk(image.get()));
      if (picture.path.starts_with("Textures/Background/")) {
        Surface copy(std::move(image));
        backgrounds_.emplace(picture.path, std::move(copy));
      }
    }
  }
  static void TearDownTestSuite() {
    backgrounds_.clear();
    SDL_Quit();
  }

  static inline std::map<std::string, Ink> ink_;
  static inline std::map<std::string, Surface> backgrounds_;
};

TEST_F(Rasterised, EveryPictureDrawsSomething) {
  for (const auto& [path, ink] : ink_) EXPECT_GT(ink.visible, 20) << path;
}

// The game scales the frost ring's circle to the skill's radius, so its rim meets the canvas edges.
TEST_F(Rasterised, FrostRingCircleFillsItsCanvas) {
  const Ink& freeze = ink_["Textures/Skills/Skill_02/FreezeArea"];
  EXPECT_LE(freeze.top, 3);
  EXPECT_LE(freeze.left, 3);
  EXPECT_GE(freeze.bottom, 196);
  EXPECT_GE(freeze.right, 196);
}

// The sole's outline is centred on the ground line, so its lowest row is within a few pixels.
TEST_F(Rasterised, ZombiesRestOnTheirLineAndStayInsideTheirCanvas) {
  constexpr int kSlack = 4;
  for (const Kind& kind : AllKinds()) {
    const std::string folder = "Textures/Characters/Enemies/Enemy_" + kind.id + "/";
    for (const auto& [animation, frames] :
         {std::pair{"Idle", 4}, {"Walk", 6}, {"Attack", 6}, {"Dead", 6}}) {
      for (int frame = 0; frame < frames; ++frame) {
        const std::string path = folder + animation + "/" + std::to_string(frame);
        const Ink& ink = ink_[path];
        EXPECT_NEAR(ink.bottom, kind.ground, kSlack) << path;
        EXPECT_GT(ink.top, 0) << path << " touches the top";
        EXPECT_GT(ink.left, 0) << path << " touches the left edge";
        EXPECT_LT(ink.right, kind.canvas - 1) << path << " touches the right edge";
      }
    }
  }
}

// Units share one canvas: the sole or the fallen body on the ground line, nothing cut off.
TEST_F(Rasterised, UnitsRestOnTheirLineAndStayInsideTheirCanvas) {
  constexpr int kSlack = 4;
  for (const UnitKind& kind : AllUnitKinds()) {
    for (const char* look : {"/Normal/", "/Upgrade/"}) {
      const std::string folder = "Textures/Characters/Units/Unit_" + kind.id + look;
      for (const auto& [state, frames] :
           {std::pair{"Idle", 4}, {"Shoot", 5}, {"Reload", 6}, {"Dead", 6}}) {
        for (int frame = 0; frame < frames; ++frame) {
          const std::string path = folder + state + "/" + std::to_string(frame);
          const Ink& ink = ink_[path];
          EXPECT_NEAR(ink.bottom, kUnitGround, kSlack) << path;
          EXPECT_GT(ink.top, 0) << path << " touches the top";
          EXPECT_GT(ink.left, 0) << path << " touches the left edge";
          EXPECT_LT(ink.right, kUnitCanvasWidth - 1) << path << " touches the right edge";
        }
      }
    }
  }
}

TEST_F(Rasterised, BackdropsCoverTheWholeScreen) {
  ASSERT_EQ(backgrounds_.size(), 3u);
  for (const auto& [path, image] : backgrounds_) {
    for (int y = 0; y < image->h; y += 7) {
      for (int x = 0; x < image->w; x += 7) {
        ASSERT_EQ(Alpha(image.get(), x, y), 255) << path << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace lanehold::art
