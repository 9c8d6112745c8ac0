/*
 * Hands its object to the engine's persistence marking when it wakes, not when attached.
 */
#include "platform/scene/PersistAcrossScenes.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(PersistAcrossScenes);

void PersistAcrossScenes::Awake() {
  GetEngine().MarkPersistent(Object());
}

}  // namespace lanehold
