/*
 * Gives every dialog its fixed life cycle and its way out. The engine's callbacks are final here
 * and call the virtual hooks, so a derived dialog fills in hooks and cannot skip a step; Close
 * hands the sliding out to the current screen.
 */
#include "ui/dialogs/DialogController.h"

#include "core/Master.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Panel.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

void DialogController::Awake() {
  // Objects are looked up first, so OnAwake can already use them.
  AssignObjects();
  OnAwake();
}

void DialogController::Start() {
  if (isAutoPlaySound) PlayShowHideSound();
  ShowBannerAd();
  OnStart();
}

void DialogController::Update() {
  OnUpdate();
}

void DialogController::OnDestroy() {
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

void DialogController::OnOpen(const std::vector<std::string>&, std::function<void()> closeAction) {
  onCloseComplete = std::move(closeAction);
}

void DialogController::Close(std::function<void()> onComplete) {
  PlayShowHideSound();
  UIController* screen = Screens::UI.Get();
  if (!screen) return;
  // Closing with no action falls back to the one stored by OnOpen; a given action replaces it, and
  // the stored one does not run.
  screen->CloseDialog(&Object(), 0.4f, onComplete ? std::move(onComplete) : onCloseComplete,
                      CloseDialogType::ToTop, true, false, true);
}

void DialogController::ListenToCloseButton() {
  On("CloseButton_OnClick", [this](const Message&) {
    // Checked before the sound, so repeated taps during the slide-out are silent as well.
    if (!FirstWayOut()) return;
    Master::PlaySoundButtonClick();
    Close();
  });
}

void DialogController::PlayShowHideSound() {
  Master::PlaySound("snd_showHideDialog", 0.3f);
}

Panel* DialogController::TopPanel() const {
  return Object().GetComponent<Panel>();
}

}  // namespace lanehold
