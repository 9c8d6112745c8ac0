/*
 * Rolls the number of coins a dead zombie leaves and puts that many on the battlefield;
 * RollGoldDrops only returns a count, and DropGold takes one without knowing how it was drawn.
 */
#include "battle/coins/EnemyGoldDrop.h"

#include "battle/coins/GoldDrop.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/Master.h"
#include "platform/base/Random.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace lanehold {

int RollGoldDrops(std::string_view coinDrop, Random& random) {
  const auto entries = SplitList(coinDrop, ',');
  if (entries.empty()) return 0;
  // Range leaves out its upper bound, so the size itself is the limit. For "1,1,2" the index is 0,
  // 1 or 2, and the repeated entry gives one coin two chances in three.
  const auto& chosen =
      entries[static_cast<std::size_t>(random.Range(0, static_cast<int>(entries.size())))];
  return ParseInt(chosen).value_or(0);
}

void DropGold(int count, Vec2 position, const SpriteRenderer* zombie) {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const auto drop = count > 0 ? Master::GetGameObjectInPrefabs("GoldDrop") : nullptr;
  if (!drop || !gameplay || !gameplay->gameplayRoot) return;
  GameObject& root = *gameplay->gameplayRoot;
  for (int i = 0; i < count; ++i) {
    const Ref<GameObject> coin = root.GetEngine().Instantiate(*drop, &root);
    coin->SetPosition(position);
    auto* controller = coin->GetComponent<GoldDrop>();
    // This has to come before the coin's Start, which sends a coin that knows no zombie straight
    // to the HUD.
    if (zombie && controller) controller->DropFrom(*zombie);
  }
}

}  // namespace lanehold
