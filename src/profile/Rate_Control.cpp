/*
 * Answers the rate button's message with a click sound and the game's store page.
 */
#include "profile/Rate_Control.h"

#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Rate_Control);

void Rate_Control::Awake() {
  On("btnRate", [this](const Message&) { btnRate(); });
}

void Rate_Control::btnRate() {
  Master::PlaySoundButtonClick();
  const BuildSettings& settings = GetEngine().Settings();
  // The two settings are joined with no separator, so the prefix must already end where the
  // identifier begins.
  GetEngine().App().OpenUrl(settings.AndroidStoreDetailsPrefix + settings.PackageIdentifier);
}

}  // namespace lanehold
