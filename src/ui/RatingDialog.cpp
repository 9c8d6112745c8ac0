/*
 * Handles the yes button of the rating prompt: it records the agreement in memory and in the
 * preferences, opens a store page and closes the dialog.
 */
#include "ui/RatingDialog.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "profile/StatsController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(RatingDialog);

void RatingDialog::OnAwake() {
  isAutoPlaySound = false;
  On("YesButton_OnClick", [this](const Message&) { YesButton_OnClick(); });
  ListenToCloseButton();
}

void RatingDialog::OnOpen(const std::vector<std::string>& agruments,
                          std::function<void()> closeAction) {
  DialogController::OnOpen(agruments, std::move(closeAction));
  if (Master::Audio) Master::Audio->PlaySound("snd_specialDialog");
}

void RatingDialog::YesButton_OnClick() {
  // Comes before every effect, so a tap that is refused here neither saves anything nor opens the
  // store.
  if (!FirstWayOut()) return;
  Master::PlaySoundButtonClick();
  if (StatsController* stats = Master::Stats.Get()) stats->isClickedRating = true;
  // A plain entry, which the stats read back beside their tamper-resistant ones.
  Preferences& prefs = GetEngine().Prefs();
  prefs.SetInt(StatsController::kIsClickedRatingKey, 1);
  // Saved before the store opens, because the system may end the game while it is in the
  // background.
  prefs.Save();
  if (const Master* hub = Master::instance.Get()) {
    // Any platform other than Android gets the App Store link.
    const bool android = hub->platform == Master::Platform::Android;
    GetEngine().App().OpenUrl(android ? hub->linkGooglePlay : hub->linkAppStore);
  }
  Close();
}

}  // namespace lanehold
