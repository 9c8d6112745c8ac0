#pragma once

#include "battle/flow/BattleScreen.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameplayController;
class BackgroundController;
class LaneController;
class LevelController;

// The battle's slots of the hub: the controllers of the battle scene register here when they are
// created and die with the scene, so a reloaded battle's controllers take over (the hub's
// registry rule, Master::RegisterIfEmpty). `Screen` is the battle's screen, registered by the
// screen itself (ui/screens/UIControllerGameplay).
struct Battle {
  static inline Ref<GameplayController> Gameplay;
  static inline Ref<BackgroundController> Background;
  static inline Ref<LaneController> Lane;
  static inline Ref<LevelController> Level;
  static inline Ref<BattleScreen> Screen;
};

}  // namespace lanehold
