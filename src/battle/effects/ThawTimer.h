#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/scene/Ref.h"

namespace lanehold {

class Component;

// When a frozen character thaws. Every freeze asks for a thaw some seconds on, and the thaw
// comes once the freeze that ends last is over: a second freeze during the first makes it last
// longer, a shorter one changes nothing. The waits are delayed actions of the host, which owns
// the timer, so they die with it.
class ThawTimer {
 public:
  // Runs `onThaw` `seconds` of game time from now, unless a freeze that ends later holds on.
  void Freeze(const Ref<Component>& host, float seconds, std::function<void()> onThaw);

 private:
  double thawAt_ = -std::numeric_limits<double>::infinity();
  std::uint64_t freezes_ = 0;
  std::uint64_t lastToEnd_ = 0;  // the freeze whose end is the thaw
};

}  // namespace lanehold
