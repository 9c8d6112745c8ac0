#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class GameObject;
class GameplayController;
class Grid;
class Label;
class TextureWidget;
template <class T>
class FieldList;

// The results of a battle, won or lost. When it opens it stops game time, tells victory from
// defeat, counts the stars, pays the reward and records the level's progress at once. After the
// slide-in a victory pops its stars in, reveals the reward, then runs the follow-ups (new unit,
// new skill, rating prompt, each after the previous one's dialog has closed) before the buttons
// slide up: menu, next level (victories only) and replay. The buttons do nothing until they have
// arrived. A defeat says why the battle was lost and gives one hint for the next try. Everything
// here runs in real time, as the battle stays frozen under it.
class LevelCompleteDialog : public DialogController {
 public:
  static constexpr const char* kVictoryPicture = "Textures/UI/Dialog/LevelComplete/victory";
  static constexpr const char* kDefeatPicture = "Textures/UI/Dialog/LevelComplete/defeat";
  // Local y of the buttons while they wait below the dialog, and once they have arrived.
  static constexpr float kButtonsHiddenY = -500;
  static constexpr float kButtonsShownY = -240;

  Ref<TextureWidget> completeStatusTexture;
  std::array<Ref<GameObject>, 3> stars;
  Ref<GameObject> starReward;
  Ref<Label> starRewardLabel;
  Ref<GameObject> gemReward;
  Ref<Label> gemRewardLabel;
  Ref<GameObject> allButtons;
  Ref<Grid> buttonsGrid;
  Ref<GameObject> nextButton;
  bool isVictory = true;
  bool isPlayedThisLevel = false;
  bool isCanClick = false;
  int star = 1;
  int gemRewardValue = 0;
  int starRewardValue = 0;

  // Why a battle was lost, as the event log names it.
  enum class DefeatReason { Escaped, UnitsLost };
  // The hint a defeat gives for the next try.
  enum class DefeatHint { TapCoins, UpgradeOnMap, PlaceMoreUnits };

  // The words of the status label on the picture (template fields).
  std::string victoryTitle = "Victory!";
  std::string defeatTitle = "Defeat";
  // The words of a defeat (template fields): its reason, then its hint.
  std::string escapedReason = "A zombie got through";
  std::string unitsLostReason = "Too many units fell";
  std::string tapCoinsHint = "Tap the coins zombies drop";
  std::string upgradeHint = "Upgrade your units on the map";
  std::string placeUnitsHint = "Place more units";
  // Stars held from which a defeat suggests upgrading (template field).
  int starsWorthUpgrading = 150;

  static void DescribeFields(FieldList<LevelCompleteDialog>& fields);

  // An escape ends the battle at once, so it is the reason whenever one happened.
  static DefeatReason ReasonFor(int zombiesEscaped);
  static const char* EventName(DefeatReason reason);
  // Coins left lying on the field come first, then stars held for upgrades, else more units.
  static DefeatHint HintFor(int coinsLying, int starsHeld, int starsWorthUpgrading);

  void OnOpen(const std::vector<std::string>& arguments,
              std::function<void()> closeAction) override;
  void OnShowComplete() override;
  // Until its buttons have arrived: the stars, the rewards and what follows them play.
  bool IsShowingResult() const override { return !isCanClick; }

  void MenuButton_OnClick();
  void NextButton_OnClick();
  void ReplayButton_OnClick();
  // Sharing is not offered: these only click.
  void ShareFacebookButton_OnClick();
  void ShareTwitterButton_OnClick();

 protected:
  void AssignObjects() override;
  void OnAwake() override;

 private:
  void ListenToButtons();
  void ShowDefeat(DefeatReason reason);
  void ShowDefeatNotes(DefeatReason reason);
  const std::string& TextOf(DefeatReason reason) const;
  const std::string& TextOf(DefeatHint hint) const;
  void PayAndRecordVictory(int level);
  void ShowStatus(const char* picture, const std::string& title);
  void LogResult(int level);

  // The star animation, then `then` right after the last star has begun to show.
  void ShowStar(std::function<void()> then);
  void ShowStarFrom(int index, float delay, std::function<void()> then);
  void doShowStar(int index);
  void RevealReward();
  void RunFollowUps();
  void ShowAllButtons();
  void OnButtonsArrived();
  // Closes the dialog, then runs the gameplay controller's way out; only once the buttons have
  // arrived, and only once.
  void LeaveTo(void (GameplayController::*action)());
  // Runs `action` on this dialog after `seconds` of real time, unless the dialog is gone.
  void After(float seconds, std::function<void(LevelCompleteDialog&)> action);

  Ref<Label> statusLabel_;
  Ref<GameObject> starSlots_;
  Ref<GameObject> defeatNotes_;
  Ref<Label> reasonLabel_;
  Ref<Label> hintLabel_;
  std::optional<DefeatReason> defeatReason_;
};

}  // namespace lanehold
