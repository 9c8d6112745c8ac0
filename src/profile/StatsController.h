#pragma once

#include <cstdint>
#include <string_view>

#include "core/QuestProgress.h"
#include "data/Purse.h"
#include "platform/save/ProtectedValue.h"
#include "platform/scene/Component.h"
#include "platform/system/Application.h"

namespace lanehold {

// The player's persistent counters: gems and stars (the two currencies), energy and its maximum,
// the battles started and the levels completed, and whether the player agreed to rate the game.
// Every write of a counter goes to the tamper-resistant preferences and is saved at once.
//
// Energy refills over real time, one unit every `minuteFillPerEnergy` minutes, counted down a
// second at a time while the game runs (also while a battle is paused) and credited in one go
// for the time the game was closed or in the background: leaving stores the date and time and
// the countdown, coming back reads them. It lives on a persistent start-up object in the hub's
// `Stats` slot, so the countdown runs on across scenes. It is also the purse the tables take
// upgrade prices from (`Tables::PlayerPurse`).
//
// The properties read as `Gem()` and write as `Gem(value)`.
class StatsController : public Component, public Purse {
 public:
  // The battle gold one collected coin is worth.
  static constexpr int GoldPerCoin = 15;

  ProtectedValue<int> firstGemPerEnergy = 10;
  ProtectedValue<float> increasePercentGemPerEnergyPerLevel = 3.5f;
  // Seconds until the next energy unit (the menu shows it); 0 or less grants one at the next
  // tick.
  ProtectedValue<int> timeRemainingCountdownEnergy = 0;
  ProtectedValue<bool> isClickedRating = false;

  static constexpr int kStartMaxEnergy = 5;
  static constexpr const char* kLastTimeInGameKey = "lastTimeInGame";
  static constexpr const char* kLastTimeRemainingEnergyKey = "lastTimeRemainingEnergy";
  static constexpr const char* kIsClickedRatingKey = "isClickedRating";

  static void DescribeFields(FieldList<StatsController>& fields);

  int Gem() const { return _gem; }
  void Gem(int value);
  int Star() const { return _star; }
  void Star(int value);
  void PayStars(int stars) override { Star(Star() - stars); }
  void PayGems(int gems) override { Gem(Gem() - gems); }
  int MaxEnergy() const { return _maxEnergy; }
  void MaxEnergy(int value);
  int Energy() const { return _energy; }
  // Kept between 0 and MaxEnergy. `reason` says what the change is for, in the event log.
  void Energy(int value, std::string_view reason = "set");
  int TimesPlay() const { return _timesPlay; }
  void TimesPlay(int value);
  int TimesLevelComplete() const { return _timesLevelComplete; }
  void TimesLevelComplete(int value);

  // The gem price of one energy unit and the minutes one unit takes to refill; both grow with
  // the highest level completed.
  int GemPerEnergy() const;
  int minuteFillPerEnergy() const;

  // Writes the six counters and saves the preferences.
  void SaveData();
  // Reads the stored counters straight into the fields, with no side effects.
  void ReadData();
  // Credits the energy refilled while the game was closed or in the background.
  void CheckEnergyGot();
  // Schedules the next one-second tick of the energy countdown, in real time.
  void CountdownTimeEnergy();
  // Stores the date and time of leaving and the countdown left, and saves.
  void SetLastTimeInGame();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void TickEnergyCountdown();
  void OnApplicationEvent(Application::LifecycleEvent event);
  int FillPeriodSeconds() const { return minuteFillPerEnergy() * 60; }
  int LastLevel() const;
  void Store(ProtectedValue<int>& field, int value);
  // Feeds a quest through the hub's quest table, when one is loaded.
  static void ReportQuestProgress(std::string_view questID, std::int64_t amount);

  // The quests the balances feed: gems and stars received, energy spent.
  static inline const QuestFeed kGemsEarnedQuest{"08"};
  static inline const QuestFeed kStarsEarnedQuest{"09"};
  static inline const QuestFeed kEnergySpentQuest{"10"};

  ProtectedValue<int> _gem = 0;
  ProtectedValue<int> _star = 0;
  ProtectedValue<int> _maxEnergy = kStartMaxEnergy;
  ProtectedValue<int> _energy = 0;
  ProtectedValue<int> _timesPlay = 0;
  ProtectedValue<int> _timesLevelComplete = 0;
  // No earlier run stored anything: energy starts full.
  bool firstStart_ = false;
};

}  // namespace lanehold
