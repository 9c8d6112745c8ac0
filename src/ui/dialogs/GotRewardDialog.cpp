/*
 * Writes the amounts from the opening arguments into the labels and adds the sound and the star
 * effect. A missing label or argument is logged and skipped, so the dialog still opens and can be
 * closed.
 */
#include "ui/dialogs/GotRewardDialog.h"

#include "core/AudioController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(GotRewardDialog);

namespace {

constexpr float kEffectSeconds = 2;

// Given only one argument, the gem label is filled and the star label keeps the text it had.
void ShowText(const Ref<Label>& label, const std::vector<std::string>& arguments,
              std::size_t index) {
  if (label && index < arguments.size()) label->text = arguments[index];
}

}  // namespace

void GotRewardDialog::AssignObjects() {
  // Turned off because OnOpen plays "snd_getReward" itself.
  isAutoPlaySound = false;
  gemValueLabel = Master::GetComponentOfChild<Label>(&Object(), "GemValueLabel");
  starValueLabel = Master::GetComponentOfChild<Label>(&Object(), "StarValueLabel");
  if (!gemValueLabel || !starValueLabel) {
    Log::Error("reward dialog: expected the labels \"GemValueLabel\" and \"StarValueLabel\"");
  }
}

void GotRewardDialog::OnAwake() {
  ListenToCloseButton();
}

void GotRewardDialog::OnOpen(const std::vector<std::string>& arguments,
                             std::function<void()> closeAction) {
  // The close action is handed to the base class, as nothing here calls it.
  DialogController::OnOpen(arguments, std::move(closeAction));
  if (Master::Audio) Master::Audio->PlaySound("snd_getReward");
  if (Master::Effect) {
    Master::Effect->CreateEffect("Effect_Star", Object().LocalPosition(), kEffectSeconds);
  }
  if (arguments.size() < 2) {
    Log::Error("reward dialog: expected the gem and the star amount as its arguments");
  }
  ShowText(gemValueLabel, arguments, 0);
  ShowText(starValueLabel, arguments, 1);
}

}  // namespace lanehold
