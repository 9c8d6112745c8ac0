#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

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

  // What a status label says, and in which colour, while its switch is on and while it is off
  // (template fields).
  std::string statusOnText = "On";
  std::string statusOffText = "Off";
  Color statusOnColor{60 / 255.0f, 154 / 255.0f, 42 / 255.0f, 1};
  Color statusOffColor{168 / 255.0f, 64 / 255.0f, 30 / 255.0f, 1};

  static void DescribeFields(FieldList<PauseGameDialog>& fields);

  void ResumeButton_OnClick();
  void MenuButton_OnClick();
  void ReplayButton_OnClick();
  // Flips sound for "BGSoundButton", music for "BGMusicButton".
  void ChangeStatusAudioButton_OnClick(GameObject& button);
  // Each status label says whether its switch is on or off, and each switch shows its cross
  // while off.
  void SetSetting();

 protected:
  void AssignObjects() override;
  void OnAwake() override;
  void OnStart() override;

 private:
  void CloseThenGameplay(void (GameplayController::*action)());
  void ShowStatus(const Ref<Label>& label, bool on) const;

  bool closing_ = false;  // a second tap while sliding out must not leave twice
};

}  // namespace lanehold
