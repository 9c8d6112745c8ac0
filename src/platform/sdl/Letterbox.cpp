#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"

namespace lanehold {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  Letterbox box;
  if (outputWidth <= 0 || outputHeight <= 0) return box;
  const float across = static_cast<float>(outputWidth) / Camera::kScreenWidth;
  const float down = static_cast<float>(outputHeight) / Camera::kScreenHeight;
  box.scale = std::min(across, down);
  // The side that limits the scale gets the whole output; the other is rounded down.
  box.width =
      across <= down ? outputWidth : static_cast<int>(std::floor(Camera::kScreenWidth * box.scale));
  box.height = across <= down ? static_cast<int>(std::floor(Camera::kScreenHeight * box.scale))
                              : outputHeight;
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

}  // namespace lanehold
