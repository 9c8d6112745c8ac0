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
  // "More games" shows only while the build names a developer page for the platform.
  void ShowMoreGamesWhenLinked();
  // The developer page of the platform; empty when the build names none.
  static std::string MoreGamesLink();
  // Of two store links, the one of the platform the hub runs as.
  static const std::string& PlatformLink(const std::string& androidLink,
                                         const std::string& iosLink);
};

}  // namespace lanehold
