#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Engine;
class GameObject;
class LevelCompleteDialog;
struct BattleView;

// The built-in player (`--autoplay`). It plays the campaign as a person would, through the
// pointer only: each time its last gesture has ended it reads the screen (the battle, the
// results, a dialog asking for an answer) and chooses the next tap, drag or hold, which a
// ScriptPlayer then plays frame by frame. A won level goes on to the next through the results'
// Next button (the good player by the map instead, spending its stars in the units panel on the
// way), a lost one is replayed through Replay, at most kTries times; after the last level of its
// range, or the last try, it quits.
class Autoplayer {
 public:
  // Tries of a level before the run gives up. A replay draws on from the game's one random
  // generator, so each try sees other zombie draws and coin pushes.
  static constexpr int kTries = 3;

  struct LevelReport {
    int level = 0;
    bool victory = false;
    int stars = 0;
    double seconds = 0;  // the last try, from its start to its results
    int tries = 0;
  };

  Autoplayer(Engine& engine, AutoplayOptions options);

  // The input of the frame at `realTime`.
  Input::Sample Step(double realTime);
  const std::vector<LevelReport>& Reports() const { return reports_; }
  // One line a level: level, setting, result, stars, time, tries.
  std::string ReportText() const;

 private:
  std::vector<ScriptCommand> Decide(double now);
  void FollowBattle(double now);
  std::vector<ScriptCommand> BackToBattle(double now);
  // The good player between battles: the units panel's upgrades the stars pay for.
  std::vector<ScriptCommand> SpendStars(double now);
  std::vector<ScriptCommand> BuyUpgrade(double now);
  // Quits when it has seen no battle and no results for a long while: a screen it does not know.
  std::vector<ScriptCommand> GiveUpWhenLost(double now);
  // The campaign's last win: the ending shows instead of the results, and the run is over.
  std::vector<ScriptCommand> FinishAtTheEnding(double now);
  std::vector<ScriptCommand> AnswerDialog(double now);
  std::vector<ScriptCommand> RefillEnergy(double now);
  std::vector<ScriptCommand> AnswerResults(const LevelCompleteDialog& results, double now);
  void RecordResult(const LevelCompleteDialog& results, double now);
  std::vector<ScriptCommand> PlayBattle(const BattleView& view, double now);
  std::vector<ScriptCommand> CollectCoin(const BattleView& view, double now);
  std::vector<ScriptCommand> Reload(const BattleView& view, double now);
  std::vector<ScriptCommand> CastSkill(const BattleView& view, double now);
  std::vector<ScriptCommand> Upgrade(const BattleView& view, double now);
  std::vector<ScriptCommand> PlaceUnit(const BattleView& view, double now);
  // Taps the object at `name` ("NAME/CHILD/…", as a script names it) when it shows and was not
  // touched a moment ago.
  std::vector<ScriptCommand> TapNamed(const std::string& name, double now);
  // Whether `object` may be touched again: a touch takes a moment to show its effect.
  bool Fresh(const Ref<GameObject>& object, double now) const;
  void Touched(const Ref<GameObject>& object, double now);
  bool Good() const { return options_.setting == AutoplayOptions::Setting::Good; }
  int LastLevel() const;

  Engine& engine_;
  AutoplayOptions options_;
  std::optional<ScriptPlayer> gestures_;
  double nextDecision_ = 0;
  double lastSeenPlaying_ = 0;
  std::vector<std::pair<Ref<GameObject>, double>> touched_;
  Ref<GameObject> battle_;  // the battle being played, to see a new one start
  double battleStart_ = 0;
  std::optional<int> levelAfterResults_;  // where the results' button was to lead
  bool spendingStars_ = false;
  std::optional<double> unitsPanelSince_;  // when the units panel was first seen open
  std::vector<std::string> unitsShown_;    // the units panel's buttons shown in this visit
  int playedLevel_ = 0;
  int tries_ = 0;  // of playedLevel_
  bool resultRecorded_ = false;
  bool finished_ = false;
  std::vector<LevelReport> reports_;
};

}  // namespace lanehold
