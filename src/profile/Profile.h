#pragma once

#include "platform/scene/Ref.h"
#include "profile/AdScreen.h"

namespace lanehold {

class StatsController;
class TutorialController;

// The player's profile slots of the hub: the stats (energy, stars, gems, counters) and the
// tutorial overlay, both on persistent objects, registered under the hub's registry rule; and
// the screen on show as the ad component sees it, registered by each screen and gone with it.
struct Profile {
  static inline Ref<StatsController> Stats;
  static inline Ref<TutorialController> Tutorial;
  static inline Ref<AdScreen> Screen;
};

}  // namespace lanehold
