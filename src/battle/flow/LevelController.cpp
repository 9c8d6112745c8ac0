/*
 * Runs a level's spawning as a chain of delayed steps over its own copy of the level record.
 * InitEnemy waits out a sequence's time; SpawnSequence then places its enemies and either queues
 * the next sequence or starts polling the lanes. A poll that finds the lanes clear goes on to the
 * first sequence of the next wave. SetLevelInfo has to fill the record before StartInitEnenmy, or
 * the chain finds no wave and ends at once.
 */
#include "battle/flow/LevelController.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LevelController);

void LevelController::Start() {
  Master::RegisterIfEmpty(Battle::Level, *this);
  SetLevelInfo();
}

void LevelController::OnDestroy() {
  StopAllDelayedActions();
  CancelRepeatingInvocations();
}

void LevelController::SetLevelInfo() {
  const LevelDataController* levels = Tables::LevelData.Get();
  const auto* level = levels ? levels->GetLevelDataByIndex(levels->currentLevel) : nullptr;
  if (!level) return;
  // SpawnSequence indexes this copy without checking again after the wait, so the record must not
  // be swapped for a shorter one while a spawn is pending.
  currentLevelData = *level;
  totalSequences = 0;
  // Waves of 3 and 2 sequences give a total of 5; totalSequenceIndex then climbs by one with each
  // sequence spawned.
  for (const auto& wave : currentLevelData.ListWaves) {
    totalSequences += static_cast<int>(wave.ListSequences.size());
  }
  totalSequenceIndex = 0;
  if (Battle::Lane) {
    Battle::Lane->SetLane(currentLevelData.NumberOfLanes,
                          currentLevelData.NumberOfPositionsCanBuildUnitInLane);
  }
  if (Battle::Gameplay) Battle::Gameplay->SetGold(currentLevelData.InitialGold, "level_start");
}

void LevelController::StartInitEnenmy() {
  InitEnemy(0, 0);
}

void LevelController::StopSpawning() {
  StopAllDelayedActions();
  // The dropped poll can no longer lead to InitEnemy, which is what otherwise clears the flag.
  isCheckingEnemyExistToStartNewWave = false;
}

void LevelController::InitEnemy(int waveIndex, int sequenceIndexOfWave) {
  const auto& waves = currentLevelData.ListWaves;
  // The chain ends here after the last wave: with 3 waves, the final poll calls InitEnemy(3, 0).
  // This return comes before the flag is cleared, so the flag then stays true.
  if (waveIndex >= static_cast<int>(waves.size())) return;
  const auto& sequences = waves[static_cast<std::size_t>(waveIndex)].ListSequences;
  if (sequenceIndexOfWave >= static_cast<int>(sequences.size())) return;
  isCheckingEnemyExistToStartNewWave = false;
  // The wait runs from the previous sequence's spawn, not from the start of the wave: times of 2
  // and 3 put the second sequence 5 seconds in.
  const float wait = sequences[static_cast<std::size_t>(sequenceIndexOfWave)].Time;
  Master::WaitAndDo(
      wait,
      [this, waveIndex, sequenceIndexOfWave] { SpawnSequence(waveIndex, sequenceIndexOfWave); },
      SelfRef());
}

void LevelController::SpawnSequence(int waveIndex, int sequenceIndex) {
  ++totalSequenceIndex;
  const auto& wave = currentLevelData.ListWaves[static_cast<std::size_t>(waveIndex)];
  for (const auto& entry :
       wave.ListSequences[static_cast<std::size_t>(sequenceIndex)].ListEnemyAtSequence) {
    SpawnEnemy(entry);
  }
  // In a wave of 2 sequences, index 0 queues index 1, and index 1 starts the poll.
  if (sequenceIndex + 1 < static_cast<int>(wave.ListSequences.size())) {
    InitEnemy(waveIndex, sequenceIndex + 1);
  } else if (!isCheckingEnemyExistToStartNewWave) {
    CheckEnemyExistAndStartNewWave(waveIndex, sequenceIndex + 1);
  }
}

void LevelController::SpawnEnemy(const LevelDataController::EnemyAtSequence& entry) {
  GameplayController* gameplay = Battle::Gameplay.Get();
  LaneController* lanes = Battle::Lane.Get();
  const auto blueprint = Master::GetEnemyPrefabByID(entry.EnemyID);
  const Ref<GameObject> lane = lanes && lanes->positionOfLane.contains(entry.Lane)
                                   ? lanes->positionOfLane.at(entry.Lane)
                                   : Ref<GameObject>();
  // Everything is looked up before the copy is made, so a bad entry leaves no half-placed enemy
  // and the rest of its sequence still spawns. A lane that is set implies `lanes`, which is why
  // that pointer is used below without its own test.
  if (!gameplay || !blueprint || !lane) {
    Log::Error("cannot spawn enemy \"" + entry.EnemyID + "\" in lane " +
               std::to_string(entry.Lane) +
               ": its template, the lane or the battle layout is missing");
    return;
  }
  const Ref<GameObject> enemy = GetEngine().Instantiate(*blueprint, gameplay->enemiesRoot.Get());
  const float x = gameplay->outOfScreenPos[2] ? gameplay->outOfScreenPos[2]->LocalPosition().x : 0;
  // A lane at y 200 spawns at 170. Both coordinates are local to other parents but applied under
  // enemiesRoot, so those parents have to share its frame.
  const float y = lane->LocalPosition().y - kSpawnDropBelowLane;
  enemy->SetLocalPosition({x, y});
  if (auto* controller = enemy->GetComponent<EnemyController>())
    controller->status.CurrentLane = entry.Lane;
  lanes->SetCharacterAtLane(*enemy, entry.Lane);
  GetEngine().Events().Emit("enemy_spawned",
                            {{"id", static_cast<std::int64_t>(enemy->InstanceId())},
                             {"enemy", entry.EnemyID},
                             {"lane", static_cast<std::int64_t>(entry.Lane)},
                             {"x", static_cast<double>(x)},
                             {"y", static_cast<double>(y)}});
}

// Each poll arms at most one successor, so a single poll is pending at a time. The next wave's
// first wait begins only at the poll that finds no enemy; a missing lane controller counts as
// clear.
void LevelController::CheckEnemyExistAndStartNewWave(int waveIndex, int sequenceIndex) {
  isCheckingEnemyExistToStartNewWave = true;
  Master::WaitAndDo(
      kWavePollSeconds,
      [this, waveIndex, sequenceIndex] {
        const LaneController* lanes = Battle::Lane.Get();
        if (lanes && lanes->isExistCharacterByTagInAllLane("Enemy")) {
          CheckEnemyExistAndStartNewWave(waveIndex, sequenceIndex);
        } else {
          InitEnemy(waveIndex + 1, 0);
        }
      },
      SelfRef());
}

}  // namespace lanehold
