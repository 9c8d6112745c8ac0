/*
 * Builds a fresh snapshot of the running battle for the built-in player. ReadBattle takes the gold
 * and the wave lanes from the battle's controllers, then hands one BattleView through three
 * readers that append cards, positions and characters. A reader drops an item whose point on
 * screen cannot be found, so each entry that is listed has a place to touch.
 */
#include "app/BattleView.h"

#include <algorithm>

#include "app/SceneQuery.h"
#include "app/Script.h"
#include "battle/cards/SkillSelect.h"
#include "battle/cards/UnitSelect.h"
#include "battle/coins/GoldDrop.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/flow/LevelController.h"
#include "battle/units/UnitController.h"
#include "battle/zombies/EnemyController.h"
#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

// A null reference counts as hidden, so fields that may be unset, such as reloadAlert, can be
// passed without a check.
bool Shows(const Ref<GameObject>& object) {
  return object && object->ActiveInHierarchy();
}

std::vector<int> LanesOfWaves(const LevelController& level) {
  std::vector<int> lanes;
  for (const auto& wave : level.currentLevelData.ListWaves) {
    for (const auto& sequence : wave.ListSequences) {
      for (const auto& enemy : sequence.ListEnemyAtSequence) lanes.push_back(enemy.Lane);
    }
  }
  // std::unique drops only equal neighbours, so the sort has to come first: 3, 1, 3 becomes 1, 3,
  // 3 and then 1, 3.
  std::sort(lanes.begin(), lanes.end());
  lanes.erase(std::unique(lanes.begin(), lanes.end()), lanes.end());
  return lanes;
}

void ReadCards(Engine& engine, BattleView& view) {
  for (UnitSelect* card : ActiveComponents<UnitSelect>(engine)) {
    if (card->isLock || !card->isCanSelect || card->isCountingdown || Shows(card->blockByZombie))
      continue;
    // Each card is held against the whole gold, not what is left after another: with 60 gold, two
    // cards of 50 are both listed. A price equal to the gold passes.
    if (card->unitData.Price > view.gold) continue;
    if (const auto point = ScreenPointOf(engine, card->Object())) {
      view.readyCards.push_back({RefOf(&card->Object()), *point, card->unitData.Price});
    }
  }
  for (SkillSelect* card : ActiveComponents<SkillSelect>(engine)) {
    if (card->isLock || !card->isCanSelect || card->isCountingdown) continue;
    if (const auto point = ScreenPointOf(engine, card->Object())) {
      view.readySkills.push_back({RefOf(&card->Object()), *point, card->skillData.SkillID});
    }
  }
}

void ReadPositions(Engine& engine, const LaneController& lanes, BattleView& view) {
  for (const auto& [position, unit] : lanes.listUnitAtPosition) {
    // An entry with a unit is occupied. The list's order is kept, so the order promised for
    // freePositions rests on listUnitAtPosition.
    if (!position || unit) continue;
    if (const auto point = CameraPointOf(engine, *position)) {
      view.freePositions.push_back({position, *point, LaneController::LaneOfPosition(*position)});
    }
  }
}

void ReadCharacters(Engine& engine, BattleView& view) {
  for (UnitController* unit : ActiveComponents<UnitController>(engine)) {
    if (!unit->status.IsActive || unit->IsDead()) continue;
    if (const auto point = ScreenPointOf(engine, unit->Object())) {
      // Gold plays no part in canUpgrade, so the price goes along for the caller to compare.
      view.units.push_back({RefOf(&unit->Object()), *point, unit->status.CurrentLane,
                            Shows(unit->reloadAlert), unit->IsCanUpgrade() && !unit->IsUpgraded(),
                            unit->UpgradePrice()});
    }
  }
  for (EnemyController* zombie : ActiveComponents<EnemyController>(engine)) {
    // Lane 0 is kept out, so no listed zombie carries it.
    if (zombie->IsDead() || zombie->status.CurrentLane == 0) continue;
    if (const auto point = ScreenPointOf(engine, zombie->Object())) {
      view.zombies.push_back({*point, zombie->status.CurrentLane});
    }
  }
  for (GoldDrop* coin : ActiveComponents<GoldDrop>(engine)) {
    // A coin already on its way to the counter needs no second touch.
    if (coin->IsCollecting()) continue;
    if (const auto point = ScreenPointOf(engine, coin->Object())) {
      view.coins.push_back({RefOf(&coin->Object()), *point});
    }
  }
}

}  // namespace

std::optional<BattleView> ReadBattle(Engine& engine) {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const LaneController* lanes = Battle::Lane.Get();
  const LevelController* level = Battle::Level.Get();
  // The readers below dereference these without a test, so one missing controller means no battle
  // at all.
  if (!gameplay || !lanes || !level) return std::nullopt;
  BattleView view;
  view.gold = gameplay->gold;
  view.zombieLanes = LanesOfWaves(*level);
  ReadCards(engine, view);
  ReadPositions(engine, *lanes, view);
  ReadCharacters(engine, view);
  return view;
}

}  // namespace lanehold
