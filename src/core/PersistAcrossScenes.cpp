/*
 * Marks the object it sits on as persistent when the component wakes.
 */
#include "core/PersistAcrossScenes.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(PersistAcrossScenes);

void PersistAcrossScenes::Awake() {
  GetEngine().MarkPersistent(Object());
}

}  // namespace lanehold
