#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class TextureWidget;

// Makes its object's widget clickable. A click (press and release over the button) sends the
// message `message` to `target` (default: this object) with this button's object as payload
// (a Ref<GameObject>), so one handler can serve several buttons and tell them by name. While
// pressed, the widget shows `pressedTexture` (when given); while disabled, `disabledTexture`
// and no clicks. Every click is written to the event log as `button_clicked`.
class Button : public Component {
 public:
  Ref<GameObject> target;
  std::string message;        // "" sends nothing (the click is still logged)
  std::string normalTexture;  // default: the widget's texture when the button wakes
  std::string pressedTexture;
  std::string disabledTexture;
  bool isEnabled = true;

  static void DescribeFields(FieldList<Button>& fields);

  void SetEnabled(bool enabled);
  bool IsPressed() const { return pressed_; }

  // Called by the pointer dispatch.
  void OnPress();
  void OnRelease(bool overButton);

 protected:
  void Awake() override;

 private:
  void Click();
  // Shows the texture of the current state (disabled, pressed or normal) on the widget.
  void ShowState();
  void ShowTexture(const std::string& texture);
  TextureWidget* Picture() const;

  bool pressed_ = false;
  std::string shown_;  // what this button last put on the widget
};

}  // namespace lanehold
