#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

class UIController;
class UIControllerGameplay;
class UIControllerMenu;

// The screens' slots of the hub: the current screen's controller (`UI`), and the main menu's or
// the battle's own (`UIMenu`, `UIGameplay`). Each belongs to its scene and dies with it.
struct Screens {
  static inline Ref<UIController> UI;
  static inline Ref<UIControllerGameplay> UIGameplay;
  static inline Ref<UIControllerMenu> UIMenu;
};

}  // namespace lanehold
