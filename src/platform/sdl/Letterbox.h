#pragma once

namespace lanehold {

// Where the 1280 × 720 design canvas lands in a window: scaled to fit, centred, with bars on
// the two sides that are left over, exactly as SDL's logical-size letterboxing places it.
// (SDL itself maps mouse and finger events onto the canvas.)
struct Letterbox {
  float scale = 1;  // output pixels per design pixel
  // The canvas inside the output, in output pixels.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static Letterbox Fit(int outputWidth, int outputHeight);
};

}  // namespace lanehold
