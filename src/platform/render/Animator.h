#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class SpriteRenderer;

// Plays the named states of an animation file ("Animations/<controller>.anim") on the
// SpriteRenderer of `target`: each frame of the game it moves on by the frame's game time times
// its speed (so a time scale of 0 or a speed of 0 holds it) and writes the current frame's
// sprite into the renderer, after tweens and before LateUpdate. It starts in the file's first
// state. There are no cross-fades: a new state shows at once.
//
// A missing or malformed file, or no controller at all, is bad data: the animator throws
// DataError when it wakes. A target without a SpriteRenderer keeps time but shows nothing.
class Animator : public Component {
 public:
  std::string controller;
  // Shows the frames; none: the child named "Sprite", else this object.
  Ref<GameObject> target;

  static void DescribeFields(FieldList<Animator>& fields);

  // Plays the state from its first frame (also when it is the current one). An unknown name is
  // reported and changes nothing.
  void Play(std::string_view stateName);
  bool HasState(std::string_view stateName) const;
  // Seconds one play of the state lasts at speed 1; 0 for a state the file does not have.
  float StateLength(std::string_view stateName) const;
  // Negative speeds count as 0: this engine plays forwards only.
  void SetSpeed(float speed);
  float Speed() const { return speed_; }

  // Empty while no state plays.
  const std::string& CurrentStateName() const;
  // 0 at the start of the state, 1 at the end of one play; it goes on growing past 1, for a
  // loop counting its plays and for a state that does not loop after it has ended.
  float NormalizedTime() const;
  // Whether a cross-fade is in progress: never, here.
  bool IsInTransition() const { return false; }
  // The current frame's sprite: its resource path, and its last path part ("3"). Empty while no
  // state plays.
  const std::string& CurrentSpritePath() const;
  std::string CurrentSpriteName() const;

  // Moves the current state on by `gameSeconds` times the speed and shows its frame.
  void Advance(float gameSeconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadStates();
  void ShowFrame();

  std::shared_ptr<const AnimatorController> states_;
  const AnimationClip* current_ = nullptr;  // inside states_
  double time_ = 0;                         // seconds into the current state, speed applied
  float speed_ = 1;
  Ref<GameObject> shownOn_;
  Ref<SpriteRenderer> renderer_;
};

// Advances every live animator once a frame, in the order they woke; the engine owns one.
class AnimatorSystem {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Moves on each active and enabled animator by `gameSeconds`.
  void Advance(float gameSeconds);

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace lanehold
