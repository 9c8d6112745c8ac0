/*
 * Fades a picture out and then destroys its object, with the destruction hanging on the end of the
 * tween.
 */
#include "battle/effects/FadeAway.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"

namespace lanehold {

void FadeAwayAndDestroy(GameObject& object, const Ref<SpriteRenderer>& picture, float seconds) {
  // With no picture there is no tween whose end could destroy the object, so it has to go here.
  if (!picture) {
    object.GetEngine().Destroy(object.SelfRef());
    return;
  }
  TweenOptions options;
  options.duration = seconds;
  options.ease = Ease::Linear;
  options.onComplete = [self = object.SelfRef()] {
    if (self) self->GetEngine().Destroy(self);
  };
  FadeTo(picture->RefAs<Tinted>(), 0, std::move(options));
}

}  // namespace lanehold
