/*
 * Offers the ways out of a paused battle and shows the state of the sound and music switches. The
 * three exits go through one method that closes the dialog first and calls the gameplay controller
 * afterwards. The switches keep no state here: a tap changes the audio setting, then labels and
 * crosses are redrawn from the audio controller.
 */
#include "ui/dialogs/PauseGameDialog.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/AudioSwitches.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(PauseGameDialog);

namespace {

// These names serve twice: ToggleAudioSwitch gets them to tell which switch was tapped, and
// SetSetting finds the switches by them to draw their crosses.
constexpr const char* kSoundSwitch = "BGSoundButton";
constexpr const char* kMusicSwitch = "BGMusicButton";

// A missing holder and a holder without a label end the same way: one error and an empty
// reference, which ShowStatus skips. The rest of the dialog works on.
Ref<Label> LabelBelow(GameObject& dialog, const char* name) {
  GameObject* holder = Master::GetChildByName(&dialog, name);
  Ref<Label> label = holder ? holder->GetComponentRef<Label>() : Ref<Label>();
  if (!label) Log::Error("pause dialog: expected a label \"" + std::string(name) + "\"");
  return label;
}

}  // namespace

void PauseGameDialog::DescribeFields(FieldList<PauseGameDialog>& fields) {
  fields.Add("statusOnText", &PauseGameDialog::statusOnText)
      .Add("statusOffText", &PauseGameDialog::statusOffText)
      .Add("statusOnColor", &PauseGameDialog::statusOnColor)
      .Add("statusOffColor", &PauseGameDialog::statusOffColor);
}

void PauseGameDialog::AssignObjects() {
  statusSoundLabel = LabelBelow(Object(), "StatusSoundLabel");
  statusMusicLabel = LabelBelow(Object(), "StatusMusicLabel");
}

void PauseGameDialog::OnAwake() {
  On("ResumeButton_OnClick", [this](const Message&) { ResumeButton_OnClick(); });
  On("MenuButton_OnClick", [this](const Message&) { MenuButton_OnClick(); });
  On("ReplayButton_OnClick", [this](const Message&) { ReplayButton_OnClick(); });
  On("ChangeStatusAudioButton_OnClick", [this](const Message& message) {
    const auto* button = message.PayloadAs<Ref<GameObject>>();
    // The handler takes a reference, so a message without a button, or with an empty reference, is
    // dropped here.
    if (button && *button) ChangeStatusAudioButton_OnClick(**button);
  });
}

void PauseGameDialog::OnStart() {
  SetSetting();
}

void PauseGameDialog::ResumeButton_OnClick() {
  CloseThenGameplay(&GameplayController::ResumeGame);
}

void PauseGameDialog::MenuButton_OnClick() {
  CloseThenGameplay(&GameplayController::GoToMenu);
}

void PauseGameDialog::ReplayButton_OnClick() {
  CloseThenGameplay(&GameplayController::ReplayGame);
}

// Common path of the three exits. The flag is set before Close and not cleared here, so the first
// exit chosen wins: a tap on replay while the dialog slides out after resume does nothing, not
// even the click sound.
void PauseGameDialog::CloseThenGameplay(void (GameplayController::*action)()) {
  if (closing_) return;
  closing_ = true;
  Master::PlaySoundButtonClick();
  Close([action] {
    // The controller is looked up when the dialog has closed, not when the button was tapped. If
    // there is none by then, the action is dropped.
    if (GameplayController* gameplay = Battle::Gameplay.Get()) (gameplay->*action)();
  });
}

void PauseGameDialog::ChangeStatusAudioButton_OnClick(GameObject& button) {
  ToggleAudioSwitch(button, {kSoundSwitch, kMusicSwitch});
  // Must follow the toggle, as it reads the new state back from the audio controller.
  SetSetting();
}

// A switch that is off says so: a blank beside it would read as a missing label.
void PauseGameDialog::ShowStatus(const Ref<Label>& label, bool on) const {
  if (!label) return;
  // Activated first, so that a label left inactive in the template shows as well.
  label->Object().SetActive(true);
  label->text = on ? statusOnText : statusOffText;
  label->SetColor(on ? statusOnColor : statusOffColor);
}

void PauseGameDialog::SetSetting() {
  const AudioController* audio = Master::Audio.Get();
  // Without an audio controller both switches count as off: both labels show the off text and both
  // crosses appear.
  const bool soundOn = audio && audio->isSoundOn;
  const bool musicOn = audio && audio->isBackgroundMusicOn;
  ShowStatus(statusSoundLabel, soundOn);
  ShowStatus(statusMusicLabel, musicOn);
  // The cross is the inverse of the setting: sound on hides it, sound off shows it.
  ShowSwitchCross(Master::GetChildByName(&Object(), kSoundSwitch), !soundOn);
  ShowSwitchCross(Master::GetChildByName(&Object(), kMusicSwitch), !musicOn);
}

}  // namespace lanehold
