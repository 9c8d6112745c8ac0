#pragma once

#include "battle/units/UnitController.h"

namespace lanehold {

// A unit whose shots are short-lived bursts (`bulletLifetime` seconds each) fired without a shot
// animation, so a playing one never holds them back (the flamer's flames, the tesla engineer's
// arcs); upgraded, a second burst follows the first `secondBurstDelay` seconds later.
class BurstingUnit : public UnitController {
 public:
  float secondBurstDelay = 0;

  template <class Self>
  static void DescribeFields(FieldList<Self>& fields) {
    DescribeKindFields(fields);
    fields.Add("secondBurstDelay", &BurstingUnit::secondBurstDelay);
  }

 protected:
  void Shoot() override;
};

}  // namespace lanehold
