/*
 * Keeps the state of both free rewards in four preference keys: a time or date for each reward and
 * a pending amount for each. Requests for an amount go through GetReward, which returns the stored
 * one or rolls, scales and stores a new one. The two setters record a reward as taken and delete
 * its amount, so the next request rolls again. They pay nothing out: a caller must have the amount
 * from GetReward before it calls them.
 */
#include "profile/FreeRewardController.h"

#include <chrono>
#include <optional>
#include <string>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "platform/system/LocalTime.h"

namespace lanehold {

namespace {

using Reward = FreeRewardController::Reward;

constexpr std::size_t kDateLength = 10;  // "yyyy-MM-dd"

void ReportDamaged(Engine& engine, std::string_view key, const std::string& text,
                   std::string_view expected) {
  Log::Warning(engine.Prefs().File().string() + ": \"" + std::string(key) + "\" holds \"" + text +
               "\", not " + std::string(expected) + "; it counts as absent");
}

// The local date of a moment, "yyyy-MM-dd".
std::string FormatLocalDate(WallTime time) {
  return FormatLocalDateTime(time).substr(0, kDateLength);
}

// The start of the local day a "yyyy-MM-dd" text names.
std::optional<WallTime> ParseLocalDate(std::string_view text) {
  // Text of another length, such as one that already carries a time, is refused before midnight is
  // appended.
  if (text.size() != kDateLength) return std::nullopt;
  return ParseLocalDateTime(std::string(text) + " 00:00:00");
}

// A missing key and an unreadable value both come back as nothing, but only the unreadable one is
// logged.
std::optional<WallTime> StoredMoment(Engine& engine, std::string_view key, bool dateOnly) {
  const std::string text = engine.Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  const auto moment = dateOnly ? ParseLocalDate(text) : ParseStoredDateTime(text);
  if (!moment) {
    ReportDamaged(engine, key, text,
                  dateOnly ? "a date \"yyyy-MM-dd\"" : "a date and time \"yyyy-MM-dd HH:mm:ssZ\"");
  }
  return moment;
}

// Refuses negative numbers. In "2--50" the split falls on the first dash, leaving "-50" for the
// stars, so the whole reward is refused.
std::optional<int> WholeNumber(std::string_view text) {
  const auto value = ParseInt(text);
  return value && *value >= 0 ? value : std::nullopt;
}

// "gems-stars" as written by GetReward.
std::optional<Reward> ParseReward(std::string_view text) {
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto gems = WholeNumber(text.substr(0, dash));
  const auto stars = WholeNumber(text.substr(dash + 1));
  if (!gems || !stars) return std::nullopt;
  return Reward{*gems, *stars};
}

std::string_view AmountKey(int type) {
  return type == FreeRewardController::Timed ? FreeRewardController::kCurrentRandomRewardKey
                                             : FreeRewardController::kCurrentShareRewardKey;
}

// Both ends of the range can come up: gems from {1, 2} ask for Range(1, 3).
int RollBetween(Engine& engine, const std::array<int, 2>& range) {
  return engine.GetRandom().Range(range[0], range[1] + 1);
}

// The ranges a reward type rolls its gems and stars from; an unknown type's is nothing.
std::array<std::array<int, 2>, 2> RollRanges(int type) {
  if (type == FreeRewardController::Timed) {
    return {FreeRewardController::randomRewardGem, FreeRewardController::randomRewardStar};
  }
  if (type == FreeRewardController::Share) {
    return {FreeRewardController::facebookRewardGem, FreeRewardController::facebookRewardStar};
  }
  // All zeros, so an unknown type rolls nothing.
  return {};
}

// The braces fix the order of the draws from the random generator: gems first, then stars.
Reward Roll(Engine& engine, int type) {
  const auto ranges = RollRanges(type);
  return {RollBetween(engine, ranges[0]), RollBetween(engine, ranges[1])};
}

int LastLevel() {
  return Tables::LevelData ? Tables::LevelData->lastLevel : 0;
}

// The cast drops the fraction, so a scaled amount is rounded down.
int Scaled(int amount, int lastLevel, float percentPerLevel) {
  return static_cast<int>(
      Master::IncreaseValues(static_cast<float>(amount), lastLevel, percentPerLevel));
}

Reward ScaledReward(const Reward& rolled, int lastLevel) {
  return {Scaled(rolled[0], lastLevel, FreeRewardController::increaseGemPercentPerLevel),
          Scaled(rolled[1], lastLevel, FreeRewardController::increaseStarPercentPerLevel)};
}

// A pending amount is one the type could have rolled: from the least roll before any level was
// completed to the most at the highest level completed now (it may have grown since the roll).
bool CouldHaveRolled(const Reward& reward, int type) {
  const auto ranges = RollRanges(type);
  // Gems and stars are checked separately, and one of them out of range is enough to refuse the
  // pair. The bounds go through the same scaling as a roll, so a change to the ranges or
  // percentages also changes which stored amounts are accepted.
  const Reward least = ScaledReward({ranges[0][0], ranges[1][0]}, 0);
  const Reward most = ScaledReward({ranges[0][1], ranges[1][1]}, LastLevel());
  return reward[0] >= least[0] && reward[0] <= most[0] && reward[1] >= least[1] &&
         reward[1] <= most[1];
}

}  // namespace

// The preference holds the moment the reward comes back, not when it was taken. Taken at 12:00, it
// stores 12:15, and a call at 12:05 returns 600.
int FreeRewardController::TimeRemainingFreeReward(Engine& engine) {
  const auto availableAt = StoredMoment(engine, kDateTimeGetRewardKey, false);
  if (!availableAt) return 0;
  const WallTime now = engine.App().Now();
  if (now >= *availableAt) return 0;
  return static_cast<int>(WholeSecondsBetween(now, *availableAt));
}

bool FreeRewardController::IsSharedFacebook(Engine& engine) {
  const auto sharedOn = StoredMoment(engine, kDateTimeGetShareKey, true);
  if (!sharedOn) return false;
  // Today is formatted and parsed back to drop the time of day, so both sides are the start of a
  // local day. Any other date, earlier or later, counts as not shared.
  return sharedOn == ParseLocalDate(FormatLocalDate(engine.App().Now()));
}

bool FreeRewardController::IsCanGetFreeReward(Engine& engine) {
  return TimeRemainingFreeReward(engine) == 0 || !IsSharedFacebook(engine);
}

FreeRewardController::Reward FreeRewardController::GetReward(Engine& engine, int type) {
  const std::string_view key = AmountKey(type);
  const std::string stored = engine.Prefs().GetString(key);
  if (!stored.empty()) {
    const auto pending = ParseReward(stored);
    // A pending amount is returned as stored, without scaling it again for levels completed since
    // the roll.
    if (pending && CouldHaveRolled(*pending, type)) return *pending;
    ReportDamaged(engine, key, stored, "gems and stars \"gems-stars\" this reward can roll");
  }
  const Reward reward = ScaledReward(Roll(engine, type), LastLevel());
  engine.Prefs().SetString(key, std::to_string(reward[0]) + "-" + std::to_string(reward[1]));
  // Saved at once, so that a restart finds this amount instead of rolling another.
  engine.Prefs().Save();
  return reward;
}

void FreeRewardController::SetDateTimeGetReward(Engine& engine) {
  const WallTime availableAt = engine.App().Now() + std::chrono::minutes(minuteGetRandomReward);
  engine.Prefs().SetString(kDateTimeGetRewardKey, FormatStoredDateTime(availableAt));
  engine.Prefs().DeleteKey(kCurrentRandomRewardKey);
  engine.Prefs().Save();
}

void FreeRewardController::SetDatTimeGetShareFacebookReward(Engine& engine) {
  // The local date, as IsSharedFacebook compares it, unlike the timed reward's UTC moment.
  engine.Prefs().SetString(kDateTimeGetShareKey, FormatLocalDate(engine.App().Now()));
  engine.Prefs().DeleteKey(kCurrentShareRewardKey);
  engine.Prefs().Save();
}

}  // namespace lanehold
