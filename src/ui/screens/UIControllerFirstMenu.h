#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "ui/screens/UIController.h"

namespace lanehold {

class TextureWidget;

// The title screen: play (to the main menu through the curtain), rate, more games, exit (through
// the exit dialog, also on the back key), and the sound and music switches with their crosses.
class UIControllerFirstMenu : public UIController {
 public:
  Ref<TextureWidget> soundTexture;
  Ref<TextureWidget> musicTexture;

  void Button_OnClick(GameObject& button);
  void ToggleAudioSettingButton_OnClick(GameObject& button);
  // Shows each switch's cross exactly while that switch is off.
  void SetSettings();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
  void AssignObject() override;

 private:
  void OpenExitDialog();
  // "More games" shows only while the build names a developer page in the store.
  void ShowMoreGamesWhenLinked();
  // The developer page in the store; empty when the build names none.
  static std::string MoreGamesLink();
};

}  // namespace lanehold
