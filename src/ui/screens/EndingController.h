#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Panel;

// The story after the last level, laid over the battle screen: the screen fades to black in
// 5 s, then each slide of "Sequences" fades in over 2 s and waits for the next button, the
// old one fading out in 0.5 s and the new one starting 0.6 s after the touch; after the last
// slide the title screen "FirstMenu" loads. The button does nothing while a fade runs. It lives
// on the template "UI/Ending", which the battle copies after the campaign's last win
// (GameplayController::StartEnding).
class EndingController : public Component {
 public:
  Ref<Panel> blackPanel;
  Ref<GameObject> blockTouch;
  Ref<GameObject> nextButton;
  std::vector<Ref<Panel>> listSequences;
  int currentSequenceIndex = -1;
  bool isCanClickNext = false;

  void NextButton_OnClick();
  void StartEndingFirst();
  void ShowSequence();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AssignObjects();
  // The end of the wait after ShowSequence: the current slide fades in, or the title screen
  // loads after the last one.
  void ShowCurrentSequence();
};

}  // namespace lanehold
