#pragma once

#include "data/LevelDataController.h"
#include "platform/scene/Component.h"

namespace lanehold {

// Turns the current level's record into zombies: it lays out the lanes and the starting gold,
// then, when the battle starts, spawns each wave's sequences after their waiting times, and
// starts the next wave only once every lane is clear.
class LevelController : public Component {
 public:
  LevelDataController::LevelData currentLevelData;
  int totalSequences = 0;
  int totalSequenceIndex = 0;
  bool isCheckingEnemyExistToStartNewWave = false;

  void SetLevelInfo();
  void StartInitEnenmy();
  void InitEnemy(int waveIndex, int sequenceIndexOfWave);
  void CheckEnemyExistAndStartNewWave(int waveIndex, int sequenceIndex);
  // Drops the pending spawn or poll: once the battle is over no sequence or wave starts.
  void StopSpawning();

  static constexpr float kWavePollSeconds = 0.5f;
  static constexpr float kSpawnDropBelowLane = 30;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SpawnSequence(int waveIndex, int sequenceIndex);
  void SpawnEnemy(const LevelDataController::EnemyAtSequence& entry);
};

}  // namespace lanehold
