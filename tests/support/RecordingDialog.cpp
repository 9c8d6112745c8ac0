/*
 * Copies the opening arguments, then lets the base class open the dialog, and registers the
 * component for use in templates.
 */
#include "support/RecordingDialog.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"

namespace lanehold {

void RecordingDialog::OnOpen(const std::vector<std::string>& arguments,
                             std::function<void()> closeAction) {
  openedWith = arguments;
  DialogController::OnOpen(arguments, std::move(closeAction));
}

LANEHOLD_REGISTER_COMPONENT(RecordingDialog);

}  // namespace lanehold
