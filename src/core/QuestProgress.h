#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace lanehold {

// What the game tells the quest table: a quest's counter grows. The quest table's controller
// (data/QuestDataController) derives from this and registers in the hub's `QuestData` slot;
// while the slot is empty callers skip the report.
//
// The deeds that count, each reported where it happens:
//   a zombie dies                    IncreaseProgressValue("01", 0, true)
//   a new highest level is completed  the level table sets "02" to it
//   the blast skill is cast          IncreaseProgressValue("03", 0, true)
//   the freeze skill is cast         IncreaseProgressValue("04", 0, true)
//   the air strike is cast           IncreaseProgressValue("05", 0, true)
//   the quest table starts           it sets "06" to the stars earned on levels
//   the gem balance rises by n       IncreaseProgressValue("08", n, true)
//   the star balance rises by n      IncreaseProgressValue("09", n, true)
//   the energy balance falls by n    IncreaseProgressValue("10", n, true)
// A value below 2 counts as one deed, so single deeds pass 0. Each of those places names its
// quest through a QuestFeed.
class QuestProgress : public Component {
 public:
  // Adds `value` to the quest's counter (a value below 2 counts as 1); unless
  // `isAllowLargerThanRequireValue`, a counter already at its requirement stays as it is.
  virtual void IncreaseProgressValue(std::string_view questID, int value,
                                     bool isAllowLargerThanRequireValue) = 0;
};

// The id of a quest, held by the code that feeds that quest. Making one records that this
// build can advance the quest, so the quest panel lists only quests something feeds: the table
// may name deeds the game has no way to do. Made at namespace or class scope, before `main`.
class QuestFeed {
 public:
  explicit QuestFeed(std::string_view questID);

  std::string_view ID() const { return id_; }
  // Whether some code of the build holds a feed for the quest.
  static bool IsFed(std::string_view questID);

 private:
  std::string_view id_;
};

}  // namespace lanehold
