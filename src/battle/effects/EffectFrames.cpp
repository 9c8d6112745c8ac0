/*
 * Starts an effect's run as the animator state named after its folder and leaves the wait for its
 * end to an AnimationWatcher.
 */
#include "battle/effects/EffectFrames.h"

#include <string>

#include "battle/effects/AnimationWatcher.h"
#include "platform/base/Log.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

void PlayFrames(GameObject& effect, const FrameRun& run, std::function<void()> onComplete,
                Ref<Component> host) {
  const Ref<Animator> animator = effect.GetComponentRef<Animator>();
  if (!animator) {
    Log::Error("effect \"" + effect.Name() + "\" has no animator to play \"" +
               std::string(run.folder) + "\"");
    return;
  }
  animator->Play(run.folder);
  // A looping run has no end to report, so its callback is dropped without being called.
  if (!run.isLoop && onComplete) {
    AnimationWatcher(animator, std::move(host)).WatchForCompletion(std::move(onComplete));
  }
}

}  // namespace lanehold
