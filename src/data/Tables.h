#pragma once

#include "data/Purse.h"
#include "data/UnlockAnnouncer.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class UnitDataController;
class EnemyDataController;
class SkillDataController;
class LevelDataController;
class ProductDataController;

// The tables' slots of the hub: each table controller registers here when it is created, under
// the hub's registry rule (Master::RegisterIfEmpty). They live on persistent objects, so the
// slots hold for the whole run. Two slots hold what the tables need from above: the screen that
// announces unlocks (`Announcer`, registered by the battle's screen and gone with it) and the
// stars and gems upgrades are paid with (`PlayerPurse`, registered by the player's stats).
struct Tables {
  static inline Ref<UnitDataController> UnitData;
  static inline Ref<EnemyDataController> EnemyData;
  static inline Ref<SkillDataController> SkillData;
  static inline Ref<LevelDataController> LevelData;
  static inline Ref<ProductDataController> ProductData;
  static inline Ref<UnlockAnnouncer> Announcer;
  static inline Ref<Purse> PlayerPurse;
};

}  // namespace lanehold
