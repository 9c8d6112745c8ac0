#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

// Where the unit and skill tables take the price of an upgrade from: the player's stars and
// gems. The player's stats implement it and register in `Tables::PlayerPurse`.
class Purse : public virtual Lifetime {
 public:
  virtual ~Purse() = default;

  // Take the price from the balance, which saves itself.
  virtual void PayStars(int stars) = 0;
  virtual void PayGems(int gems) = 0;
};

}  // namespace lanehold
