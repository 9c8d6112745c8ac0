#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class SpriteRenderer;

// The end of a fallen unit or zombie: its picture fades out over `seconds`, then the object is
// destroyed; without a picture it goes at once. The fade holds only a handle of the object, so an
// object destroyed meanwhile is left alone.
void FadeAwayAndDestroy(GameObject& object, const Ref<SpriteRenderer>& picture, float seconds);

}  // namespace lanehold
