/*
 * Checks loaded tables against each other and against the battle's templates. Each check reads its
 * table's XML again, because a failure has to point at the element that names the bad kind. The
 * first mismatch ends the check with an error. The controllers must have loaded their rows before
 * this runs.
 */
#include "data/TableLinks.h"

#include <set>
#include <string>

#include "core/Master.h"
#include "data/EnemyDataController.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "data/UnitDataController.h"
#include "platform/data/RequiredTable.h"

namespace lanehold {

namespace {

std::string Found(const std::string& kind) {
  return ", found \"" + kind + "\"";
}

void CheckLevelEnemies(ResourceStore& resources, const LevelDataController& levels,
                       const EnemyDataController& enemies) {
  const XmlDocument document =
      LoadRequiredXml(resources, LevelDataController::kResourcePath, "the level table");
  std::set<std::string, std::less<>> checked;
  LevelDataController::ForEachEnemy(
      document, levels.levelDataCollection,
      [&](const auto&, const LevelDataController::EnemyAtSequence& enemy, pugi::xml_node element) {
        const std::string& kind = enemy.EnemyID;
        // Levels repeat the same kinds, so one that passed is not looked up again. A kind enters
        // the set only after both tests.
        if (checked.contains(kind)) return;
        const pugi::xml_node id = element.child("EnemyID");
        if (!enemies.GetEnemyDataByID(kind)) {
          document.Fail(id, std::string("expected an enemy kind with a row in ") +
                                EnemyDataController::kResourcePath + ".xml in <EnemyID>" +
                                Found(kind));
        }
        if (!Master::GetEnemyPrefabByID(kind)) {
          document.Fail(id,
                        "expected an enemy kind with a template \"Prefabs/Characters/Enemies/"
                        "Enemy_" +
                            kind + "\" in <EnemyID>" + Found(kind));
        }
        checked.insert(kind);
      });
}

void CheckUnitTemplates(ResourceStore& resources, const UnitDataController& units) {
  const XmlDocument document =
      LoadRequiredXml(resources, UnitDataController::kResourcePath, "the unit table");
  auto row = document.Root().child("Units").children("Unit").begin();
  // The elements are walked in step with the loaded rows, which come from the same table in the
  // same order. The iterator must advance for each unit, even one whose template exists, or later
  // errors would point at the wrong row.
  for (const auto& unit : units.listUnitData) {
    const pugi::xml_node id = (row++)->child("UnitID");
    if (Master::GetUnitPrefabByID(unit.UnitID)) continue;
    document.Fail(id, "expected a unit kind with a template \"Prefabs/Characters/Units/Unit_" +
                          unit.UnitID + "\" in <UnitID>" + Found(unit.UnitID));
  }
}

}  // namespace

void CheckTableLinks(ResourceStore& resources) {
  // A reference between two tables can be checked only when both are registered.
  if (Tables::LevelData && Tables::EnemyData) {
    CheckLevelEnemies(resources, *Tables::LevelData, *Tables::EnemyData);
  }
  if (Tables::UnitData) CheckUnitTemplates(resources, *Tables::UnitData);
}

}  // namespace lanehold
