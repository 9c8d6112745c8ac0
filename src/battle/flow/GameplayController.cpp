/*
 * Runs a battle from scene load to the way out. `Awake` finds the scene's objects and reloads the
 * card tables, and `Start` fills the card rows, charges one energy and waits for curtain and title
 * before the fight begins. From then on two repeating timers pay gold and test for the end, both
 * governed by the hub's flags `isGameStart` and `isLevelComplete`. When the end test succeeds, the
 * counters are frozen, and after a short wait they decide between the results dialog and the
 * ending.
 */
#include "battle/flow/GameplayController.h"

#include <algorithm>

#include "battle/cards/SkillSelect.h"
#include "battle/cards/UnitSelect.h"
#include "battle/flow/Battle.h"
#include "battle/flow/LaneController.h"
#include "battle/flow/LevelController.h"
#include "battle/flow/SceneCurtain.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "data/UnitDataController.h"
#include "platform/base/Log.h"
#include "platform/base/Saturating.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Grid.h"
#include "profile/Profile.h"
#include "profile/RewardController.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(GameplayController);

namespace {

// The index is the side: `GetOutOfScreenPos` stores each object at its name's index, so
// `outOfScreenPos[2]` is the right-hand one. A new order here changes what every index means.
constexpr const char* kOutOfScreenNames[4] = {"OutOfScreenLeft", "OutOfScreenTop",
                                              "OutOfScreenRight", "OutOfScreenBottom"};
// Spacing of the timed end tests; whoever counts a loss may call `CheckLevelComplete` sooner.
constexpr float kEndTestPeriod = 1;
constexpr float kResultDelay = 2;
// The energy dialog's arguments: after a refill, replay this battle, or go to a level.
constexpr const char* kEnergyDialogReplay = "ReplayScene";
constexpr const char* kEnergyDialogGoToLevel = "GoToLevel";

// Turns a failed search into an empty Ref, so callers have one kind of "none" to test.
Ref<GameObject> Descendant(const Ref<GameObject>& root, const char* name) {
  GameObject* found = Master::GetChildByName(root.Get(), name);
  return found ? found->SelfRef() : Ref<GameObject>();
}

// The curtain that loaded this scene, still opening, if any.
SceneCurtain* FindOpeningCurtain(Engine& engine) {
  for (const auto& root : engine.Roots()) {
    if (auto* curtain = root->GetComponentInChildren<SceneCurtain>(true)) return curtain;
  }
  return nullptr;
}

// Widens to the 64-bit type that the event fields and the gold difference use.
std::int64_t Int(int value) {
  return value;
}

int AllowedDead() {
  const LevelController* level = Battle::Level.Get();
  return level ? level->currentLevelData.NumberOfUnitsAllowedDead : 0;
}

// What tells the row of unit cards from the row of skill cards.
template <class Card, class Row>
struct CardRow {
  // The member pointers below let `FillCardRow` read the id of either row type and write the row
  // into either card type without knowing the members' names.
  const char* gridName;
  const char* tableName;  // "unit" or "skill", for the message when a part is missing
  const char* cardTemplate;
  const char* namePrefix;  // a card is named this and its row's id
  std::string Row::*id;
  Row Card::*row;
};

// One card per table row, in table order, under the grid; a card whose row unlocks beyond the
// next level to play is locked.
template <class Card, class Row>
void FillCardRow(Engine& engine, const Ref<GameObject>& root, const std::vector<Row>* rows,
                 const CardRow<Card, Row>& kind) {
  const Ref<GameObject> grid = Descendant(root, kind.gridName);
  const auto card = Master::GetGameObjectInPrefabs(kind.cardTemplate);
  if (!grid || !rows || !card) {
    Log::Error(std::string("the battle needs \"") + kind.gridName + "\", the " + kind.tableName +
               " table and the card template");
    return;
  }
  // With `lastLevel` 4 this is 5: a row that unlocks at level 5 is open, one that unlocks at 6 is
  // locked. Without a level table only rows up to level 1 are open.
  const int reachable = (Tables::LevelData ? Tables::LevelData->lastLevel : 0) + 1;
  for (const Row& row : *rows) {
    const Ref<GameObject> copy = engine.Instantiate(*card, grid.Get());
    copy->SetName(kind.namePrefix + row.*kind.id);
    auto* select = copy->GetComponentInChildren<Card>(true);
    if (!select) continue;
    // The row and the lock are set before `SetInfo`, so that they are in place when the card is
    // told to show itself.
    select->*kind.row = row;
    select->isLock = row.UnlockAtLevel > reachable;
    select->SetInfo();
  }
  // Laid out once, after every card is under the grid.
  if (auto* layout = grid->GetComponent<Grid>()) layout->Reposition();
}

}  // namespace

void GameplayController::DescribeFields(FieldList<GameplayController>& fields) {
  fields.Add("timePerGold", &GameplayController::timePerGold);
}

void GameplayController::Awake() {
  Master::RegisterIfEmpty(Battle::Gameplay, *this);
  // The root comes first because the camera and the three groups below are searched for beneath
  // it.
  gameplayRoot = GetEngine().Find("Gameplay Root");
  myCamera = Master::GetComponentOfChild<Camera>(gameplayRoot.Get(), "Camera");
  unitsRoot = Descendant(gameplayRoot, "Units");
  enemiesRoot = Descendant(gameplayRoot, "Enemies");
  skillsRoot = Descendant(gameplayRoot, "Skills");
  // The menu may have changed what is unlocked since the tables were last read.
  UnitDataController* units = Tables::UnitData.Get();
  SkillDataController* skills = Tables::SkillData.Get();
  if (units) units->LoadUnitData();
  if (skills) skills->LoadSkillData();
  if (units) units->LoadUnitAvaiable();
  if (skills) skills->LoadSkillsAvaiable();
}

// Relies on `Awake` having loaded the unit and skill tables, since the card rows are built from
// them here.
void GameplayController::Start() {
  GetEngine().GetClock().SetTimeScale(1);
  SetUnitSelect();
  SetSkillSelect();
  if (const LevelController* level = Battle::Level.Get()) {
    // `gold` is still 0 at this point, so the first logged change is the whole initial amount.
    SetGold(level->currentLevelData.InitialGold, "level_start");
  }
  if (StatsController* stats = Profile::Stats.Get()) {
    // The battle is paid for here, on entry. The energy checks before a replay or the next level
    // only test the amount and take nothing.
    stats->Energy(stats->Energy() - 1, "battle");
    stats->TimesPlay(SaturatingAdd(stats->TimesPlay(), 1));
  }
  // Both flags live in the hub class, not in this component, so the values of the previous battle
  // would otherwise still stand.
  Master::isLevelComplete = false;
  Master::isGameStart = false;
  GetOutOfScreenPos();
  if (SceneCurtain* curtain = FindOpeningCurtain(GetEngine())) {
    // The curtain may finish after this controller is gone, so the callback holds a Ref and tests
    // it instead of using `this`.
    curtain->WhenOpen([self = RefAs<GameplayController>()] {
      if (self) self->FirstLoadLevel();
    });
  } else {
    FirstLoadLevel();
  }
  auto& scheduler = GetEngine().GetScheduler();
  // The timers run from scene start, not from battle start, and their callbacks do nothing until
  // `isGameStart` is set. With ticks every 1.2 seconds and a battle that starts at 3.0, the first
  // gold comes at 3.6, not 4.2.
  scheduler.ScheduleRepeating(SelfRef(), timePerGold, timePerGold, [this] { GoldController(); });
  scheduler.ScheduleRepeating(SelfRef(), kEndTestPeriod, kEndTestPeriod,
                              [this] { CheckLevelComplete(); });
}

void GameplayController::OnDestroy() {
  // The repeating timers and the delayed result capture a plain `this`, so none of them may
  // outlive the controller.
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

void GameplayController::SetUnitSelect() {
  const UnitDataController* units = Tables::UnitData.Get();
  FillCardRow(GetEngine(), gameplayRoot, units ? &units->listUnitData : nullptr,
              CardRow<UnitSelect, UnitDataController::UnitData>{
                  "UnitSelectGrid", "unit", "Characters/Units/UnitSelect", "UnitSelect_",
                  &UnitDataController::UnitData::UnitID, &UnitSelect::unitData});
}

void GameplayController::SetSkillSelect() {
  const SkillDataController* skills = Tables::SkillData.Get();
  FillCardRow(GetEngine(), gameplayRoot, skills ? &skills->listSkillsData : nullptr,
              CardRow<SkillSelect, SkillDataController::SkillData>{
                  "SkillSelectGrid", "skill", "Skills/SkillSelect", "SkillSelect_",
                  &SkillDataController::SkillData::SkillID, &SkillSelect::skillData});
}

void GameplayController::GetOutOfScreenPos() {
  for (std::size_t i = 0; i < outOfScreenPos.size(); ++i) {
    outOfScreenPos[i] = Descendant(gameplayRoot, kOutOfScreenNames[i]);
  }
}

void GameplayController::FirstLoadLevel() {
  auto start = [self = RefAs<GameplayController>()] {
    if (self) self->BattleStartStep();
  };
  // With a screen the battle waits for the title to end; without one it starts at once.
  if (BattleScreen* screen = Battle::Screen.Get()) {
    screen->ShowLevelTitle(std::move(start));
  } else {
    start();
  }
}

void GameplayController::BattleStartStep() {
  // A first unit placed while the title still showed has started the battle already.
  if (Master::isGameStart) return;
  TutorialController* tutorial = Profile::Tutorial.Get();
  // When the tutorial takes over, `isGameStart` stays false, so no gold is paid and no end is
  // tested until the first placement calls `StartBattle`.
  if (tutorial &&
      tutorial->CheckAndContinueNextStepTutorial(TutorialsIndex::BuildUnitInGameplay, 2)) {
    return;
  }
  StartBattle();
}

void GameplayController::StartBattle() {
  Master::isLevelComplete = false;
  // Opens the gate for `GoldController` and `CheckLevelComplete`, which return at once while this
  // is false.
  Master::isGameStart = true;
  const int level = Tables::LevelData ? Tables::LevelData->currentLevel : 0;
  GetEngine().Events().Emit("battle_started", {{"level", Int(level)}});
  if (Battle::Level) Battle::Level->StartInitEnenmy();
}

void GameplayController::GoldController() {
  if (Master::isGameStart) AddGold(1, "timer");
}

// The logged change is the one that took effect: with 30 gold, a change of -50 is cut off at 0 and
// logged as -30.
void GameplayController::AddGold(int change, const std::string& reason) {
  // Gold never goes below 0, and stops at the top of int instead of wrapping round.
  SetGold(std::max(0, SaturatingAdd(gold, change)), reason);
}

void GameplayController::SetGold(int value, const std::string& reason) {
  // Subtracted in 64 bits, because the difference of two ints may not fit an int, and taken before
  // `gold` is overwritten.
  const std::int64_t change = Int(value) - Int(gold);
  gold = value;
  GetEngine().Events().Emit("gold", {{"gold", Int(gold)}, {"change", change}, {"reason", reason}});
}

// Both halves are needed: between two waves the lanes can be empty while sequences are still to
// come. Without a level controller this is false; without a lane controller the lanes count as
// clear.
bool GameplayController::AllSequencesSpawnedAndLanesClear() const {
  const LevelController* level = Battle::Level.Get();
  const LaneController* lanes = Battle::Lane.Get();
  const bool allSpawned = level && level->totalSequenceIndex >= level->totalSequences;
  return allSpawned && !(lanes && lanes->isExistCharacterByTagInAllLane("Enemy"));
}

bool GameplayController::IsBattleOver() const {
  // One reason is enough. If 3 lost units are allowed, the third loss ends the battle, and so does
  // the first zombie that escapes, even with waves still to come.
  return AllSequencesSpawnedAndLanesClear() || unitsDead >= AllowedDead() || zombiesEscaped >= 1;
}

bool GameplayController::IsVictory() const {
  return RewardController::IsVictory(unitsDead, AllowedDead(), zombiesEscaped);
}

void GameplayController::CountDeadUnit() {
  if (!Master::isLevelComplete) unitsDead += 1;
}

void GameplayController::CountEscapedZombie() {
  if (!Master::isLevelComplete) zombiesEscaped += 1;
}

void GameplayController::CheckLevelComplete() {
  // The second flag makes the end a one-time event: later calls, from the timer or after a counted
  // loss, stop here.
  if (!Master::isGameStart || Master::isLevelComplete) return;
  if (!IsBattleOver()) return;
  // Set before the wait, because it stops `CountDeadUnit` and `CountEscapedZombie`. `ShowResult`
  // thus judges the same numbers that ended the battle.
  Master::isLevelComplete = true;
  Master::isGameStart = false;
  if (Battle::Level) Battle::Level->StopSpawning();
  LogBattleOver();
  Master::WaitAndDo(
      kResultDelay, [this] { ShowResult(); }, SelfRef());
}

void GameplayController::LogBattleOver() {
  const LevelController* level = Battle::Level.Get();
  GetEngine().Events().Emit(
      "battle_over", {{"level", Int(Tables::LevelData ? Tables::LevelData->currentLevel : 0)},
                      {"unitsDead", Int(unitsDead)},
                      {"zombiesEscaped", Int(zombiesEscaped)},
                      {"sequencesSpawned", Int(level ? level->totalSequenceIndex : 0)},
                      {"totalSequences", Int(level ? level->totalSequences : 0)}});
}

void GameplayController::ShowResult() {
  const LevelDataController* levels = Tables::LevelData.Get();
  // Being on the last level is not enough: a loss there opens the ordinary results dialog, as does
  // a win on an earlier level.
  const bool lastLevelWon = IsVictory() && levels && levels->currentLevel >= levels->totalLevel;
  if (lastLevelWon) {
    PlayEnding();
  } else {
    OpenResultDialog();
  }
}

void GameplayController::OpenResultDialog() {
  if (BattleScreen* screen = Battle::Screen.Get()) screen->ShowResults();
}

void GameplayController::PlayEnding() {
  // The win is recorded first, so it counts even when `StartEnding` finds no hub or template and
  // returns nothing.
  RecordLastLevelWin();
  StartEnding();
}

Ref<GameObject> GameplayController::StartEnding() {
  const auto blueprint = Master::GetGameObjectInPrefabs(kEndingTemplate);
  // A static method has no engine of its own, so it needs the hub's instance to reach one.
  if (!Master::instance || !blueprint) {
    Log::Error(
        std::string("cannot start the ending: it needs the hub and the template \"Prefabs/") +
        kEndingTemplate + "\"");
    return {};
  }
  return Master::instance->GetEngine().Instantiate(*blueprint);
}

void GameplayController::RecordLastLevelWin() {
  // The ending takes the results dialog's place, so the campaign's last win is paid and recorded
  // here; otherwise the map would never show the last level won.
  const LevelDataController* levels = Tables::LevelData.Get();
  if (!levels) return;
  const int level = levels->currentLevel;
  // Stars come from the same counter and limit that `IsVictory` uses.
  const int stars = RewardController::StarsFor(unitsDead, AllowedDead());
  const auto payment = RewardController::PayAndRecordWin(level, stars);
  GetEngine().Events().Emit("level_result", {{"level", std::int64_t{level}},
                                             {"victory", true},
                                             {"stars", std::int64_t{stars}},
                                             {"gems", std::int64_t{payment.gems}},
                                             {"starReward", std::int64_t{payment.stars}}});
}

void GameplayController::ResumeGame() {
  GetEngine().GetClock().SetTimeScale(1);
}

void GameplayController::LeaveThroughCurtain(std::function<void()> halfway) {
  if (BattleScreen* screen = Battle::Screen.Get()) {
    screen->LeaveThroughCurtain(std::move(halfway));
  } else {
    // Without a screen there is no curtain to wait for, so the scene change happens right away.
    halfway();
  }
}

void GameplayController::GoToMenu() {
  Engine& engine = GetEngine();
  // Captures the engine and not `this`, since the callback runs later, behind the curtain, and
  // needs nothing from the controller.
  LeaveThroughCurtain([&engine] {
    engine.GetClock().SetTimeScale(1);
    engine.LoadScene("Menu");
  });
}

void GameplayController::GoToNextLevel() {
  // This number is only for the dialog. On level 7 without energy it is asked to go on with
  // "GoToLevel" and "8", while `currentLevel` stays 7.
  const int next = (Tables::LevelData ? Tables::LevelData->currentLevel : 0) + 1;
  if (!HasEnergyOrAskFor({kEnergyDialogGoToLevel, std::to_string(next)})) return;
  Engine& engine = GetEngine();
  LeaveThroughCurtain([&engine] {
    // Raised only behind the curtain, just before the load, so the battle still on show keeps its
    // own level number until then.
    if (Tables::LevelData) Tables::LevelData->currentLevel += 1;
    engine.GetClock().SetTimeScale(1);
    engine.LoadScene("Play");
  });
}

bool GameplayController::CheckEnergy() {
  return HasEnergyOrAskFor({kEnergyDialogReplay});
}

bool GameplayController::HasEnergyOrAskFor(std::vector<std::string> afterRefill) {
  const StatsController* stats = Profile::Stats.Get();
  // Missing stats count as enough energy, so a battle without a profile can still be left or
  // replayed.
  if (!stats || stats->Energy() >= 1) return true;
  if (BattleScreen* screen = Battle::Screen.Get()) screen->AskForEnergy(std::move(afterRefill));
  return false;
}

void GameplayController::ReplayGame() {
  if (!CheckEnergy()) return;
  Engine& engine = GetEngine();
  LeaveThroughCurtain([&engine] {
    engine.GetClock().SetTimeScale(1);
    // Loads the running scene again with `currentLevel` untouched, so the same level is played,
    // and its `Start` charges energy once more.
    engine.LoadScene(engine.SceneName());
  });
}

}  // namespace lanehold
