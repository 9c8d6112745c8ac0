#include "profile/TutorialTapToGoOn.h"

#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/system/Input.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TutorialTapToGoOn);

void TutorialTapToGoOn::Update() {
  const Input& input = GetEngine().GetInput();
  // A finger already down when the step showed is not a tap on it.
  if (input.PointerPressed()) pressed_ = true;
  if (!pressed_ || !input.PointerReleased()) return;
  pressed_ = false;
  if (TutorialController* tutorial = Profile::Tutorial.Get()) tutorial->CheckAndFinishTutorial(-1);
}

}  // namespace lanehold
