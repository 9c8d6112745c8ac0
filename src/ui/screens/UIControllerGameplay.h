#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleScreen.h"
#include "data/UnlockAnnouncer.h"
#include "platform/scene/Ref.h"
#include "ui/screens/UIController.h"

namespace lanehold {

class GameObject;
class Label;
class Slider;

// The battle screen: gold, units lost out of those allowed, the level number and the wave bar
// with its running zombie; the level title before the battle, the new-enemy button, the flash
// of the units-lost counter, the battle music and the pause dialog. It is the battle's screen
// (`Battle::Screen`) and announces what a won level unlocks (`Tables::Announcer`).
class UIControllerGameplay : public UIController, public BattleScreen, public UnlockAnnouncer {
 public:
  enum class Positions { Left = 0, Top = 1, Right = 2, Bottom = 3, Center = 4 };

  Ref<Label> totalGoldLabel;
  Ref<Slider> zombieProgressSlider;
  Ref<GameObject> zombieIconProgress;
  Ref<Label> unitsDeadLabel;
  Ref<Label> levelIndexLabel;
  Ref<GameObject> newEnemy;
  std::string newEnemyID;
  std::map<Positions, Ref<GameObject>> positionsOnScreen;

  // The wave bar climbs this much a second towards the share of sequences spawned.
  static constexpr float kProgressRisePerSecond = 0.5f;
  // The zombie icon runs from this local x (no wave spawned) to its opposite (all spawned).
  static constexpr float kIconStartX = 165;
  static constexpr float kNewEnemyShownSeconds = 10;
  // How often a card kept for its lesson looks whether the lesson is over.
  static constexpr float kNewEnemyLessonCheckSeconds = 0.5f;
  static constexpr float kUnitDeadFlashSeconds = 1;

  // Slides the "Level N" banner in from the right, holds it for "ready… go", slides it out to
  // the left, then runs `onComplete` (the battle starts there) and removes the banner.
  void ShowLevelTitle(std::function<void()> onComplete) override;
  // Shows the new-enemy button for that kind for ten seconds.
  void SetNewEnemy(const std::string& enemyID);
  // Flashes the units-lost counter for a second.
  void HightlightUnitDeadLabel();
  void PauseButton_OnClick();
  void NewEnemyButton_OnClick();

  // What the battle asks of its screen.
  void ShowResults() override;
  void AskForEnergy(std::vector<std::string> afterRefill) override;
  void LeaveThroughCurtain(std::function<void()> halfway) override;
  void AnnounceNewEnemy(const std::string& enemyID) override { SetNewEnemy(enemyID); }
  void FlashUnitsLost() override { HightlightUnitDeadLabel(); }
  GameObject* CoinLayer() const override { return uiRoot.Get(); }
  std::optional<Vec2> GoldCounterPosition() const override;
  // The dialog announcing newly unlocked units or skills.
  bool AnnounceUnlocked(const std::string& dialog, const std::string& ids,
                        std::function<void()> afterClose) override;

  // Refreshes the counters and the wave bar; runs every frame.
  void SetUI();
  void SetZombieProgress();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void HideNewEnemyLater(float seconds);
  void Register();
  void FindWidgets();
  void FindAnchors();
  void ListenToButtons();
  void SetUnitDeadFlash(bool on);
  float AnchorX(Positions anchor) const;

  // The steps of the level title, each started when the previous move ends.
  void TitleHoldBeforeCentre(Ref<GameObject> title, std::function<void()> onComplete);
  void TitleWaitForGo(Ref<GameObject> title, std::function<void()> onComplete);
  void TitleLeave(Ref<GameObject> title, std::function<void()> onComplete);
};

}  // namespace lanehold
