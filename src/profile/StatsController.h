#pragma once

#include "core/Master.h"
#include "platform/save/ProtectedValue.h"
#include "platform/scene/Component.h"

namespace lanehold {

// The player's counters as the results screens use them: the two currencies, the number of
// levels completed and whether the player agreed to rate the game. When created it takes the
// hub's `Stats` slot if that is empty. This is the surface the rewards, the results dialog and
// the rating prompt are written against; storing the counters, energy and the quests they feed
// belong to the full controller.
//
// The properties read as `Gem()` and write as `Gem(value)`.
class StatsController : public Component {
 public:
  static constexpr const char* kIsClickedRatingKey = "isClickedRating";

  ProtectedValue<bool> isClickedRating = false;

  int Gem() const { return _gem; }
  void Gem(int value) { _gem = value; }
  int Star() const { return _star; }
  void Star(int value) { _star = value; }
  int TimesLevelComplete() const { return _timesLevelComplete; }
  void TimesLevelComplete(int value) { _timesLevelComplete = value; }

 protected:
  void Awake() override { Master::RegisterIfEmpty(Master::Stats, *this); }

 private:
  ProtectedValue<int> _gem = 0;
  ProtectedValue<int> _star = 0;
  ProtectedValue<int> _timesLevelComplete = 0;
};

}  // namespace lanehold
