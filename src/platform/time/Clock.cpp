/*
 * Turns each frame's measured length into capped, scaled game time and uncapped real time;
 * negative lengths count as zero.
 */
#include "platform/time/Clock.h"

#include <algorithm>

namespace lanehold {

void Clock::Advance(float realSeconds) {
  const float real = std::max(realSeconds, 0.0f);
  unscaledDeltaTime_ = std::min(real, kMaxFrameStep);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  realTime_ += real;
  ++frameCount_;
}

}  // namespace lanehold
