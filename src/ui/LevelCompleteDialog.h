#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/DialogController.h"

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
// arrived. Everything here runs in real time, as the battle stays frozen under it.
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

  // The words of the status label on the picture (template fields).
  std::string victoryTitle = "Victory!";
  std::string defeatTitle = "Defeat";

  static void DescribeFields(FieldList<LevelCompleteDialog>& fields);

  void OnOpen(const std::vector<std::string>& agruments,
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
  void ShowDefeat();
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
};

}  // namespace lanehold
