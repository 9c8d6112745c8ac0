/*
 * Plays the ending as a series of slides: a black panel fades in, each slide then fades in and
 * waits for the next button, and after the last one the scene "FirstMenu" loads. ShowSequence
 * hides the slides and, after a pause, ShowCurrentSequence shows the one at currentSequenceIndex;
 * a touch raises the index and starts the next round. isCanClickNext is down from the start of a
 * round until its slide is fully shown, so a touch in between cannot skip a slide or start a
 * second round.
 */
#include "ui/screens/EndingController.h"

#include <cstdint>
#include <functional>
#include <string>

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Panel.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(EndingController);

namespace {

constexpr float kBlackFadeSeconds = 5;
constexpr float kSlideOutSeconds = 0.5f;
// Must stay longer than kSlideOutSeconds: each slide, the next one included, is switched off when
// its fade-out ends. With 0.6 against 0.5 that happens about 0.1 seconds before the new slide is
// switched on; a shorter wait would let it hide the new slide.
constexpr float kSlideWaitSeconds = 0.6f;
constexpr float kSlideInSeconds = 2;
constexpr float kMusicVolume = 0.7f;

// Fades are linear and count real time, as every widget fade of the game.
TweenOptions Fade(float seconds, std::function<void()> onComplete = nullptr) {
  TweenOptions options = RealTimeTween(seconds, std::move(onComplete));
  options.ease = Ease::Linear;
  return options;
}

}  // namespace

void EndingController::Awake() {
  AssignObjects();
  On("NextButton_OnClick", [this](const Message&) { NextButton_OnClick(); });
}

void EndingController::AssignObjects() {
  blackPanel = Master::GetComponentOfChild<Panel>(&Object(), "BlackPanel");
  blockTouch = RefOf(Master::GetChildByName(&Object(), "BlockTouch"));
  nextButton = RefOf(Master::GetChildByName(&Object(), "NextSequenceButton"));
  listSequences.clear();
  if (GameObject* sequences = Master::GetChildByName(&Object(), "Sequences")) {
    for (const auto& slide : sequences->Children()) {
      // A slide without a panel still takes its place as an empty reference, so that
      // currentSequenceIndex keeps matching the child order.
      listSequences.push_back(slide->GetComponentRef<Panel>());
      if (!listSequences.back()) Log::Error("ending slide \"" + slide->Name() + "\" has no panel");
      slide->SetActive(false);
    }
  }
  if (!blackPanel) Log::Error("the ending needs a panel \"BlackPanel\"");
  if (blackPanel) blackPanel->alpha = 0;
  if (blockTouch) blockTouch->SetActive(false);
  if (nextButton) nextButton->SetActive(true);
}

void EndingController::Start() {
  StartEndingFirst();
  if (Master::Audio) Master::Audio->PlayBackgroundMusic("bg_ending", kMusicVolume, true);
}

void EndingController::OnDestroy() {
  StopAllDelayedActions();
}

void EndingController::StartEndingFirst() {
  GetEngine().GetClock().SetTimeScale(1);
  isCanClickNext = false;
  currentSequenceIndex = 0;
  if (!blackPanel) {
    ShowSequence();
    return;
  }
  blackPanel->Object().SetActive(true);
  blackPanel->alpha = 0;
  // The callback holds a reference to the component instead of a bare `this`, because the scene
  // may be gone before the five seconds are over.
  FadePanelTo(blackPanel, 1, Fade(kBlackFadeSeconds, [self = RefAs<EndingController>()] {
                if (self) self->ShowSequence();
              }));
}

void EndingController::ShowSequence() {
  isCanClickNext = false;
  for (const Ref<Panel>& slide : listSequences) {
    if (!slide) continue;
    FadePanelTo(slide, 0, Fade(kSlideOutSeconds, [slide] {
                  if (slide) slide->Object().SetActive(false);
                }));
  }
  Master::WaitAndDo(
      kSlideWaitSeconds,
      [self = RefAs<EndingController>()] {
        if (self) self->ShowCurrentSequence();
      },
      SelfRef());
}

void EndingController::ShowCurrentSequence() {
  // With three slides the third touch raises the index to 3 and leaves the ending; without slides,
  // 0 >= 0 leaves it in the first round.
  if (currentSequenceIndex >= static_cast<int>(listSequences.size())) {
    GetEngine().LoadScene("FirstMenu");
    return;
  }
  const Ref<Panel>& slide = listSequences[static_cast<std::size_t>(currentSequenceIndex)];
  if (!slide) {
    // A slide without a panel shows nothing; the next touch moves on from it.
    isCanClickNext = true;
    return;
  }
  GameObject& picture = slide->Object();
  Log::Info("ending: " + picture.Name());
  GetEngine().Events().Emit(
      "ending_slide",
      {{"slide", picture.Name()}, {"index", static_cast<std::int64_t>(currentSequenceIndex)}});
  picture.SetActive(true);
  slide->alpha = 0;
  FadePanelTo(slide, 1, Fade(kSlideInSeconds, [self = RefAs<EndingController>()] {
                if (self) self->isCanClickNext = true;
              }));
}

void EndingController::NextButton_OnClick() {
  if (!isCanClickNext) return;
  Master::PlaySoundButtonClick();
  ++currentSequenceIndex;
  ShowSequence();
}

}  // namespace lanehold
