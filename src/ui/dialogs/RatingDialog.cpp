/*
 * Asks the player to rate the game and decides when that question is due. CheckShowRatingDialog is
 * the entry: it opens the dialog or passes straight on to the caller's follow-up action. A yes is
 * stored in the stats and in the preferences before the store page opens, and the stats flag is
 * what later checks read.
 */
#include "ui/dialogs/RatingDialog.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(RatingDialog);

void RatingDialog::OnAwake() {
  // OnOpen plays this dialog's own sound.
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
  // A tap that FirstWayOut turns down has no effect at all: no sound, no store page, no second
  // close.
  if (!FirstWayOut()) return;
  Master::PlaySoundButtonClick();
  // CheckShowRatingDialog reads this flag, so the prompt stops at once in the running game. The
  // preference below carries the answer over to later runs.
  if (StatsController* stats = Profile::Stats.Get()) stats->isClickedRating = true;
  // A plain entry, which the stats read back beside their tamper-resistant ones.
  Preferences& prefs = GetEngine().Prefs();
  prefs.SetInt(StatsController::kIsClickedRatingKey, 1);
  // Saved before the store page opens, so the answer is kept even if the player does not come back
  // to the game.
  prefs.Save();
  if (const Master* hub = Master::instance.Get()) GetEngine().App().OpenUrl(hub->linkGooglePlay);
  Close();
}

void RatingDialog::CheckShowRatingDialog(std::function<void()> actionAfterClose) {
  const Master* hub = Master::instance.Get();
  const StatsController* stats = Profile::Stats.Get();
  UIController* screen = Screens::UI.Get();
  // Before the hub's first frame the period is still 0: no prompt is due then.
  const int period = hub ? hub->timesLevelCompleteToShowRatingDialog : 0;
  // With a period of 5 the prompt is due at 0, 5 and 10 completed levels, not at 7. The test for a
  // period above 0 must stay ahead of the remainder, which would otherwise divide by zero.
  const bool due =
      stats && !stats->isClickedRating && period > 0 && stats->TimesLevelComplete() % period == 0;
  if (due && screen) {
    screen->ShowDialog(UIController::Dialog::ListDialogs::RatingDialog, 0.3f, {}, nullptr,
                       std::move(actionAfterClose), DialogController::ShowDialogType::FromTop, true,
                       false, true);
    return;
  }
  // Reached when no prompt is due and also when one is due but there is no screen to show it, so
  // the caller's chain goes on in both cases.
  if (actionAfterClose) actionAfterClose();
}

}  // namespace lanehold
