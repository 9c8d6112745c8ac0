#pragma once

namespace lanehold {

// The stars and gems a won level pays. Both grow with the level number and with the stars earned
// in the battle; gems are paid in full on a level's first win and at 30 % on a replay. All
// arithmetic is in single precision and the results are truncated toward zero.
class RewardController {
 public:
  static constexpr int starFirst = 50;
  static constexpr float increaseStarPercentPerLevel = 10;
  static constexpr float increaseStarPercentPerStarGot = 15;
  static constexpr int gemFirst = 3;
  static constexpr int increaseGemPercenetPerLevel = 5;
  static constexpr float increaseGemPercentPerStarGot = 10;
  static constexpr float kReplayGemFactor = 0.3f;

  // The star reward of `level` (1-based) won with `starGotAtLevel` stars, added to the player's
  // `Star` balance; returned. The same on a first win and on a replay.
  static int GetStarReward(int level, int starGotAtLevel);
  // The gem reward, added to the player's `Gem` balance; returned. A level at or below the level
  // table's `lastLevel` counts as a replay, so ask before the win is recorded.
  static int GetGemReward(int level, int starGotAtLevel);

  // The amounts alone, nothing credited.
  static int StarRewardFor(int level, int starGotAtLevel);
  static int GemRewardFor(int level, int starGotAtLevel, bool isReplay);

  // A battle is lost once the allowed number of units has died or a zombie has escaped.
  static bool IsVictory(int unitsDead, int allowedDead, int zombiesEscaped);
  // Stars of a won battle: under 20 % of the allowed units lost gives 3, under 45 % gives 2,
  // more gives 1.
  static int StarsFor(int unitsDead, int allowedDead);

  struct Payment {
    int gems = 0;
    int stars = 0;
  };
  // Everything a won level earns and records: one more level completed, the gem and star rewards
  // (gems first, while the level is not yet recorded as won), the highest level completed and
  // this battle's stars for the level when they beat its best.
  static Payment PayAndRecordWin(int level, int starGotAtLevel);
};

}  // namespace lanehold
