#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

class StatsController;
class TutorialController;

// The player's profile slots of the hub: the stats (energy, stars, gems, counters) and the
// tutorial overlay, both on persistent objects, registered under the hub's registry rule.
struct Profile {
  static inline Ref<StatsController> Stats;
  static inline Ref<TutorialController> Tutorial;
};

}  // namespace lanehold
