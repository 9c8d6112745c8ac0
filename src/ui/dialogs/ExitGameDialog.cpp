/*
 * Tells the buttons apart by the name of the clicked object, which the click message carries as
 * its payload.
 */
#include "ui/dialogs/ExitGameDialog.h"

#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(ExitGameDialog);

void ExitGameDialog::OnAwake() {
  On("Button_Onclick", [this](const Message& message) {
    const auto* button = message.PayloadAs<Ref<GameObject>>();
    if (button && *button) Button_Onclick(**button);
  });
}

void ExitGameDialog::Button_Onclick(GameObject& button) {
  Master::PlaySoundButtonClick();
  if (button.Name() == "Button_Yes") {
    Engine& engine = GetEngine();
    // The delayed call captures the engine and not the dialog, so it touches no dialog member when
    // it runs.
    Master::WaitAndDo(
        1, [&engine] { engine.Quit(); }, Master::instance);
    return;
  }
  Close();
}

}  // namespace lanehold
