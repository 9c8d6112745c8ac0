/*
 * Runs the menu screen: it publishes itself through Master, starts the menu music, and turns the
 * "OpenPanel_OnClick" message into a transition to the "FirstMenu" scene when the back button sent
 * it and the current panel is 0.
 */
#include "ui/UIControllerMenu.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UIControllerMenu);

void UIControllerMenu::OnAwake() {
  Master::RegisterIfEmpty<UIController>(Master::UI, *this);
  Master::UIMenu = RefAs<UIControllerMenu>();
  On("OpenPanel_OnClick", [this](const Message& message) {
    const auto* button = message.PayloadAs<Ref<GameObject>>();
    if (button && *button) OpenPanel_OnClick(**button);
  });
}

void UIControllerMenu::OnStart() {
  // Dialogs stop game time by setting the scale to 0, so the menu sets its own instead of relying
  // on what the last scene left.
  GetEngine().GetClock().SetTimeScale(1);
  if (Master::Audio) Master::Audio->PlayBackgroundMusic("bg_menu", 1, false);
}

void UIControllerMenu::OpenPanel_OnClick(GameObject& button) {
  Master::PlaySoundButtonClick();
  if (button.Name() == "BackButton" && currentPanel == 0) GoToFirstMenu();
}

void UIControllerMenu::GoToFirstMenu() {
  Engine& engine = GetEngine();
  Transition([&engine] { engine.LoadScene("FirstMenu"); }, nullptr, 0.6f, 0.2f);
}

}  // namespace lanehold
