#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/DialogController.h"

namespace lanehold {

// "Enjoying the game? Rate it": yes remembers the agreement (the prompt never shows again) and
// opens the game's store page; the other button just closes. Either way the prompt's action
// runs once the dialog has closed.
class RatingDialog : public DialogController {
 public:
  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;
  void YesButton_OnClick();

  // The rating prompt: when the player has not agreed to rate yet and the number of completed
  // levels is a multiple of the hub's `timesLevelCompleteToShowRatingDialog` (0 included), opens
  // "RatingDialog", which runs `actionAfterClose` once it has closed; otherwise runs it now.
  static void CheckShowRatingDialog(std::function<void()> actionAfterClose);

 protected:
  void OnAwake() override;
};

}  // namespace lanehold
