#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Grid;
class Template;

// The menu's library of zombies ("Library"): one card per kind of the enemy table, in table
// order, under the grid "ListZombies", named "EnemyCard_" + id. A kind the player has met shows
// its picture and name and opens its information dialog when touched; one not met yet shows its
// locked picture and "???" and cannot be touched. A last card, "EnemyCard_10", stays locked for
// ever. Every "OnOpen" rebuilds the cards.
class LibraryPanelController : public Component {
 public:
  static constexpr const char* kCardTemplate = "UI/ZombieCard";
  static constexpr const char* kEnemiesFolder = "Textures/Characters/Enemies/";
  static constexpr const char* kLockedForeverCard = "EnemyCard_10";
  static constexpr float kInfoDialogSeconds = 0.4f;

  Ref<Grid> enemyCardGrid;
  std::shared_ptr<const Template> pf_enemyCard;

  void OnOpen() { SetListEnemyCard(); }
  void SetListEnemyCard();
  // Opens the information of the kind whose card holds `card` (the card's touchable part).
  void Card_OnClick(GameObject& card);

 protected:
  void Awake() override;

 private:
  // A card with its picture and caption, touchable or not.
  void AddCard(const std::string& name, const std::string& texture, const std::string& caption,
               bool touchable);
};

}  // namespace lanehold
