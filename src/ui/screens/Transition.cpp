/*
 * Runs the curtain as a chain in which each step starts the next: doTransition stores the two
 * actions and sends the doors to x 0, the end of the right door's tween leads to the halfway
 * action and a wait, and the end of the wait sends the doors back. OnOpened ends the chain with
 * the closing action and the curtain's destruction. When a part is missing, both actions run at
 * once without any movement.
 */
#include "ui/screens/Transition.h"

#include "core/AudioController.h"
#include "core/Master.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Transition);

namespace {

void StopOneShots() {
  if (Master::Audio) Master::Audio->StopSound();
}

void RunOnce(std::function<void()>& preferred, const std::function<void()>& fallback) {
  if (preferred) {
    // The slot is emptied before the call, so an action that stores a new one in the same slot
    // does not lose it.
    auto action = std::exchange(preferred, nullptr);
    action();
  } else if (fallback) {
    fallback();
  }
}

}  // namespace

void Transition::Awake() {
  GetEngine().MarkPersistent(Object());
}

void Transition::OnDestroy() {
  CancelRepeatingInvocations();
  StopAllDelayedActions();
}

bool Transition::FindParts() {
  const auto part = [this](const char* name) {
    GameObject* found = Master::GetChildByName(&Object(), name);
    return found ? found->SelfRef() : Ref<GameObject>();
  };
  leftDoor = part("LeftDoor");
  rightDoor = part("RightDoor");
  loadingLabel = part("LoadingLabel");
  logo = part("Logo");
  return leftDoor && rightDoor && loadingLabel && logo;
}

void Transition::doTransition(std::function<void()> onHalfComplete,
                              std::function<void()> onComplete, float time, float delay) {
  onHalfComplete_ = std::move(onHalfComplete);
  onComplete_ = std::move(onComplete);
  if (!FindParts()) {
    // A curtain template without its doors still changes the scene, only without the show.
    Log::Error("the curtain template needs LeftDoor, RightDoor, LoadingLabel and Logo");
    RunOnce(tempOnHalfComplete, onHalfComplete_);
    OnOpened();
    return;
  }
  if (auto* logoTexture = logo->GetComponent<TextureWidget>()) logoTexture->SetColor({1, 1, 1, 0});
  FadeLogo(1, time);
  loadingLabel->SetActive(false);
  // Read before the doors move, because Open sends the left door back to this x and the right one
  // to its negative: -6 gives -6 and 6, so the template has to place them symmetrically about x 0.
  firstPos_ = leftDoor->Position().x;
  Master::PlaySound("snd_transition", 1);
  Close(time, delay);
}

// The doors' tweens belong to the doors, which may outlive this component: every step after
// them reaches the curtain through its handle and is dropped once it is gone.
void Transition::Close(float time, float delay) {
  MoveAxisTo(leftDoor, Axis::X, 0, Space::World, RealTimeTween(time));
  // Both doors take the same time, so the right one's callback stands for both.
  MoveAxisTo(rightDoor, Axis::X, 0, Space::World,
             RealTimeTween(time, [self = RefAs<Transition>(), time, delay] {
               if (self) self->OnClosed(time, delay);
             }));
}

void Transition::OnClosed(float time, float delay) {
  loadingLabel->SetActive(true);
  StopOneShots();
  RunOnce(tempOnHalfComplete, onHalfComplete_);
  Master::WaitAndDo(
      delay,
      [self = RefAs<Transition>(), time] {
        if (self) self->Open(time);
      },
      SelfRef(), true);
}

void Transition::Open(float time) {
  loadingLabel->SetActive(false);
  Master::PlaySound("snd_transition", 1);
  FadeLogo(0, time * 0.5f);
  MoveAxisTo(leftDoor, Axis::X, firstPos_, Space::World, RealTimeTween(time));
  MoveAxisTo(rightDoor, Axis::X, -firstPos_, Space::World,
             RealTimeTween(time, [self = RefAs<Transition>()] {
               if (self) self->OnOpened();
             }));
}

void Transition::OnOpened() {
  StopOneShots();
  // The slot is read only here, so an action given to WhenOpen counts even if it arrives after the
  // halfway action.
  RunOnce(tempOnComplete, onComplete_);
  GetEngine().Destroy(Object().SelfRef());
}

void Transition::FadeLogo(float alpha, float seconds) {
  if (!logo) return;
  if (auto* logoTexture = logo->GetComponent<TextureWidget>()) {
    auto options = RealTimeTween(seconds);
    options.ease = Ease::Linear;  // fades are linear; moves ease out
    FadeTo(logoTexture->RefAs<Tinted>(), alpha, std::move(options));
  }
}

}  // namespace lanehold
