#pragma once

namespace lanehold {

// The longest side a vector image is rasterised at. A picture drawn larger only shows part of
// itself on the screen and is stretched from this raster; a larger one would cost hundreds of
// megabytes a texture.
constexpr int kLongestRaster = 4096;

// The length, in pixels, of the longer side at which a vector image is rasterised when it is
// drawn `needed` pixels long. Sizes come in steps, so that an image drawn a little larger or
// smaller, or growing in a tween, reuses a raster: every 16 px up to 128, then about a
// quarter larger each step. A size that falls in the step of the image's natural length
// (`natural`) uses the natural length itself, so an image drawn at its own size is rasterised
// pixel for pixel. The result is never above kLongestRaster (nor below the first step, for a
// size that is no number).
int RasterLength(float needed, int natural);

}  // namespace lanehold
