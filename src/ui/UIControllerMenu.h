#pragma once

#include "ui/UIController.h"

namespace lanehold {

// The main menu's screen. For now it holds the top bar and the back button, which returns to
// the title screen through the curtain; the level map and the panels come with the menu.
class UIControllerMenu : public UIController {
 public:
  int currentPanel = 0;

  void OpenPanel_OnClick(GameObject& button);
  void GoToFirstMenu();

 protected:
  void OnAwake() override;
  void OnStart() override;
};

}  // namespace lanehold
