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
// slide the title screen "FirstMenu" loads. The button does nothing while a fade runs.
class EndingController : public Component {
 public:
  Ref<Panel> blackPanel;
  Ref<GameObject> blockTouch;
  Ref<GameObject> nextButton;
  std::vector<Ref<Panel>> listSequences;
  int currentSequenceIndex = -1;
  bool isCanClickNext = false;

  static constexpr const char* kTemplate = "UI/Ending";

  // Starts the ending: a copy of the template "UI/Ending" as a root of the scene, which the next
  // scene load removes. Returns the copy; none (and an error in the log) without a hub or the
  // template.
  static Ref<GameObject> StartEnding();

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
