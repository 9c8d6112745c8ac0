#pragma once

#include <string>

namespace lanehold {

class Camera;
class Engine;

// The game's cameras, each known by the layer it draws, which every scene's layout keeps: the
// battle camera draws "Gameplay", the card row's camera (drawn just after it) "CardRow", the
// screen camera (the in-play HUD, the menu or the title) "UI", the backdrop camera "Background"
// and the dialog camera "Dialog". Each lookup gives the active camera of that layer, or nullptr
// in a scene without one.
struct GameCameras {
  static inline const std::string kBattleLayer = "Gameplay";
  static inline const std::string kCardRowLayer = "CardRow";
  static inline const std::string kScreenLayer = "UI";
  static inline const std::string kBackgroundLayer = "Background";
  static inline const std::string kDialogLayer = "Dialog";

  static Camera* Battle(Engine& engine);
  static Camera* CardRow(Engine& engine);
  static Camera* Screen(Engine& engine);
  static Camera* Background(Engine& engine);
  static Camera* Dialog(Engine& engine);
};

}  // namespace lanehold
