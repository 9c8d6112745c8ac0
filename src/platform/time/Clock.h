#pragma once

#include <cstdint>

namespace lanehold {

// The game's clocks. Game time is scaled by the time scale and stops while it is 0 (a paused
// battle); real time always runs. The engine advances it once per frame.
class Clock {
 public:
  static constexpr float kMaxFrameStep = 0.1f;

  // Moves time on by one frame of `realSeconds`; the step used for game time and for the
  // unscaled frame time is capped at kMaxFrameStep, real time since start is not.
  void Advance(float realSeconds);

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Scaled seconds since start.
  double Time() const { return time_; }
  // Real seconds since start.
  double RealTime() const { return realTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double realTime_ = 0;
  std::uint64_t frameCount_ = 0;
};

}  // namespace lanehold
