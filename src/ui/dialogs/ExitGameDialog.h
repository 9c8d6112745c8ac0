#pragma once

#include "ui/dialogs/DialogController.h"

namespace lanehold {

class GameObject;

// "Quit the game?": yes quits one second later (the dialog stays open meanwhile); any other
// button closes the dialog.
class ExitGameDialog : public DialogController {
 public:
  void Button_Onclick(GameObject& button);

 protected:
  void OnAwake() override;
};

}  // namespace lanehold
