#pragma once

#include <functional>
#include <string>

#include "platform/scene/Ref.h"

namespace lanehold {

// The screen that announces what a won level unlocks: the unit and skill tables hand it the
// dialog to open and the ids. The battle's screen implements it and registers in
// `Tables::Announcer`; while that slot is empty the tables go on without the announcement.
class UnlockAnnouncer : public virtual Lifetime {
 public:
  virtual ~UnlockAnnouncer() = default;

  // Opens the dialog `dialog` naming the units or skills `ids` ("A-B-"); `afterClose` runs when
  // it has closed. False when the dialog cannot be shown.
  virtual bool AnnounceUnlocked(const std::string& dialog, const std::string& ids,
                                std::function<void()> afterClose) = 0;
};

}  // namespace lanehold
