/*
 * Turns presses and releases into clicks and keeps the widget's picture in step with the button's
 * state. OnPress arms the button, and OnRelease clicks only if it is still armed, enabled and
 * under the pointer. State changes end in ShowState, which compares the widget's texture with
 * shown_ to notice a picture set from outside.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Button);

void Button::DescribeFields(FieldList<Button>& fields) {
  fields.Add("target", &Button::target)
      .Add("message", &Button::message)
      .Add("normalTexture", &Button::normalTexture)
      .Add("pressedTexture", &Button::pressedTexture)
      .Add("disabledTexture", &Button::disabledTexture)
      .Add("isEnabled", &Button::isEnabled);
}

void Button::Awake() {
  if (const TextureWidget* picture = Picture()) {
    if (normalTexture.empty()) normalTexture = picture->texture;
    // Recorded before ShowState runs; otherwise the widget's initial picture would look like a new
    // one and replace a normalTexture given in the fields.
    shown_ = picture->texture;
  }
  ShowState();
}

void Button::SetEnabled(bool enabled) {
  isEnabled = enabled;
  // Disabling drops a press in progress, so the release that follows does nothing, even if the
  // button is enabled again first.
  if (!enabled) pressed_ = false;
  ShowState();
}

void Button::OnPress() {
  if (!isEnabled) return;
  pressed_ = true;
  ShowState();
}

void Button::OnRelease(bool overButton) {
  if (!pressed_) return;
  // Cleared before Click, so handlers already see the button as released.
  pressed_ = false;
  ShowState();
  if (overButton && isEnabled) Click();
}

void Button::Click() {
  const auto self = Object().SelfRef();
  GetEngine().Events().Emit(
      "button_clicked",
      {{"button", Object().Name()}, {"id", static_cast<std::int64_t>(Object().InstanceId())}});
  if (message.empty()) return;
  GameObject* receiver = target ? target.Get() : self.Get();
  const auto keepReceiver = receiver->shared_from_this();  // a handler may destroy it at once
  receiver->SendMessage(message, self);
}

void Button::ShowState() {
  TextureWidget* picture = Picture();
  if (!picture) return;
  // Game code may give the widget a new picture (a level button's background); that becomes
  // the normal one.
  if (picture->texture != shown_) normalTexture = picture->texture;
  // A state without a texture of its own falls through to the normal one.
  if (!isEnabled && !disabledTexture.empty()) {
    ShowTexture(disabledTexture);
  } else if (pressed_ && !pressedTexture.empty()) {
    ShowTexture(pressedTexture);
  } else {
    ShowTexture(normalTexture);
  }
}

void Button::ShowTexture(const std::string& texture) {
  if (TextureWidget* picture = Picture()) picture->texture = texture;
  shown_ = texture;
}

TextureWidget* Button::Picture() const {
  return Object().GetComponent<TextureWidget>();
}

}  // namespace lanehold
