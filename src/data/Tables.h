#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

class UnitDataController;
class EnemyDataController;
class SkillDataController;
class LevelDataController;
class ProductDataController;

// The tables' slots of the hub: each table controller registers here when it is created, under
// the hub's registry rule (Master::RegisterIfEmpty). They live on persistent objects, so the
// slots hold for the whole run.
struct Tables {
  static inline Ref<UnitDataController> UnitData;
  static inline Ref<EnemyDataController> EnemyData;
  static inline Ref<SkillDataController> SkillData;
  static inline Ref<LevelDataController> LevelData;
  static inline Ref<ProductDataController> ProductData;
};

}  // namespace lanehold
