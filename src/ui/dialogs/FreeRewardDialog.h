#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "profile/FreeRewardController.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class Button;
class GameObject;
class Label;

// The two free rewards side by side: the timed one with its amount and a get button that shows
// "Get" once it is available and the time left ("mm:ss") until then, and the daily share reward
// with its amount, or a note that it was taken today. Refreshed every second.
//
// Taking a reward credits its gems and stars to the player, records it as taken (the timed one
// comes back in 15 minutes, the share one the next day) and closes the dialog; a reward that is
// not available gives nothing. The close button only closes.
class FreeRewardDialog : public DialogController {
 public:
  static constexpr float kCheckPeriod = 1;

  Ref<Button> getRandomRewardButton;
  Ref<Label> getRandomRewardStatusLabel;
  Ref<Button> shareFacebookButton;
  float timePerGetRandomReward = 0;
  Ref<GameObject> randomRewardRoot;
  Ref<GameObject> shareFacebookRewardRoot;
  Ref<Label> randomRewardGemLabel;
  Ref<Label> randomRewardStarLabel;
  Ref<Label> shareFacebookRewardGemLabel;
  Ref<Label> shareFacebookRewardStarLabel;
  Ref<GameObject> valuesRandomReward;
  Ref<GameObject> valuesShareFacebookReward;
  Ref<Label> titleRandomReward;
  Ref<Label> titleShareFacbookReward;
  FreeRewardController::Reward currentRandomReward{};
  FreeRewardController::Reward currentShareFacebookReward{};

  void GetRewardButton_OnClick();
  void GetFacebookShareRewardButton_OnClick();
  void CloseButton_OnClick();
  // Shows what is available now: the get button's state and text, the share reward or its note.
  void CheckTime();
  void SetRandomReward();
  void SetShareFacebookReward();

 protected:
  void AssignObjects() override;
  void OnAwake() override;
  void OnStart() override;

 private:
  // Adds the reward to the player's balances and logs it.
  void Credit(const FreeRewardController::Reward& reward, const char* kind);
  void CloseOnce();

  bool closing_ = false;
};

}  // namespace lanehold
