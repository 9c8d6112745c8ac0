#pragma once

#include <vector>

#include "art/Figure.h"
#include "art/Rig.h"

// The pose tables: one row per frame, for each way of moving. Idle has 4 frames, the others 6.
namespace lanehold::art {

struct PoseTables {
  std::vector<Pose> idle;
  std::vector<Pose> walk;
  std::vector<Pose> attack;
  std::vector<Pose> dead;

  const std::vector<Pose>& For(Animation animation) const;
};

inline constexpr int kIdleFrames = 4;
inline constexpr int kMoveFrames = 6;

// Arms out in front, a dragging shuffle, a two-handed claw, a fall on the back.
PoseTables Shamble();
// Heavier: a slower stomp and an overhead swing of what the near hand holds.
PoseTables Stomp();
// Arms pumping, a long running stride, a lunging strike.
PoseTables Sprint();
// A rock held up in the near hand, thrown overarm; prop 1 while the hand holds it.
PoseTables Throw();
// Hands on the vest, a hunched hurry; the attack hugs forward for the blast.
PoseTables Charge();
// A waddle of a swollen body; it falls face down.
PoseTables Waddle();
// Hands on the radio set; the attack is a twist of the tuning knob.
PoseTables Operate();

}  // namespace lanehold::art
