/*
 * Lets freezes overlap: each takes a number, and when its wait is over it thaws only if that
 * number is the one noted as last to end.
 */
#include "battle/effects/ThawTimer.h"

#include "core/Master.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace lanehold {

void ThawTimer::Freeze(const Ref<Component>& host, float seconds, std::function<void()> onThaw) {
  if (!host) return;
  const std::uint64_t freeze = ++freezes_;
  const double endsAt = host->GetEngine().GetClock().Time() + seconds;
  // A freeze of 5 s begun at time 10 ends at 15; one of 2 s begun at 11 ends at 13, is not noted,
  // and its thaw does nothing. When two end at the same time, the earlier one keeps the thaw.
  if (endsAt > thawAt_) {
    thawAt_ = endsAt;
    lastToEnd_ = freeze;
  }
  Master::WaitAndDo(
      seconds,
      [this, freeze, thaw = std::move(onThaw)] {
        if (freeze == lastToEnd_ && thaw) thaw();
      },
      host);
}

}  // namespace lanehold
