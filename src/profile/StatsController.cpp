#include "profile/StatsController.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Master.h"
#include "core/QuestProgress.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/system/LocalTime.h"
#include "profile/Profile.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(StatsController);

namespace {

constexpr const char* kGemKey = "Gem";
constexpr const char* kStarKey = "Star";
constexpr const char* kEnergyKey = "Energy";
constexpr const char* kMaxEnergyKey = "MaxEnergy";
constexpr const char* kTimesPlayKey = "TimesPlay";
constexpr const char* kTimesLevelCompleteKey = "TimesLevelComplete";
constexpr std::array kCounterKeys{kGemKey,       kStarKey,      kEnergyKey,
                                  kMaxEnergyKey, kTimesPlayKey, kTimesLevelCompleteKey};
constexpr float kCountdownTick = 1;
// Minutes per energy unit before any growth.
constexpr float kFirstMinutesPerEnergy = 5;
// Balances and counters are never below zero.
constexpr IntRange kCount{0, INT_MAX};
// The countdown the game stores is within a refill period either way (a clock set back adds to
// it); one beyond a day is none it wrote.
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr IntRange kCountdown{-kSecondsPerDay, kSecondsPerDay};

// Limits a wide result to the int range instead of letting it wrap: 3000000000 becomes INT_MAX.
int Clamped(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// What the time away from the game is worth: whole units refilled, and the seconds of the
// current unit already refilled beyond them.
struct TimeAway {
  long long gained = 0;
  long long secondsIntoUnit = 0;
};

// Example: 754 seconds at 5 minutes per unit are 12 whole minutes and 34 seconds. That gains 2
// units, and the 2 minutes left over plus the 34 seconds put 154 seconds into the next unit.
TimeAway Refilled(long long secondsAway, int minutesPerUnit) {
  // This also keeps a period under one minute from dividing by zero. For a negative time the
  // remainder is negative too: -90 gives -30, which lengthens the countdown by 30 seconds.
  if (secondsAway < 60 || minutesPerUnit < 1) return {0, secondsAway % 60};
  const long long minutes = secondsAway / 60;
  return {minutes / minutesPerUnit, secondsAway % 60 + minutes % minutesPerUnit * 60};
}

}  // namespace

void StatsController::DescribeFields(FieldList<StatsController>& fields) {
  fields.Add("firstGemPerEnergy", &StatsController::firstGemPerEnergy)
      .Add("increasePercentGemPerEnergyPerLevel",
           &StatsController::increasePercentGemPerEnergyPerLevel);
}

void StatsController::Awake() {
  Master::RegisterIfEmpty(Profile::Stats, *this);
  Master::RegisterIfEmpty(Tables::PlayerPurse, *this);
  ReadData();
  GetEngine().App().AddLifecycleListener(
      SelfRef(), [this](Application::LifecycleEvent event) { OnApplicationEvent(event); });
}

void StatsController::Start() {
  // The credit comes first, so the first tick already works with the corrected countdown.
  CheckEnergyGot();
  CountdownTimeEnergy();
}

void StatsController::OnDestroy() {
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

void StatsController::OnApplicationEvent(Application::LifecycleEvent event) {
  if (event == Application::LifecycleEvent::Foreground) {
    CheckEnergyGot();
  } else {
    // Every event other than Foreground is treated as leaving.
    SetLastTimeInGame();
  }
}

// ---- Properties ----

void StatsController::Gem(int value) {
  if (value > _gem) ReportQuestProgress(kGemsEarnedQuest.ID(), std::int64_t{value} - _gem);
  Store(_gem, value);
}

void StatsController::Star(int value) {
  if (value > _star) ReportQuestProgress(kStarsEarnedQuest.ID(), std::int64_t{value} - _star);
  Store(_star, value);
}

void StatsController::MaxEnergy(int value) {
  Store(_maxEnergy, value);
}

void StatsController::TimesPlay(int value) {
  Store(_timesPlay, value);
}

void StatsController::TimesLevelComplete(int value) {
  Store(_timesLevelComplete, value);
}

void StatsController::Energy(int value, std::string_view reason) {
  const int before = _energy;
  // Energy spent, as asked for: setting -1 from 0 still counts one.
  if (value < before) ReportQuestProgress(kEnergySpentQuest.ID(), std::int64_t{before} - value);
  _energy = value;
  if (_energy > _maxEnergy) _energy = _maxEnergy;
  if (_energy < 0) _energy = 0;
  // The first unit spent from full energy starts a whole refill period: what the countdown
  // held while the energy was full (nothing on a first start, the rest of a long absence) is
  // not time already refilled.
  if (before >= _maxEnergy && _energy < _maxEnergy) {
    timeRemainingCountdownEnergy = FillPeriodSeconds();
  }
  SaveData();
  const int after = _energy;
  if (after == before) return;
  GetEngine().Events().Emit("energy", {{"energy", std::int64_t{after}},
                                       {"change", std::int64_t{after} - before},
                                       {"reason", std::string(reason)}});
}

void StatsController::ReportQuestProgress(std::string_view questID, std::int64_t amount) {
  if (!Master::QuestData) return;
  const auto clamped = std::min<std::int64_t>(amount, std::numeric_limits<int>::max());
  Master::QuestData->IncreaseProgressValue(questID, static_cast<int>(clamped), true);
}

void StatsController::Store(ProtectedValue<int>& field, int value) {
  field = value;
  SaveData();
}

int StatsController::LastLevel() const {
  return Tables::LevelData ? Tables::LevelData->lastLevel : 0;
}

int StatsController::GemPerEnergy() const {
  // The cast cuts the price to whole gems.
  return static_cast<int>(Master::IncreaseValues(static_cast<float>(firstGemPerEnergy), LastLevel(),
                                                 increasePercentGemPerEnergyPerLevel));
}

int StatsController::minuteFillPerEnergy() const {
  // The percentage that raises the gem price also lengthens the refill time, so tuning that field
  // changes both.
  return static_cast<int>(Master::IncreaseValues(kFirstMinutesPerEnergy, LastLevel(),
                                                 increasePercentGemPerEnergyPerLevel));
}

// ---- Storage ----

void StatsController::SaveData() {
  ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  prefs.SetInt(kGemKey, _gem);
  prefs.SetInt(kStarKey, _star);
  prefs.SetInt(kEnergyKey, _energy);
  prefs.SetInt(kMaxEnergyKey, _maxEnergy);
  prefs.SetInt(kTimesPlayKey, _timesPlay);
  prefs.SetInt(kTimesLevelCompleteKey, _timesLevelComplete);
  prefs.Save();
}

void StatsController::ReadData() {
  const ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  _gem = prefs.GetInt(kGemKey, kCount, 0);
  _star = prefs.GetInt(kStarKey, kCount, 0);
  _energy = prefs.GetInt(kEnergyKey, {0, kStartMaxEnergy}, 0);
  _timesPlay = prefs.GetInt(kTimesPlayKey, kCount, 0);
  _timesLevelComplete = prefs.GetInt(kTimesLevelCompleteKey, kCount, 0);
  _maxEnergy = kStartMaxEnergy;
  // Every start stores all six counters: any of them left makes this no first start, even
  // with other entries missing.
  firstStart_ =
      std::ranges::none_of(kCounterKeys, [&](const char* key) { return prefs.HasKey(key); });
  // The rating dialog writes this one to the plain store.
  isClickedRating = prefs.GetIntAcceptingPlain(kIsClickedRatingKey, 0) != 0;
}

// ---- Energy over time ----

void StatsController::CheckEnergyGot() {
  const ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  const std::string left = prefs.GetString(kLastTimeInGameKey);
  if (left.empty() && firstStart_) {
    firstStart_ = false;
    Energy(MaxEnergy(), "first_start");
    return;
  }
  firstStart_ = false;
  const long long remaining = prefs.GetInt(kLastTimeRemainingEnergyKey, kCountdown, 0);
  long long secondsAway = 0;
  if (const auto leftAt = ParseStoredDateTime(left)) {
    secondsAway = WholeSecondsBetween(*leftAt, GetEngine().App().Now());
  } else {
    const std::string found = left.empty() ? "is missing" : "holds \"" + left + "\"";
    Log::Warning(GetEngine().Prefs().File().string() + ": \"" + kLastTimeInGameKey + "\" " + found +
                 ", not a date and time \"yyyy-MM-dd HH:mm:ssZ\"; no energy is credited for the "
                 "time away");
  }
  // A clock set back gives a negative time away: nothing is credited, and the countdown moves
  // back by the part of a minute.
  const TimeAway away = Refilled(secondsAway, minuteFillPerEnergy());
  Energy(Clamped(Energy() + std::min<long long>(away.gained, MaxEnergy())), "away");
  timeRemainingCountdownEnergy = Clamped(remaining - away.secondsIntoUnit);
}

void StatsController::CountdownTimeEnergy() {
  // Schedules a single tick. The chain goes on because TickEnergyCountdown calls this method again
  // at its end, in the background too.
  Master::WaitAndDo(
      kCountdownTick, [this] { TickEnergyCountdown(); }, SelfRef(), true);
}

void StatsController::TickEnergyCountdown() {
  // In the background the time counts as away, credited on the return.
  if (!GetEngine().App().InBackground()) {
    if (Energy() < MaxEnergy()) {
      timeRemainingCountdownEnergy -= 1;
      if (timeRemainingCountdownEnergy <= 0) {
        Energy(Energy() + 1, "countdown");
        timeRemainingCountdownEnergy = FillPeriodSeconds();
      }
    } else {
      // While energy is full the countdown is held at a whole period, 300 seconds for 5 minutes,
      // so the wait for a unit starts from the beginning once energy is spent.
      timeRemainingCountdownEnergy = FillPeriodSeconds();
    }
  }
  CountdownTimeEnergy();
}

void StatsController::SetLastTimeInGame() {
  ProtectedPreferences& prefs = GetEngine().SecurePrefs();
  prefs.SetString(kLastTimeInGameKey, FormatStoredDateTime(GetEngine().App().Now()));
  prefs.SetInt(kLastTimeRemainingEnergyKey, timeRemainingCountdownEnergy);
  prefs.Save();
}

}  // namespace lanehold
