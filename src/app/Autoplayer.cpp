#include "app/Autoplayer.h"

#include <algorithm>
#include <cstdio>

#include "app/BattleView.h"
#include "app/Gestures.h"
#include "app/SceneQuery.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "ui/dialogs/FillEnergyDialog.h"
#include "ui/dialogs/LevelCompleteDialog.h"
#include "ui/screens/EndingController.h"

namespace lanehold {

namespace {

// How often the player looks at the screen while it has nothing to do.
constexpr double kDecisionPeriod = 0.1;
// A touched object is left alone this long, so its reaction can show first.
constexpr double kRetouchSeconds = 0.6;
// Longer than any way from one battle to the next (the results, their follow-ups, the curtain).
constexpr double kLostSeconds = 60;
// Longer than the upgrade bar takes to fill (about a second).
constexpr double kUpgradeHoldSeconds = 1.6;
// Zombies beyond this x (design pixels) are still walking in: no skill is spent on them.
constexpr float kSkillReachX = 1180;
// The buttons of the dialogs that ask for an answer before the game goes on: the unlock
// announcements and rewards (OK), the rating prompt (later).
constexpr const char* kAnswerButtons[] = {"OkButton", "LaterButton"};
// The energy dialog's two ways to fill the energy: gems, which go on to the level asked for,
// and the free video, after which the game returns to the map.
constexpr const char* kEnergyGemButton = "UseGemButton";
constexpr const char* kEnergyVideoButton = "InviteFriendButton";
// The level dialog's start button on the map.
constexpr const char* kLevelGoButton = "Button_Go";
// A map button outside these x (design pixels) is brought in by dragging the map.
constexpr float kMapLeft = 80;
constexpr float kMapRight = 1200;
constexpr Vec2 kMapDragRight{1000, 400};
constexpr Vec2 kMapDragLeft{400, 400};

int CurrentLevel() {
  return Tables::LevelData ? Tables::LevelData->currentLevel : 0;
}

// The zombie nearest the left edge: the one that threatens most.
const BattleView::Zombie* Foremost(const BattleView& view) {
  const auto found =
      std::min_element(view.zombies.begin(), view.zombies.end(),
                       [](const auto& a, const auto& b) { return a.point.x < b.point.x; });
  return found == view.zombies.end() ? nullptr : &*found;
}

// Where a skill acts on `zombie`: the charge on the nearest free build position before it in
// its lane, the freeze and the air strike on the zombie itself.
std::optional<Vec2> SkillTarget(const BattleView& view, const std::string& skill,
                                const BattleView::Zombie& zombie) {
  if (skill != "01") return zombie.point;
  std::optional<Vec2> best;
  for (const auto& position : view.freePositions) {
    if (position.lane != zombie.lane || position.point.x >= zombie.point.x) continue;
    if (!best || position.point.x > best->x) best = position.point;
  }
  return best;
}

// The lane most in need of a unit: zombies now in it count double against the units there;
// only the lanes the level's waves walk, with a free position.
std::optional<int> NeediestLane(const BattleView& view) {
  std::optional<int> best;
  int bestNeed = 0;
  for (const int lane : view.zombieLanes) {
    const auto inLane = [lane](const auto& item) { return item.lane == lane; };
    if (std::none_of(view.freePositions.begin(), view.freePositions.end(), inLane)) continue;
    const int need =
        2 * static_cast<int>(std::count_if(view.zombies.begin(), view.zombies.end(), inLane)) -
        static_cast<int>(std::count_if(view.units.begin(), view.units.end(), inLane));
    if (!best || need > bestNeed) {
      best = lane;
      bestNeed = need;
    }
  }
  return best;
}

}  // namespace

Autoplayer::Autoplayer(Engine& engine, AutoplayOptions options)
    : engine_(engine), options_(std::move(options)) {}

Input::Sample Autoplayer::Step(double realTime) {
  if (!gestures_ || gestures_->Finished()) {
    if (realTime < nextDecision_ - 1e-9) return {};
    std::vector<ScriptCommand> commands = Decide(realTime);
    if (commands.empty()) {
      nextDecision_ = realTime + kDecisionPeriod;
      return {};
    }
    gestures_.emplace(std::move(commands), engine_, "--autoplay");
  }
  return gestures_->Step(realTime);
}

std::vector<ScriptCommand> Autoplayer::Decide(double now) {
  if (finished_) return {};
  FollowBattle(now);
  if (auto answer = AnswerDialog(now); !answer.empty()) return answer;
  if (const auto results = ActiveComponents<LevelCompleteDialog>(engine_); !results.empty()) {
    lastSeenPlaying_ = now;
    return AnswerResults(*results.front(), now);
  }
  if (!ActiveComponents<EndingController>(engine_).empty()) return FinishAtTheEnding(now);
  if (const auto view = ReadBattle(engine_)) {
    lastSeenPlaying_ = now;
    return PlayBattle(*view, now);
  }
  if (auto away = spendingStars_ ? SpendStars(now) : BackToBattle(now); !away.empty()) return away;
  return GiveUpWhenLost(now);
}

// On the map (where the good player goes to spend its stars, and where the energy's video
// leaves the game): the level's button, dragging the map until it shows, then its Go.
std::vector<ScriptCommand> Autoplayer::BackToBattle(double now) {
  if (auto go = TapNamed(kLevelGoButton, now); !go.empty()) return go;
  if (!levelAfterResults_) return {};
  const Ref<GameObject> button = engine_.Find("LevelSelect_" + std::to_string(*levelAfterResults_));
  const auto point = button ? ScreenPointOf(engine_, *button) : std::nullopt;
  if (!point || !Fresh(button, now)) return {};
  Touched(button, now);
  if (point->x > kMapRight) return Drag(kMapDragRight, kMapDragLeft, now);
  if (point->x < kMapLeft) return Drag(kMapDragLeft, kMapDragRight, now);
  return Tap(*point, now);
}

std::vector<ScriptCommand> Autoplayer::GiveUpWhenLost(double now) {
  if (now - lastSeenPlaying_ < kLostSeconds) return {};
  Log::Error("--autoplay: neither a battle nor its results for " +
             std::to_string(static_cast<int>(kLostSeconds)) + " s on the scene \"" +
             engine_.SceneName() + "\"; the player does not know its way here and quits");
  finished_ = true;
  return Quit(now);
}

void Autoplayer::FollowBattle(double now) {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  if (!gameplay || &gameplay->Object() == battle_.Get()) return;
  battle_ = RefOf(&gameplay->Object());
  battleStart_ = now;
  resultRecorded_ = false;
  if (CurrentLevel() == playedLevel_) {
    ++tries_;
  } else {
    playedLevel_ = CurrentLevel();
    tries_ = 1;
  }
}

std::vector<ScriptCommand> Autoplayer::AnswerDialog(double now) {
  for (const char* name : kAnswerButtons) {
    if (auto tap = TapNamed(name, now); !tap.empty()) return tap;
  }
  return RefillEnergy(now);
}

// Only while the energy is empty: once it is paid the dialog closes by itself, and a second
// payment would be one too many.
std::vector<ScriptCommand> Autoplayer::RefillEnergy(double now) {
  const StatsController* stats = Profile::Stats.Get();
  const FillEnergyDialog* dialog = FillEnergyDialog::instance.Get();
  if (!stats || !dialog || stats->Energy() >= 1) return {};
  return TapNamed(stats->Gem() >= dialog->gemRequire ? kEnergyGemButton : kEnergyVideoButton, now);
}

std::vector<ScriptCommand> Autoplayer::AnswerResults(const LevelCompleteDialog& results,
                                                     double now) {
  if (!results.isCanClick) return {};
  RecordResult(results, now);
  if (results.isVictory && CurrentLevel() < LastLevel()) {
    levelAfterResults_ = CurrentLevel() + 1;
    // The good player goes by the map, to spend its stars on the way.
    spendingStars_ = Good();
    return TapNamed(Good() ? "MenuButton" : "NextButton", now);
  }
  if (!results.isVictory && tries_ < kTries) {
    levelAfterResults_ = CurrentLevel();
    return TapNamed("ReplayButton", now);
  }
  finished_ = true;
  return Quit(now);
}

// The campaign's last win shows the ending in place of the results: the win is reported with
// the stars the level table recorded, and the run is over.
std::vector<ScriptCommand> Autoplayer::FinishAtTheEnding(double now) {
  const LevelDataController* levels = Tables::LevelData.Get();
  const int level = CurrentLevel();
  if (!std::exchange(resultRecorded_, true)) {
    reports_.push_back(LevelReport{level, true, levels ? levels->GetStarAtLevel(level) : 0,
                                   now - battleStart_, tries_});
  }
  finished_ = true;
  return Quit(now);
}

void Autoplayer::RecordResult(const LevelCompleteDialog& results, double now) {
  if (std::exchange(resultRecorded_, true)) return;
  const LevelReport report{CurrentLevel(), results.isVictory, results.isVictory ? results.star : 0,
                           now - battleStart_, tries_};
  if (results.isVictory || tries_ >= kTries) reports_.push_back(report);
}

std::vector<ScriptCommand> Autoplayer::PlayBattle(const BattleView& view, double now) {
  using Action = std::vector<ScriptCommand> (Autoplayer::*)(const BattleView&, double);
  static constexpr Action kGood[] = {&Autoplayer::CollectCoin, &Autoplayer::Reload,
                                     &Autoplayer::CastSkill, &Autoplayer::PlaceUnit,
                                     &Autoplayer::Upgrade};
  static constexpr Action kNovice[] = {&Autoplayer::Reload, &Autoplayer::PlaceUnit};
  const auto run = [&](const auto& actions) {
    for (const Action action : actions) {
      if (auto commands = (this->*action)(view, now); !commands.empty()) return commands;
    }
    return std::vector<ScriptCommand>{};
  };
  return Good() ? run(kGood) : run(kNovice);
}

std::vector<ScriptCommand> Autoplayer::CollectCoin(const BattleView& view, double now) {
  for (const auto& coin : view.coins) {
    if (!Fresh(coin.object, now)) continue;
    Touched(coin.object, now);
    return Tap(coin.point, now);
  }
  return {};
}

std::vector<ScriptCommand> Autoplayer::Reload(const BattleView& view, double now) {
  for (const auto& unit : view.units) {
    if (!unit.needsReload || !Fresh(unit.object, now)) continue;
    Touched(unit.object, now);
    return Tap(unit.point, now);
  }
  return {};
}

std::vector<ScriptCommand> Autoplayer::CastSkill(const BattleView& view, double now) {
  const BattleView::Zombie* zombie = Foremost(view);
  if (!zombie || zombie->point.x > kSkillReachX) return {};
  for (const auto& skill : view.readySkills) {
    if (!Fresh(skill.object, now)) continue;
    if (const auto target = SkillTarget(view, skill.id, *zombie)) {
      Touched(skill.object, now);
      return Drag(skill.point, *target, now);
    }
  }
  return {};
}

std::vector<ScriptCommand> Autoplayer::Upgrade(const BattleView& view, double now) {
  for (const auto& unit : view.units) {
    if (!unit.canUpgrade || unit.upgradePrice > view.gold || !Fresh(unit.object, now)) continue;
    Touched(unit.object, now);
    return Hold(unit.point, kUpgradeHoldSeconds, now);
  }
  return {};
}

std::vector<ScriptCommand> Autoplayer::PlaceUnit(const BattleView& view, double now) {
  if (view.readyCards.empty()) return {};
  const auto lane = NeediestLane(view);
  if (!lane) return {};
  // The good player takes the strongest unit it can pay for, the novice the first card.
  const auto card =
      Good() ? std::max_element(view.readyCards.begin(), view.readyCards.end(),
                                [](const auto& a, const auto& b) { return a.price < b.price; })
             : view.readyCards.begin();
  const BattleView::Position* leftmost = nullptr;
  for (const auto& position : view.freePositions) {
    if (position.lane != *lane || !Fresh(position.object, now)) continue;
    if (!leftmost || position.point.x < leftmost->point.x) leftmost = &position;
  }
  if (!leftmost) return {};
  Touched(leftmost->object, now);
  return Drag(card->point, leftmost->point, now);
}

std::vector<ScriptCommand> Autoplayer::TapNamed(const std::string& name, double now) {
  const Ref<GameObject> object = RefOf(FindScriptObject(engine_, name));
  if (!object || !Fresh(object, now)) return {};
  const auto point = ScreenPointOf(engine_, *object);
  if (!point) return {};
  Touched(object, now);
  return Tap(*point, now);
}

bool Autoplayer::Fresh(const Ref<GameObject>& object, double now) const {
  return std::none_of(touched_.begin(), touched_.end(), [&](const auto& entry) {
    return entry.first && entry.first.Get() == object.Get() && now - entry.second < kRetouchSeconds;
  });
}

void Autoplayer::Touched(const Ref<GameObject>& object, double now) {
  std::erase_if(touched_, [now](const auto& entry) {
    return !entry.first || now - entry.second >= kRetouchSeconds;
  });
  touched_.emplace_back(object, now);
}

int Autoplayer::LastLevel() const {
  const int total = Tables::LevelData ? Tables::LevelData->totalLevel : 0;
  return std::min(options_.lastLevel.value_or(total), total);
}

std::string Autoplayer::ReportText() const {
  const char* setting = Good() ? "good" : "novice";
  std::string text;
  for (const LevelReport& report : reports_) {
    char line[160];
    std::snprintf(line, sizeof line, "level %d  %s  %s  stars %d  time %.1f s  tries %d\n",
                  report.level, setting, report.victory ? "victory" : "defeat", report.stars,
                  report.seconds, report.tries);
    text += line;
  }
  return text;
}

}  // namespace lanehold
