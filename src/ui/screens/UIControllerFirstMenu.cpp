/*
 * Answers the title screen's buttons, which arrive as messages carrying the clicked object. One
 * handler picks the action by that object's name, the other flips an audio switch and redraws the
 * crosses. The widgets are looked up in AssignObject, which the base class calls before OnAwake
 * and OnStart, so they are in place before a message or SetSettings needs them.
 */
#include "ui/screens/UIControllerFirstMenu.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/screens/Screens.h"
#include "ui/widgets/AudioSwitches.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UIControllerFirstMenu);

namespace {

// Handlers of the title screen's buttons receive the clicked button's object.
GameObject* ClickedButton(const Message& message) {
  // A message without a button, or with one that is already gone, gives null, and the handlers are
  // then not called.
  const auto* button = message.PayloadAs<Ref<GameObject>>();
  return button ? button->Get() : nullptr;
}

}  // namespace

void UIControllerFirstMenu::AssignObject() {
  soundTexture = Master::GetComponentOfChild<TextureWidget>(uiRoot.Get(), "Sound");
  musicTexture = Master::GetComponentOfChild<TextureWidget>(uiRoot.Get(), "Music");
}

void UIControllerFirstMenu::OnAwake() {
  Master::RegisterIfEmpty<UIController>(Screens::UI, *this);
  On("Button_OnClick", [this](const Message& message) {
    if (GameObject* button = ClickedButton(message)) Button_OnClick(*button);
  });
  On("ToggleAudioSettingButton_OnClick", [this](const Message& message) {
    if (GameObject* button = ClickedButton(message)) ToggleAudioSettingButton_OnClick(*button);
  });
}

void UIControllerFirstMenu::OnStart() {
  if (Master::Audio) Master::Audio->PlayBackgroundMusic("bg_menu", 1, false);
  SetSettings();
  ShowMoreGamesWhenLinked();
}

void UIControllerFirstMenu::ShowMoreGamesWhenLinked() {
  GameObject* more = Master::GetChildByName(uiRoot.Get(), "Button_More");
  if (more) more->SetActive(!MoreGamesLink().empty());
}

std::string UIControllerFirstMenu::MoreGamesLink() {
  // Without the hub the link counts as empty, which hides the button and makes a click on it open
  // nothing.
  const Master* hub = Master::instance.Get();
  if (!hub) return {};
  return hub->linkGooglePlayDeveloperStore;
}

void UIControllerFirstMenu::OnUpdate() {
  if (GetEngine().GetInput().BackPressed()) OpenExitDialog();
}

void UIControllerFirstMenu::Button_OnClick(GameObject& button) {
  Master::PlaySoundButtonClick();
  const std::string& name = button.Name();
  const Master* hub = Master::instance.Get();
  // The names have to match the scene's objects; an unknown one only plays the click sound.
  if (name == "Button_Play") {
    Engine& engine = GetEngine();
    // The action captures the engine and not the screen, because the curtain holds it until the
    // doors meet 0.6 s later.
    Transition([&engine] { engine.LoadScene("Menu"); }, nullptr, 0.6f, 0.2f);
  } else if (name == "Button_Rate" && hub) {
    GetEngine().App().OpenUrl(hub->linkGooglePlay);
  } else if (name == "Button_More") {
    if (const std::string link = MoreGamesLink(); !link.empty()) GetEngine().App().OpenUrl(link);
  } else if (name == "Button_Exit") {
    OpenExitDialog();
  }
}

void UIControllerFirstMenu::OpenExitDialog() {
  ShowDialog(Dialog::ListDialogs::ExitGameDialog, 0.4f, {}, nullptr, nullptr,
             DialogController::ShowDialogType::FromTop, true, false, true);
}

void UIControllerFirstMenu::ToggleAudioSettingButton_OnClick(GameObject& button) {
  // The switch flips first; redrawing before it would show the state from before the click.
  ToggleAudioSwitch(button, {"Sound", "Music"});
  SetSettings();
}

void UIControllerFirstMenu::SetSettings() {
  ShowAudioCrosses(soundTexture, musicTexture);
}

}  // namespace lanehold
