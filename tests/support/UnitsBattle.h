#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"
#include "support/TestSupport.h"

namespace lanehold::test {

// Where the battle's screenshots go; an empty name takes none (a headless run draws nothing).
struct UnitsBattleShots {
  std::string dragging;   // the rifleman dragged over the battlefield, free positions showing
  std::string fullSwing;  // three kinds fighting, one upgraded, one waiting for a reload, coins
  std::string won;        // the results over the won battle
};

// The shipped first level played through the whole life of a unit, by a player who has reached
// the fourth level, so that the twin gunner, the farmer and the rifleman can be placed (a
// prepared save). The gunner goes into lane 2 and the farmer into lane 1 at once, the rifleman
// into lane 3 once the gold has come back; the first coins are tapped as the first zombies
// fall; a finger held now and then on the gunner and on the farmer reloads the gunner when it
// runs dry and upgrades whichever shows its upgrade cue first while the gold suffices; the
// rifleman is left empty until the full-swing moment, then tapped; taps keep the gunner and the
// rifleman loaded to the end.
//
// The script waits for what the battle brings instead of trusting the clock: the first drag
// for the first zombie, a coin tap for a coin, and the full-swing moment for the rifleman's
// reload cue and a coin lying on the field. Whether a unit's shots reach its upgrade by the middle
// of the battle depends on its critical hits, so the farmer, the cheapest unit to upgrade, upgrades
// after 8 shots instead of 10 (a table overlay); the level is the shipped one.
class UnitsBattle {
 public:
  // Prepares the save in the data folder of the run.
  explicit UnitsBattle(const std::filesystem::path& dataDirectory);

  std::string Script(const UnitsBattleShots& shots = {}) const;
  // The battle's options for the game: the first level, the overlay, a seed.
  std::vector<std::string> Arguments() const;

 private:
  ScratchDir overlay_;
};

// Where in the log, at or after `from`, a finger went down on an object of that name (among
// whatever else lay under it); nothing when it never did.
std::optional<std::size_t> TouchOn(const std::vector<LoggedEvent>& events, const std::string& name,
                                   std::size_t from = 0);

// What every such battle tells in its event log, whatever the waves: each unit placed shoots,
// zombies die and drop coins, a tapped coin pays, empty units are reloaded, one is upgraded for
// twice its price, and every zombie falls before the level is won.
void ExpectTheWholeLifeOfUnits(const std::vector<LoggedEvent>& events);

}  // namespace lanehold::test
