/*
 * Waits for the touch message and loads the scene "Play" if the object has the expected name;
 * under another name the touch does nothing.
 */
#include "ui/widgets/ButtonController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ButtonController);

void ButtonController::Awake() {
  On("OnTouchIn", [this](const Message&) { OnTouchIn(); });
}

void ButtonController::OnTouchIn() {
  if (Object().Name() == "Button_GoToLevel") GetEngine().LoadScene("Play");
}

}  // namespace lanehold
