/*
 * Computes what a won level pays in stars and gems, credits it to the player's stats and records
 * the win in the level table. PayAndRecordWin ties the steps together: the replay test in
 * GetGemReward reads the same lastLevel that recording the win changes, so payment comes first.
 */
#include "profile/RewardController.h"

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Saturating.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"

namespace lanehold {

int RewardController::StarRewardFor(int level, int starGotAtLevel) {
  const auto perLevel = static_cast<int>(
      Master::IncreaseValues(static_cast<float>(starFirst), level, increaseStarPercentPerLevel));
  // The level's share is already cut to a whole number here and the result is cut again, so
  // merging both steps could change the amount.
  return static_cast<int>(Master::IncreaseValues(static_cast<float>(perLevel), starGotAtLevel,
                                                 increaseStarPercentPerStarGot));
}

int RewardController::GemRewardFor(int level, int starGotAtLevel, bool isReplay) {
  // Unlike the stars, the per-level value keeps its decimal.
  const float perLevel = Master::IncreaseValues(static_cast<float>(gemFirst), level,
                                                static_cast<float>(increaseGemPercenetPerLevel));
  const float full = Master::IncreaseValues(perLevel, starGotAtLevel, increaseGemPercentPerStarGot);
  // The cut comes after the replay factor, so a small reward can vanish: a full 3 gives 0.9 and
  // pays 0 gems.
  return static_cast<int>(isReplay ? full * kReplayGemFactor : full);
}

int RewardController::GetStarReward(int level, int starGotAtLevel) {
  const int reward = StarRewardFor(level, starGotAtLevel);
  if (StatsController* stats = Profile::Stats.Get())
    stats->Star(SaturatingAdd(stats->Star(), reward));
  return reward;
}

int RewardController::GetGemReward(int level, int starGotAtLevel) {
  const LevelDataController* levels = Tables::LevelData.Get();
  // With lastLevel 4, level 4 is a replay and level 5 a first win; without a level table the full
  // amount is paid.
  const bool isReplay = levels && levels->lastLevel >= level;
  const int reward = GemRewardFor(level, starGotAtLevel, isReplay);
  if (StatsController* stats = Profile::Stats.Get())
    stats->Gem(SaturatingAdd(stats->Gem(), reward));
  return reward;
}

bool RewardController::IsVictory(int unitsDead, int allowedDead, int zombiesEscaped) {
  return unitsDead < allowedDead && zombiesEscaped <= 0;
}

int RewardController::StarsFor(int unitsDead, int allowedDead) {
  // Needs a non-zero allowedDead. Losing 1 of 5 is exactly 20 %, which already gives 2 stars.
  const float lostPercent = static_cast<float>(unitsDead) / static_cast<float>(allowedDead) * 100;
  if (lostPercent < 20) return 3;
  if (lostPercent < 45) return 2;
  return 1;
}

RewardController::Payment RewardController::PayAndRecordWin(int level, int starGotAtLevel) {
  if (StatsController* stats = Profile::Stats.Get()) {
    stats->TimesLevelComplete(SaturatingAdd(stats->TimesLevelComplete(), 1));
  }
  Payment payment;
  payment.gems = GetGemReward(level, starGotAtLevel);
  payment.stars = GetStarReward(level, starGotAtLevel);
  if (LevelDataController* levels = Tables::LevelData.Get()) {
    levels->SetLastLevel(level);
    levels->SetStarAtLevel(level, starGotAtLevel);
  }
  return payment;
}

}  // namespace lanehold
