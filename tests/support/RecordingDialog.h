#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/DialogController.h"

namespace lanehold {

// Stands in for a dialog in a test template ("RecordingDialog"): keeps what it was opened with.
class RecordingDialog : public DialogController {
 public:
  std::vector<std::string> openedWith;
  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;
};

}  // namespace lanehold
