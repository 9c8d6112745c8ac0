#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

// What the ad component asks of the screen on show: whether a dialog still plays out its result
// (no interstitial covers it), and the energy refill a finished rewarded video earns, which goes
// through the energy dialog on screen. Every screen implements it and registers in
// `Profile::Screen`; while that slot is empty no dialog shows and nothing is refilled.
class AdScreen : public virtual Lifetime {
 public:
  virtual ~AdScreen() = default;

  // Whether a dialog on show still plays out its result.
  virtual bool IsShowingResult() const = 0;
  // Refills the energy through the energy dialog and closes it; nothing when none is open.
  virtual void RefillEnergyThroughDialog() = 0;
};

}  // namespace lanehold
