#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace lanehold {

class GameObject;
class TextureWidget;

// Makes its object's widget clickable. A click (press and release over the button) sends the
// message `message` to `target` (default: this object) with this button's object as payload
// (a Ref<GameObject>), so one handler can serve several buttons and tell them by name. While
// pressed, the widget shows `pressedTexture` (when given); while disabled, `disabledTexture`
// and no clicks.
class Button : public Component {
 public:
  Ref<GameObject> target;
  std::string message;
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
  void ShowTexture(const std::string& texture);

  bool pressed_ = false;
};

}  // namespace lanehold
