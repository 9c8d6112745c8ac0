#pragma once

#include <functional>

#include "platform/scene/Ref.h"

namespace lanehold {

// The curtain that loaded the battle scene, while it still opens over it: the battle waits for
// it before the level title. The screens' curtain implements it; the battle finds it among the
// scene's roots, and starts at once when there is none.
class SceneCurtain : public virtual Lifetime {
 public:
  virtual ~SceneCurtain() = default;

  // Runs `then` once the curtain has opened, in place of the action it was given.
  virtual void WhenOpen(std::function<void()> then) = 0;
};

}  // namespace lanehold
