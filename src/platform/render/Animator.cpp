/*
 * Turns elapsed game time into a sprite path and writes it into a renderer. Waking picks the
 * object to show on, loads the states, shows the first frame and then joins the engine's
 * AnimatorSystem, whose Advance drives each active animator until OnDestroy takes it out. Play and
 * Advance change only the current state and its clock; both end in ShowFrame, which derives the
 * frame from those two values.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/DataError.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Animator);

namespace {

// The accessors that return a reference hand this out while no state plays, since a reference to a
// temporary would dangle.
const std::string kNothing;

}  // namespace

void Animator::DescribeFields(FieldList<Animator>& fields) {
  fields.Add("controller", &Animator::controller).Add("target", &Animator::target);
}

void Animator::Awake() {
  if (!target) {
    GameObject* sprite = Object().FindChild("Sprite");
    shownOn_ = sprite ? sprite->SelfRef() : Object().SelfRef();
  } else {
    shownOn_ = target;
  }
  // LoadStates throws on bad data, so it runs before the animator joins the system: one that
  // failed to load is never advanced.
  LoadStates();
  if (states_) {
    current_ = &states_->states.front();
    ShowFrame();
  }
  GetEngine().Animators().Add(*this);
}

void Animator::OnDestroy() {
  GetEngine().Animators().Remove(*this);
}

void Animator::LoadStates() {
  if (controller.empty()) {
    throw DataError("animator on \"" + Object().Name() + "\"", 0,
                    "expected a controller (the name of a file in Animations/)");
  }
  const std::string path = std::string(AnimatorController::kFolder) + controller;
  states_ = LoadAnimatorController(GetEngine().Resources(), controller);
  if (!states_) {
    throw DataError(path + ".anim", 0,
                    "expected an animation file of that name in the resources, for the animator "
                    "on \"" +
                        Object().Name() + "\"");
  }
}

void Animator::Play(std::string_view stateName) {
  const AnimationClip* state = states_ ? states_->FindState(stateName) : nullptr;
  if (!state) {
    Log::Error("animator on \"" + Object().Name() + "\": expected a state named \"" +
               std::string(stateName) + "\" in " + std::string(AnimatorController::kFolder) +
               controller + ".anim");
    return;
  }
  current_ = state;
  time_ = 0;
  ShowFrame();
}

bool Animator::HasState(std::string_view stateName) const {
  return states_ && states_->FindState(stateName);
}

float Animator::StateLength(std::string_view stateName) const {
  const AnimationClip* state = states_ ? states_->FindState(stateName) : nullptr;
  return state ? static_cast<float>(state->Length()) : 0.0f;
}

void Animator::SetSpeed(float speed) {
  // NaN fails the comparison too, so it also becomes 0 and cannot spoil time_.
  speed_ = speed > 0 ? speed : 0;
}

const std::string& Animator::CurrentStateName() const {
  return current_ ? current_->name : kNothing;
}

float Animator::NormalizedTime() const {
  // Four frames at 10 fps last 0.4 s, so a clock at 1.0 s gives 2.5.
  return current_ ? static_cast<float>(time_ / current_->Length()) : 0.0f;
}

const std::string& Animator::CurrentSpritePath() const {
  return current_ ? current_->FrameAt(time_) : kNothing;
}

std::string Animator::CurrentSpriteName() const {
  const std::string& path = CurrentSpritePath();
  const auto slash = path.find_last_of('/');
  // "Textures/Characters/Enemies/Walk/0" gives "0"; a path without a slash comes back whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Animator::Advance(float gameSeconds) {
  if (!current_) return;
  // The clock is not wrapped here: FrameAt loops or holds, and NormalizedTime needs the full sum.
  time_ += static_cast<double>(gameSeconds) * speed_;
  ShowFrame();
}

void Animator::ShowFrame() {
  // Looked up again until found: the renderer may be added after the animator.
  if (!renderer_) {
    if (const GameObject* shown = shownOn_.Get())
      renderer_ = shown->GetComponentRef<SpriteRenderer>();
  }
  if (SpriteRenderer* renderer = renderer_.Get()) renderer->sprite = CurrentSpritePath();
}

void AnimatorSystem::Add(Animator& animator) {
  animators_.push_back(animator.RefAs<Animator>());
}

void AnimatorSystem::Remove(Animator& animator) {
  std::erase_if(animators_,
                [&](const Ref<Animator>& entry) { return entry.Weak().lock().get() == &animator; });
}

void AnimatorSystem::Advance(float gameSeconds) {
  // The loop walks animators_ itself, so nothing it calls may Add or Remove an animator;
  // Animator::Advance only writes a sprite path.
  for (const Ref<Animator>& entry : animators_) {
    Animator* animator = entry.Get();
    if (animator && animator->IsActiveAndEnabled()) animator->Advance(gameSeconds);
  }
}

}  // namespace lanehold
