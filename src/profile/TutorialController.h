#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Tween.h"

namespace lanehold {

class GameObject;
class Template;

// The tutorials by number: the object "Tutorial_" + number of the tutorial template.
struct TutorialsIndex {
  static constexpr int BuildUnitInGameplay = 0;
  static constexpr int ReloadUnit = 1;
  static constexpr int UnitAllowedDead = 2;
  static constexpr int UpgradeUnitInGameplay = 3;
  static constexpr int UpgradeStatsOfUnit = 4;
  static constexpr int GetFreeReward = 5;
  static constexpr int ViewZombieInfo = 6;
  static constexpr int ReturnToMenu = 7;
  static constexpr int TapGoldDrop = 8;
  static constexpr int ZombieNearFence = 9;
};

// First-time guidance. A tutorial is a row of steps, each an overlay prepared in the template
// "Tutorials/Tutorial Root" (a dimmed screen with a hole over what the step is about, a short
// text and a pointing hand); at most one runs at a time and each runs once per install: a done
// flag is stored when it finishes. The controller knows nothing of the game: the battle and the
// screens start a tutorial, move it to a step and finish it at their own moments. It lives on a
// persistent object, and the overlay's copy keeps itself across scene loads, since the first
// tutorial starts on the level map and ends in the battle.
//
// A step the running tutorial does not have shows its nearest one (a tutorial whose last step
// waits for its finish stays there when the caller moves on again); a template without the
// tutorial asked for is reported and nothing starts.
class TutorialController : public Component {
 public:
  static constexpr const char* kTemplatePath = "Tutorials/Tutorial Root";
  static constexpr const char* kDoneKeyPrefix = "isTutorialDone_";
  // Tutorial 0's step in which the hand glides from the card to the build position.
  static constexpr int kGlideStep = 3;
  static constexpr float kGlideSeconds = 0.8f;
  // The star balance from which the map and the results offer the way to a unit upgrade (the
  // price of a first one).
  static constexpr int kStarsForUpgradeTutorial = 150;

  std::shared_ptr<const Template> pf_tutorialRoot;
  Ref<GameObject> tutorialRoot;
  std::vector<Ref<GameObject>> listTutorialsGO;
  Ref<GameObject> currentTutorialGO;
  int currentTutorialIndex = -1;
  std::vector<Ref<GameObject>> steps;
  Ref<GameObject> currentStepGO;
  int currentStepIndex = 0;
  bool isDoingTutorial = false;

  // The tutorial's done flag is stored.
  bool IsTutorialDone(int tutorialIndex) const;
  // This tutorial is the one running.
  bool IsRunning(int tutorialIndex) const {
    return isDoingTutorial && currentTutorialIndex == tutorialIndex;
  }
  // Starts the tutorial at step 0 when none runs and this one is not done; returns whether it
  // started.
  bool CheckAndStartTutorial(int tutorialIndex);
  // The same; then a non-zero `arrowPosition` puts the shown step's "Arrows" there (world), and
  // `isAutoFinish` finishes the tutorial `timeAutoFinish` seconds later if it still runs.
  bool CheckAndStartTutorial(int tutorialIndex, Vec2 arrowPosition, bool isAutoFinish,
                             float timeAutoFinish);
  // Only while `tutorialIndex` runs: shows `stepIndex` (−1: the next one) and returns true.
  bool CheckAndContinueNextStepTutorial(int tutorialIndex, int stepIndex);
  // Shows `stepIndex`, or the next (−1) / previous (−1) step, whichever tutorial runs.
  void GoToNextStep(int stepIndex);
  void GoToPreviousStep(int stepIndex);
  // Only while `tutorialIndex` runs: shows `stepIndex` with its hole and hand on `target`, and
  // returns true.
  bool CheckAndShowStepOn(int tutorialIndex, int stepIndex, GameObject& target);
  // Shows a step without making it the current one.
  void SetActiveStep(int stepIndex);
  // Only while `tutorialIndex` (−1: whichever) runs: stores its done flag, removes the overlay
  // and returns true.
  bool CheckAndFinishTutorial(int tutorialIndex);
  // Only while `tutorialIndex` runs: removes the overlay without storing the done flag, so the
  // tutorial is offered again; returns true.
  bool StopTutorial(int tutorialIndex);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool StartTutorial(int tutorialIndex);
  bool EnsureRoot();
  void ShowStep(int stepIndex);
  int ClampStep(int stepIndex) const;
  void Glide();
  void StopGlide();
  // Moves the shown step's note to the first of its places that leaves the hand in sight.
  void KeepNoteClearOfHand();
  // `on` names the object a marked step points at.
  void LogStep(const char* action, int step, const std::string& on = "");
  // Removes the overlay and goes back to idle.
  void EndRunningTutorial();

  // The hand that glides in tutorial 0's step 3, where it started, and its tween.
  struct GlideState {
    Ref<GameObject> arrows;
    Vec2 home;
    TweenId tween;
  };
  GlideState glide_;
  // The shown step's note and the place its template gives it.
  Ref<GameObject> note_;
  Vec2 noteHome_;
};

}  // namespace lanehold
