#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class Label;

// "Level N" with a go button: closing it makes N the level to play and starts it behind the
// curtain. Its first argument is the level number. The close button only closes.
class LevelSelectDialog : public DialogController {
 public:
  static constexpr float kCloseSeconds = 0.25f;

  Ref<Label> levelTitleLabel;
  int levelIndex = 0;

  // What the dialog expects when it cannot show `arguments` (one level number of the level
  // table); nothing when it can.
  static std::optional<std::string> RefusedArguments(const std::vector<std::string>& arguments);

  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;
  void GoButton_OnClick();
  void CloseButton_OnClick();

 protected:
  void AssignObjects() override;
  void OnAwake() override;

 private:
  bool closing_ = false;
};

}  // namespace lanehold
