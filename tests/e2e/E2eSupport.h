#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/ImageFile.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"

namespace lanehold::test {

// The game in a window, driven by a script, in a fresh data folder unless one is given; its
// screenshots go to the build tree's screenshot folder. The window steps the game by 1/60 s a
// frame (--fixed-step): the script's times and waits are game time, whatever the machine.
class WindowRun {
 public:
  explicit WindowRun(const std::string& name);
  // A run on the saves of an earlier one (a restart of the game).
  WindowRun(const std::string& name, std::filesystem::path dataDirectory);

  // Runs the game with the script's text; extra arguments follow.
  ProgramRun Play(const std::string& script, std::vector<std::string> extra = {});
  std::vector<LoggedEvent> Events() const { return run_.Events(); }
  // A screenshot of this run by file name, kept in the build tree.
  std::filesystem::path Shot(const std::string& file) const;
  RgbaImage Image(const std::string& file) const;
  const std::filesystem::path& DataDirectory() const { return run_.DataDirectory(); }

 private:
  std::string name_;
  ScriptedRun run_;
};

// Script lines for a run whose moments depend on how fast the game runs. A line that names an
// object waits for it to show; the script has no pause of its own, so `Rest` keeps a finger on
// the screen's top-left corner, where nothing answers a touch, for that long.
//
// Waits (10 s at most) until the object shows, without touching it.
std::string WhenShown(const std::string& object);
std::string Rest(double seconds);
// Waits until the object shows, lets it settle (a button slides in before it answers), then
// taps it.
std::string TapWhenSettled(const std::string& object);

// Channel tests for the game's palette, tolerant of filtering.
bool IsOrange(const RgbaImage::Pixel& pixel);
bool IsDarkRed(const RgbaImage::Pixel& pixel);
bool IsYellowish(const RgbaImage::Pixel& pixel);
bool IsButtonGreen(const RgbaImage::Pixel& pixel);
bool IsStarGold(const RgbaImage::Pixel& pixel);
// How many pixels of a rectangle pass the test.
int CountPixels(const RgbaImage& image, int x, int y, int width, int height,
                bool (*test)(const RgbaImage::Pixel&));
// The orange of the plaque of an open level button on the map, below its number.
bool IsPlaqueOrange(const RgbaImage::Pixel& pixel);
// The plaque's pixels of a level button centred at the screen point (a strip of 24 x 8).
int PlaquePixels(const RgbaImage& image, int x, int y);

}  // namespace lanehold::test
