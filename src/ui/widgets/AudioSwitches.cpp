/*
 * Matches a clicked switch by its name, toggles that setting on the shared audio controller, and
 * draws the crosses from the controller's flags whenever ShowAudioCrosses is called.
 */
#include "ui/widgets/AudioSwitches.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

void ToggleAudioSwitch(const GameObject& button, AudioSwitchNames names) {
  Master::PlaySoundButtonClick();
  AudioController* audio = Master::Audio.Get();
  if (!audio) return;
  if (button.Name() == names.sound) audio->ToggleSound();
  if (button.Name() == names.music) audio->ToggleBackgroundMusic();
}

void ShowSwitchCross(GameObject* audioSwitch, bool visible) {
  if (GameObject* cross = Master::GetChildByName(audioSwitch, "X")) cross->SetActive(visible);
}

void ShowAudioCrosses(const Ref<TextureWidget>& sound, const Ref<TextureWidget>& music) {
  const AudioController* audio = Master::Audio.Get();
  // Without a controller the condition is false, so the cross is hidden as if the sound were on.
  if (sound) ShowSwitchCross(&sound->Object(), audio && !audio->isSoundOn);
  if (music) ShowSwitchCross(&music->Object(), audio && !audio->isBackgroundMusicOn);
}

}  // namespace lanehold
