#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/save/ProtectedValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Camera;
class GameObject;

// Drives one battle: finds the battlefield's fixed objects, holds the battle's gold and loss
// counters, pays gold over time, tests once a second whether the battle is over, opens the
// result and leaves the battle (menu, next level, replay).
class GameplayController : public Component {
 public:
  Ref<GameObject> gameplayRoot;
  Ref<Camera> myCamera;
  Ref<GameObject> unitsRoot;
  Ref<GameObject> enemiesRoot;
  Ref<GameObject> skillsRoot;
  // "OutOfScreenLeft", "OutOfScreenTop", "OutOfScreenRight", "OutOfScreenBottom".
  std::array<Ref<GameObject>, 4> outOfScreenPos;
  ProtectedValue<int> gold = 0;
  ProtectedValue<int> zombiesEscaped = 0;
  ProtectedValue<int> unitsDead = 0;
  ProtectedValue<bool> isBlockUnitSelectByEnemy = false;
  ProtectedValue<float> timePerGold = 1.2f;

  static void DescribeFields(FieldList<GameplayController>& fields);

  void CheckLevelComplete();
  void GoldController();
  void FirstLoadLevel();
  // One card per row of the unit table, in table order, under "UnitSelectGrid".
  void SetUnitSelect();
  // One card per row of the skill table, in table order, under "SkillSelectGrid".
  void SetSkillSelect();
  void GetOutOfScreenPos();
  void ResumeGame();
  void GoToMenu();
  // Both check the energy first: with none left they open the energy dialog and stay.
  void GoToNextLevel();
  void ReplayGame();
  // False, after opening the energy dialog to refill for a replay, when no energy is left.
  bool CheckEnergy();

  // The battle runs: gold accrues, cards work, the waves start spawning. The title's end calls
  // it, or, while the build-unit tutorial guides the first battle, the first placement.
  void StartBattle();

  // Changes the battle's gold and logs the change with its reason.
  void AddGold(int change, const std::string& reason);
  void SetGold(int value, const std::string& reason);
  // Count a lost unit or an escaped zombie; the caller then runs the end test. Once the battle
  // is over they count nothing: its result was decided when it ended, and a corpse's blast or a
  // zombie walking out during the wait for the results belongs to no battle.
  void CountDeadUnit();
  void CountEscapedZombie();
  // Whether the counters say won: fewer units lost than allowed and no zombie escaped.
  bool IsVictory() const;

  // The story after the campaign's last win, which plays itself (ui/screens/EndingController):
  // a copy of the template "UI/Ending" as a root of the scene, which the next scene load
  // removes. Returns the copy; none (and an error in the log) without a hub or the template.
  static Ref<GameObject> StartEnding();
  static constexpr const char* kEndingTemplate = "UI/Ending";

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // After the title: the battle runs, unless the build-unit tutorial now waits for a unit.
  void BattleStartStep();
  bool IsBattleOver() const;
  bool AllSequencesSpawnedAndLanesClear() const;
  void ShowResult();
  void OpenResultDialog();
  // The win of the table's last level.
  void PlayEnding();
  void RecordLastLevelWin();
  // True when energy is left; otherwise opens the energy dialog, which goes on as `afterRefill`
  // says once the energy is refilled.
  bool HasEnergyOrAskFor(std::vector<std::string> afterRefill);
  void LeaveThroughCurtain(std::function<void()> halfway);
  void LogBattleOver();
};

}  // namespace lanehold
