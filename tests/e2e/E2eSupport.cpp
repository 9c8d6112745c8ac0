#include "e2e/E2eSupport.h"

#include <utility>

namespace lanehold::test {

WindowRun::WindowRun(const std::string& name) : WindowRun(name, {}) {}

WindowRun::WindowRun(const std::string& name, std::filesystem::path dataDirectory)
    : name_(name), run_(std::move(dataDirectory)) {
  std::filesystem::create_directories(LANEHOLD_SCREENSHOT_DIR);
}

// The game moves on by 1/60 s a frame whatever the frame cost, so that the scripts wait on
// game time and a run repeats the headless run of its seed frame for frame; without vertical
// sync the frames come as fast as the machine draws them.
ProgramRun WindowRun::Play(const std::string& script, std::vector<std::string> extra) {
  extra.insert(extra.begin(), {"--fixed-step", "--no-vsync"});
  return run_.Play(script, extra);
}

std::filesystem::path WindowRun::Shot(const std::string& file) const {
  return std::filesystem::path(LANEHOLD_SCREENSHOT_DIR) / (name_ + "_" + file);
}

RgbaImage WindowRun::Image(const std::string& file) const {
  return ReadImageFile(Shot(file)).value_or(RgbaImage{});
}

std::string WhenShown(const std::string& object) {
  return "at +0 move @" + object + "\n";
}

std::string Rest(double seconds) {
  return "at +0 hold 2 2 " + std::to_string(seconds) + "\n";
}

std::string TapWhenSettled(const std::string& object) {
  return WhenShown(object) + Rest(0.6) + "at +0 tap @" + object + "\n";
}

bool IsOrange(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 100 && p[1] < 190 && p[2] < 130;
}
bool IsDarkRed(const RgbaImage::Pixel& p) {
  return p[0] > 80 && p[0] < 200 && p[1] < 70 && p[2] < 60;
}
bool IsYellowish(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 190 && p[2] < 170;
}

bool IsButtonGreen(const RgbaImage::Pixel& p) {
  return p[1] > 150 && p[0] < 190 && p[2] < 130;
}
bool IsStarGold(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 150 && p[2] < 120;
}

int CountPixels(const RgbaImage& image, int x, int y, int width, int height,
                bool (*test)(const RgbaImage::Pixel&)) {
  int count = 0;
  for (int row = y; row < y + height && row < image.height; ++row) {
    for (int column = x; column < x + width && column < image.width; ++column) {
      if (test(image.At(column, row))) ++count;
    }
  }
  return count;
}

bool IsPlaqueOrange(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 70 && p[1] < 150 && p[2] < 90;
}

int PlaquePixels(const RgbaImage& image, int x, int y) {
  return CountPixels(image, x - 12, y + 12, 24, 8, IsPlaqueOrange);
}

}  // namespace lanehold::test
