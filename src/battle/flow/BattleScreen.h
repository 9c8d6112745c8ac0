#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;

// What the battle asks of its screen: the level title before the fight, the results and energy
// dialogs, the curtain on its ways out, and the HUD's reactions to what happens on the field.
// The battle's screen implements it and registers in `Battle::Screen`; while that slot is empty
// the battle goes on without a screen (no title, no dialogs, no curtain).
class BattleScreen : public virtual Lifetime {
 public:
  virtual ~BattleScreen() = default;

  // Shows the level title, then runs `then` (the battle starts there).
  virtual void ShowLevelTitle(std::function<void()> then) = 0;
  // Opens the results dialog of the battle just over.
  virtual void ShowResults() = 0;
  // Opens the energy dialog; `afterRefill` says where to go once the energy is back.
  virtual void AskForEnergy(std::vector<std::string> afterRefill) = 0;
  // Closes the curtain, runs `halfway` behind it (a scene loads there) and opens it again.
  virtual void LeaveThroughCurtain(std::function<void()> halfway) = 0;
  // Points out a zombie kind the player meets for the first time.
  virtual void AnnounceNewEnemy(const std::string& enemyID) = 0;
  // Flashes the counter of units lost.
  virtual void FlashUnitsLost() = 0;
  // The screen object a coin moves onto to fly over the HUD; none when the screen has no root.
  virtual GameObject* CoinLayer() const = 0;
  // Where the gold counter is, in world space, for a collected coin's flight; none without one.
  virtual std::optional<Vec2> GoldCounterPosition() const = 0;
};

}  // namespace lanehold
