#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Ref.h"

namespace lanehold {

class Component;
class GameObject;

// A run of numbered pictures on an effect's sprite (a thrown rock, an explosion, jamming
// waves): the picture folder, the first and last frame index, the seconds between two frames
// and whether it starts again after the last one.
struct FrameRun {
  std::string_view folder;
  int startIndex = 0;
  int endIndex = 0;
  float delay = 0;
  bool isLoop = false;
};

// Plays the run on the sprite of `effect`. The effect carries an animator whose file has a state
// named after the run's folder with the run's frames, pace and loop, and this starts that state
// from its first frame. `onComplete`, when there is one, runs once a run that does not loop has
// shown all its frames; the watch is hosted by `host` and dies with it, or with the effect.
void PlayFrames(GameObject& effect, const FrameRun& run, std::function<void()> onComplete,
                Ref<Component> host);

}  // namespace lanehold
