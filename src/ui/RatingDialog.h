#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/DialogController.h"

namespace lanehold {

// "Enjoying the game? Rate it": yes remembers the agreement (the prompt never shows again) and
// opens the game's store page; the other button just closes. Either way the prompt's action
// runs once the dialog has closed.
class RatingDialog : public DialogController {
 public:
  void OnOpen(const std::vector<std::string>& agruments,
              std::function<void()> closeAction) override;
  void YesButton_OnClick();

 protected:
  void OnAwake() override;
};

}  // namespace lanehold
