/*
 * Loads the "Play" scene when an object named "Button_GoToLevel" receives "OnTouchIn"; on an
 * object of another name the message does nothing.
 */
#include "ui/ButtonController.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ButtonController);

void ButtonController::Awake() {
  On("OnTouchIn", [this](const Message&) { OnTouchIn(); });
}

void ButtonController::OnTouchIn() {
  if (Object().Name() == "Button_GoToLevel") GetEngine().LoadScene("Play");
}

}  // namespace lanehold
