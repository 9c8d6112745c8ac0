#include "profile/TutorialController.h"

#include <algorithm>
#include <cstdint>

#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "profile/TutorialSpot.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TutorialController);

namespace {

std::string DoneKey(int tutorialIndex) {
  return TutorialController::kDoneKeyPrefix + std::to_string(tutorialIndex);
}

std::string TemplateName() {
  return std::string("Prefabs/") + TutorialController::kTemplatePath;
}

void CollectSpots(GameObject& object, std::vector<TutorialSpot*>& spots) {
  for (const auto& component : object.Components()) {
    if (auto* spot = dynamic_cast<TutorialSpot*>(component.get()); spot && !spot->IsDestroyed())
      spots.push_back(spot);
  }
  for (const auto& child : object.Children()) CollectSpots(*child, spots);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorialController::Awake() {
  Master::RegisterIfEmpty(Master::Tutorial, *this);
  pf_tutorialRoot = Master::GetGameObjectInPrefabs(kTemplatePath);
  if (!pf_tutorialRoot) Log::Error("the tutorials need the template \"" + TemplateName() + "\"");
}

void TutorialController::OnDestroy() {
  StopAllDelayedActions();
  StopGlide();
}

bool TutorialController::IsTutorialDone(int tutorialIndex) const {
  return GetEngine().Prefs().GetInt(DoneKey(tutorialIndex), 0) != 0;
}

bool TutorialController::CheckAndStartTutorial(int tutorialIndex) {
  if (isDoingTutorial || IsTutorialDone(tutorialIndex)) return false;
  return StartTutorial(tutorialIndex);
}

bool TutorialController::CheckAndStartTutorial(int tutorialIndex, Vec2 arrowPosition,
                                               bool isAutoFinish, float timeAutoFinish) {
  if (!CheckAndStartTutorial(tutorialIndex)) return false;
  if (arrowPosition != Vec2{}) {
    if (GameObject* arrows = Master::GetChildByName(currentStepGO.Get(), "Arrows")) {
      arrows->SetPosition(arrowPosition);
    }
  }
  if (isAutoFinish) {
    Master::WaitAndDo(
        timeAutoFinish,
        [self = RefAs<TutorialController>(), tutorialIndex] {
          if (self) self->CheckAndFinishTutorial(tutorialIndex);
        },
        SelfRef());
  }
  return true;
}

bool TutorialController::StartTutorial(int tutorialIndex) {
  const bool hadRoot = static_cast<bool>(tutorialRoot);
  if (!EnsureRoot()) return false;
  GameObject* root = tutorialRoot.Get();
  GameObject* tutorial = Master::GetChildByName(root, "Tutorial_" + std::to_string(tutorialIndex));
  if (!tutorial || tutorial->ChildCount() == 0) {
    Log::Error("the template \"" + TemplateName() + "\" has no tutorial \"Tutorial_" +
               std::to_string(tutorialIndex) + "\" with steps");
    if (!hadRoot) {
      GetEngine().Destroy(tutorialRoot);
      tutorialRoot = {};
    }
    return false;
  }
  currentTutorialIndex = tutorialIndex;
  isDoingTutorial = true;
  listTutorialsGO.clear();
  if (GameObject* all = Master::GetChildByName(root, "Tutorials")) {
    for (const auto& child : all->Children()) listTutorialsGO.push_back(child->SelfRef());
  }
  for (const auto& each : listTutorialsGO) SetShown(each, false);
  currentTutorialGO = tutorial->SelfRef();
  tutorial->SetActive(true);
  steps.clear();
  for (const auto& step : tutorial->Children()) steps.push_back(step->SelfRef());
  currentStepIndex = 0;
  ShowStep(0);
  LogStep("started", 0);
  return true;
}

bool TutorialController::EnsureRoot() {
  if (tutorialRoot) return true;
  if (!pf_tutorialRoot) return false;
  tutorialRoot = GetEngine().Instantiate(*pf_tutorialRoot);
  tutorialRoot->SetPosition({0, 0});
  tutorialRoot->SetLocalRotation(0);
  tutorialRoot->SetName("Tutorial Root");
  return true;
}

bool TutorialController::CheckAndContinueNextStepTutorial(int tutorialIndex, int stepIndex) {
  if (!isDoingTutorial || currentTutorialIndex != tutorialIndex) return false;
  GoToNextStep(stepIndex);
  return true;
}

void TutorialController::GoToNextStep(int stepIndex) {
  if (steps.empty()) return;
  currentStepIndex = ClampStep(stepIndex == -1 ? currentStepIndex + 1 : stepIndex);
  ShowStep(currentStepIndex);
  LogStep("step", currentStepIndex);
}

void TutorialController::GoToPreviousStep(int stepIndex) {
  if (steps.empty()) return;
  currentStepIndex = ClampStep(stepIndex == -1 ? currentStepIndex - 1 : stepIndex);
  ShowStep(currentStepIndex);
  LogStep("step", currentStepIndex);
}

void TutorialController::SetActiveStep(int stepIndex) {
  if (steps.empty()) return;
  const int shown = ClampStep(stepIndex);
  ShowStep(shown);
  LogStep("step", shown);
}

int TutorialController::ClampStep(int stepIndex) const {
  return std::clamp(stepIndex, 0, static_cast<int>(steps.size()) - 1);
}

void TutorialController::ShowStep(int stepIndex) {
  StopGlide();
  currentStepGO = steps[static_cast<std::size_t>(stepIndex)];
  for (const auto& step : steps) SetShown(step, false);
  SetShown(currentStepGO, true);
  if (!currentStepGO) return;
  // The overlay takes its place at once, so a glide starts from where the hand is drawn.
  std::vector<TutorialSpot*> spots;
  CollectSpots(*currentStepGO, spots);
  for (TutorialSpot* spot : spots) spot->Follow();
  if (currentTutorialIndex == TutorialsIndex::BuildUnitInGameplay &&
      currentStepIndex == kGlideStep) {
    Glide();
  }
}

// The hand moves from the card to the build position once, then jumps back to the card.
void TutorialController::Glide() {
  GameObject* arrows = Master::GetChildByName(currentStepGO.Get(), "Arrows");
  const GameObject* destination = Master::GetChildByName(currentStepGO.Get(), "ToUnitBuildPos");
  if (!arrows || !destination) return;
  glide_.arrows = arrows->SelfRef();
  glide_.home = arrows->Position();
  glide_.tween = MoveTo(glide_.arrows, destination->Position(), Space::World,
                        RealTimeTween(kGlideSeconds, [hand = glide_.arrows, home = glide_.home] {
                          if (hand) hand->SetPosition(home);
                        }));
}

void TutorialController::StopGlide() {
  if (!glide_.arrows) return;
  GetEngine().Tweens().Cancel(glide_.tween);
  glide_.arrows->SetPosition(glide_.home);
  glide_ = {};
}

bool TutorialController::CheckAndFinishTutorial(int tutorialIndex) {
  if (!isDoingTutorial) return false;
  if (tutorialIndex != -1 && tutorialIndex != currentTutorialIndex) return false;
  Preferences& prefs = GetEngine().Prefs();
  prefs.SetInt(DoneKey(currentTutorialIndex), 1);
  prefs.Save();
  LogStep("finished", currentStepIndex);
  EndRunningTutorial();
  return true;
}

bool TutorialController::StopTutorial(int tutorialIndex) {
  if (!IsRunning(tutorialIndex)) return false;
  LogStep("stopped", currentStepIndex);
  EndRunningTutorial();
  return true;
}

void TutorialController::EndRunningTutorial() {
  StopGlide();
  if (tutorialRoot) GetEngine().Destroy(tutorialRoot);
  tutorialRoot = {};
  currentTutorialGO = {};
  currentStepGO = {};
  listTutorialsGO.clear();
  steps.clear();
  isDoingTutorial = false;
  currentStepIndex = 0;
  currentTutorialIndex = -1;
}

void TutorialController::LogStep(const char* action, int step) {
  // "id" is the tutorial's number, as "tutorial" is: the log names a tutorial the same way
  // wherever it is read.
  GetEngine().Events().Emit("tutorial", {{"id", std::int64_t{currentTutorialIndex}},
                                         {"tutorial", std::int64_t{currentTutorialIndex}},
                                         {"step", std::int64_t{step}},
                                         {"action", std::string(action)}});
}

}  // namespace lanehold
