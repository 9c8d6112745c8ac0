/*
 * Runs the tutorial overlay: it instantiates the template, shows one step of the chosen tutorial
 * at a time and removes the copy at the end. A start fills the list of steps, and the
 * step-changing calls then pass through ShowStep, which ends a running glide, switches the visible
 * step and lets its spots take their places. While a tutorial runs, each late update also moves
 * the note out of the hand's way. Finishing stores a done flag and stopping does not, but both
 * return to the same idle state.
 */
#include "profile/TutorialController.h"

#include <algorithm>
#include <cstdint>

#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/EventLog.h"
#include "platform/widgets/Widget.h"
#include "profile/Profile.h"
#include "profile/TutorialSpot.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(TutorialController);

namespace {

// Tutorial 3 is stored as "isTutorialDone_3". Changing the prefix or a tutorial's number would
// lose the flags already saved, and finished tutorials would be offered again.
std::string DoneKey(int tutorialIndex) {
  return TutorialController::kDoneKeyPrefix + std::to_string(tutorialIndex);
}

std::string TemplateName() {
  return std::string("Prefabs/") + TutorialController::kTemplatePath;
}

// Walks the whole subtree depth first, inactive objects included. The pointers are plain, so use
// them at once and don't keep them across frames.
void CollectSpots(GameObject& object, std::vector<TutorialSpot*>& spots) {
  for (const auto& component : object.Components()) {
    if (auto* spot = dynamic_cast<TutorialSpot*>(component.get()); spot && !spot->IsDestroyed())
      spots.push_back(spot);
  }
  for (const auto& child : object.Children()) CollectSpots(*child, spots);
}

// The object as a script names it: its parent's name and its place there, "Lane_1/*[2]".
std::string PathOf(const GameObject& object) {
  const GameObject* parent = object.Parent();
  if (!parent) return object.Name();
  const auto& siblings = parent->Children();
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [&object](const auto& child) { return child.get() == &object; });
  return parent->Name() + "/*[" + std::to_string(place - siblings.begin()) + "]";
}

// Where the note may stand instead of its own place, in order, as offsets from it in the
// overlay's pixels: to the right, to the left, then mirrored across the screen's middle.
struct NotePlace {
  Vec2 shift;
  bool mirrored;
};
// The order is the preference: the first entry is the note's own place, so it moves only when the
// hand is in the way.
constexpr NotePlace kNotePlaces[] = {{{0, 0}, false},  {{300, 0}, false}, {{-270, 0}, false},
                                     {{300, 0}, true}, {{-270, 0}, true}, {{0, 0}, true}};

// The world rectangle around every picture of the object and its children, as min and max.
struct Extent {
  // The bounds start inside out, so the first corner sets both. An object without visible pictures
  // keeps them that way and overlaps nothing.
  Vec2 min{1e9f, 1e9f};
  Vec2 max{-1e9f, -1e9f};
  bool Overlaps(const Extent& other) const {
    // The comparisons are strict: rectangles that only touch at an edge don't count as
    // overlapping.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

void AddExtent(const GameObject& object, Extent& bounds) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* picture = object.GetComponent<Widget>()) {
    for (const Vec2 corner : picture->WorldCorners()) {
      bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
      bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
  }
  for (const auto& child : object.Children()) AddExtent(*child, bounds);
}

Extent ExtentOf(const GameObject& object) {
  Extent bounds;
  AddExtent(object, bounds);
  return bounds;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorialController::Awake() {
  Master::RegisterIfEmpty(Profile::Tutorial, *this);
  // Without the template the component stays alive, but EnsureRoot fails and no tutorial starts.
  pf_tutorialRoot = Master::GetGameObjectInPrefabs(kTemplatePath);
  if (!pf_tutorialRoot) Log::Error("the tutorials need the template \"" + TemplateName() + "\"");
}

void TutorialController::LateUpdate() {
  // Repeated every frame because the hand can move within a step, as it does in the glide.
  if (isDoingTutorial) KeepNoteClearOfHand();
}

void TutorialController::KeepNoteClearOfHand() {
  GameObject* step = currentStepGO.Get();
  GameObject* note = Master::GetChildByName(step, "Note");
  const GameObject* hand = Master::GetChildByName(step, "Hand");
  if (!note || !hand) return;
  // The home is read when a different note comes up, not every frame; otherwise a shifted place
  // would be taken for the home and the shifts would add up.
  if (note_.Get() != note) {
    note_ = note->SelfRef();
    noteHome_ = note->LocalPosition();
  }
  const Extent handBounds = ExtentOf(*hand);
  for (const NotePlace& place : kNotePlaces) {
    const Vec2 at = noteHome_ + place.shift;
    // The shift is applied before the mirroring, which flips only y: a home of (100, -200) gives
    // (400, -200) as the second place and (400, 200) as the fourth.
    note->SetLocalPosition(place.mirrored ? Vec2{at.x, -at.y} : at);
    // The note has to be moved before it is measured, since its extent comes from its corners in
    // the world.
    if (!ExtentOf(*note).Overlaps(handBounds)) return;
  }
  // Every place covers the hand, so the note goes back to its own.
  note->SetLocalPosition(noteHome_);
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
  // A zero vector means no position was given, so the arrows can't be sent to the world's origin
  // this way.
  if (arrowPosition != Vec2{}) {
    if (GameObject* arrows = Master::GetChildByName(currentStepGO.Get(), "Arrows")) {
      arrows->SetPosition(arrowPosition);
    }
  }
  if (isAutoFinish) {
    Master::WaitAndDo(
        timeAutoFinish,
        [self = RefAs<TutorialController>(), tutorialIndex] {
          // By now the tutorial may have ended or another may run; the index check in
          // CheckAndFinishTutorial then makes this call do nothing.
          if (self) self->CheckAndFinishTutorial(tutorialIndex);
        },
        SelfRef());
  }
  return true;
}

bool TutorialController::StartTutorial(int tutorialIndex) {
  // Remembers whether the overlay existed before, so that a failed start removes only a copy made
  // by this very call.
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
  // Set before ShowStep and LogStep, which both read the index: one to decide on the glide, the
  // other for the event.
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
  // The order of the children in the template is the numbering of the steps.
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

bool TutorialController::CheckAndShowStepOn(int tutorialIndex, int stepIndex, GameObject& target) {
  if (!IsRunning(tutorialIndex) || steps.empty()) return false;
  currentStepIndex = ClampStep(stepIndex);
  ShowStep(currentStepIndex);
  std::vector<TutorialSpot*> spots;
  if (currentStepGO) CollectSpots(*currentStepGO, spots);
  // Marking follows ShowStep because the spots are collected from the step it has just made
  // current.
  for (TutorialSpot* spot : spots) spot->Mark(target);
  LogStep("step", currentStepIndex, PathOf(target));
  return true;
}

void TutorialController::GoToNextStep(int stepIndex) {
  if (steps.empty()) return;
  // With 4 steps, moving on from step 3 asks for 4 and is clamped to 3, so the last step is simply
  // shown again.
  currentStepIndex = ClampStep(stepIndex == -1 ? currentStepIndex + 1 : stepIndex);
  ShowStep(currentStepIndex);
  LogStep("step", currentStepIndex);
}

void TutorialController::GoToPreviousStep(int stepIndex) {
  if (steps.empty()) return;
  // Going back from step 0 asks for -1 as a step and is clamped to 0.
  currentStepIndex = ClampStep(stepIndex == -1 ? currentStepIndex - 1 : stepIndex);
  ShowStep(currentStepIndex);
  LogStep("step", currentStepIndex);
}

void TutorialController::SetActiveStep(int stepIndex) {
  if (steps.empty()) return;
  // currentStepIndex stays as it was, so a later move counts from there: at step 1, showing step 3
  // and then asking for the next one leads to step 2.
  const int shown = ClampStep(stepIndex);
  ShowStep(shown);
  LogStep("step", shown);
}

int TutorialController::ClampStep(int stepIndex) const {
  // Needs at least one step: an empty list would put the upper bound at -1, below the lower one,
  // which std::clamp does not allow. The callers check for that first.
  return std::clamp(stepIndex, 0, static_cast<int>(steps.size()) - 1);
}

void TutorialController::ShowStep(int stepIndex) {
  // Comes before the switch, so the hand of the step being left is back at its start when that
  // step is shown again.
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
  // The callback holds its own copies of the hand and its start, so it does not depend on glide_,
  // which StopGlide resets.
  glide_.tween = MoveTo(glide_.arrows, destination->Position(), Space::World,
                        RealTimeTween(kGlideSeconds, [hand = glide_.arrows, home = glide_.home] {
                          if (hand) hand->SetPosition(home);
                        }));
}

void TutorialController::StopGlide() {
  if (!glide_.arrows) return;
  // The tween is cancelled before the hand is put back, or it could move the hand away again.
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
  // Logged before the tutorial ends, because EndRunningTutorial resets the index and the step that
  // the event carries.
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
  // The glide has to end while the overlay still exists, since StopGlide writes the hand's
  // position.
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

void TutorialController::LogStep(const char* action, int step, const std::string& on) {
  // "id" is the tutorial's number, as "tutorial" is: the log names a tutorial the same way
  // wherever it is read.
  EventLog::Fields fields{{"id", std::int64_t{currentTutorialIndex}},
                          {"tutorial", std::int64_t{currentTutorialIndex}},
                          {"step", std::int64_t{step}},
                          {"action", std::string(action)}};
  if (!on.empty()) fields.emplace_back("on", on);
  GetEngine().Events().Emit("tutorial", std::move(fields));
}

}  // namespace lanehold
