#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Engine;
class GameObject;

// What the built-in player sees of a running battle, read from the scene each time it decides:
// every item carries the object it is about and where it shows on screen, in design pixels.
struct BattleView {
  struct Card {
    Ref<GameObject> object;
    Vec2 point;
    int price = 0;
  };
  struct Skill {
    Ref<GameObject> object;
    Vec2 point;
    std::string id;  // "01" the charge, "02" the freeze, "03" the air strike
  };
  struct Position {
    Ref<GameObject> object;
    Vec2 point;
    int lane = 0;
  };
  struct Unit {
    Ref<GameObject> object;
    Vec2 point;
    int lane = 0;
    bool needsReload = false;
    bool canUpgrade = false;  // the upgrade cue shows
    int upgradePrice = 0;
  };
  struct Zombie {
    Vec2 point;
    int lane = 0;
  };
  struct Coin {
    Ref<GameObject> object;
    Vec2 point;
  };

  int gold = 0;
  std::vector<int> zombieLanes;  // the lanes the level's waves walk, in order
  std::vector<Card> readyCards;  // placeable now: unlocked, paid for, cooled down
  std::vector<Skill> readySkills;
  std::vector<Position> freePositions;  // left to right within each lane
  std::vector<Unit> units;
  std::vector<Zombie> zombies;
  std::vector<Coin> coins;
};

// The battle on screen now; nothing when no battle runs.
std::optional<BattleView> ReadBattle(Engine& engine);

}  // namespace lanehold
