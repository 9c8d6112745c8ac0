#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class Label;

// "You got": the gems and stars just paid (its arguments, gems first), with the reward sound and
// a burst of stars. Its button closes it.
class GotRewardDialog : public DialogController {
 public:
  Ref<Label> gemValueLabel;
  Ref<Label> starValueLabel;

  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;

 protected:
  void AssignObjects() override;
  void OnAwake() override;
};

}  // namespace lanehold
