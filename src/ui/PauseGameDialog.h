#pragma once

#include "platform/scene/Ref.h"
#include "ui/DialogController.h"

namespace lanehold {

class GameObject;
class GameplayController;
class Label;

// The paused battle's dialog: resume, back to the menu, replay the level, and the sound and
// music switches. The battle stays at time scale 0 while it shows; each way out acts only once
// the dialog has slid away.
class PauseGameDialog : public DialogController {
 public:
  Ref<Label> statusSoundLabel;
  Ref<Label> statusMusicLabel;

  void ResumeButton_OnClick();
  void MenuButton_OnClick();
  void ReplayButton_OnClick();
  // Flips sound for "BGSoundButton", music for "BGMusicButton".
  void ChangeStatusAudioButton_OnClick(GameObject& button);
  // Shows each status label exactly while its switch is on, and each switch's cross while off.
  void SetSetting();

 protected:
  void AssignObjects() override;
  void OnAwake() override;
  void OnStart() override;

 private:
  void CloseThenGameplay(void (GameplayController::*action)());

  bool closing_ = false;  // a second tap while sliding out must not leave twice
};

}  // namespace lanehold
