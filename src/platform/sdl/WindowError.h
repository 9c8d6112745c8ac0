#pragma once

#include <stdexcept>

namespace lanehold {

// Something the window needs could not be started: the video, the window, a renderer, the
// font library (no display, no video driver).
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lanehold
