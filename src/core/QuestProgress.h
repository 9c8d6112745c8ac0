#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace lanehold {

// What the game tells the quest table: a quest's counter grows. The quest table's controller
// derives from this and registers in the hub's `QuestData` slot; while no quest table is
// loaded the slot is empty and callers skip the report.
class QuestProgress : public Component {
 public:
  // Adds `value` to the quest's counter (a value below 2 counts as 1); unless
  // `isAllowLargerThanRequireValue`, a counter already at its requirement stays as it is.
  virtual void IncreaseProgressValue(std::string_view questID, int value,
                                     bool isAllowLargerThanRequireValue) = 0;
};

}  // namespace lanehold
