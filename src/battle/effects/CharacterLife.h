#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/effects/ThawTimer.h"
#include "platform/scene/Ref.h"
#include "platform/system/EventLog.h"

namespace lanehold {

class Animator;
class Component;
class GameObject;
class Slider;
class SpriteRenderer;
class TextureWidget;

// What a unit and a zombie share while they stand in a lane: the events that name them, their
// animation's speed, the overlay they carry, a freeze with its picture and its thaw, the health
// bar, and their end: leaving the lane, then fading away once the death animation has played.
// The host (the unit or the zombie) owns this as a value; the waits it starts are the host's
// and die with it.
class CharacterLife {
 public:
  static constexpr float kDeathFadeSeconds = 1;

  CharacterLife() = default;
  CharacterLife(Ref<Component> host, Ref<Animator> animator, Ref<TextureWidget> freezePicture);

  // Adds a copy of the template at "Prefabs/" + `path` to `character`; none without a template.
  static Ref<GameObject> AddOverlay(GameObject& character, std::string_view path);

  // Logs `event` with the host object's id as its first field.
  void Emit(const char* event, EventLog::Fields fields = {}) const;
  void SetAnimationSpeed(float speed) const;

  bool IsFrozen() const { return frozen_; }
  // The freeze sound plays and `event` is logged with the seconds; the character is frozen from
  // now on, its freeze picture shown, and `fillPicture` starts it filling in. Once the freeze
  // that ends last is over (see ThawTimer) the picture hides, the freeze ends and the animation
  // plays on at speed 1.
  void Freeze(float seconds, const char* event, const std::function<void()>& fillPicture);
  // Ends the freeze at once (a death); the picture stays until the thaw.
  void StopFreeze() { frozen_ = false; }
  void HideFreezePicture() const;

  // The frame of the picture's current name from `folder`: the animator plays a generic set of
  // named frames, the character shows its own.
  static void ShowOwnFrame(SpriteRenderer& picture, const std::string& folder);
  // The bar drains towards `ratio` at `perSecond` of its length, and jumps up to it at once.
  void ShowHealth(Slider& bar, float ratio, float perSecond) const;
  // Out of its lane, so that the other side no longer aims at it.
  void LeaveLane(int lane) const;
  // The picture fades out over a second, then the host's object goes.
  void FadeAwayAndDestroy(const Ref<SpriteRenderer>& picture) const;

 private:
  void SetFreezePictureShown(bool shown) const;

  Ref<Component> host_;
  Ref<Animator> animator_;
  Ref<TextureWidget> freezePicture_;
  ThawTimer thaw_;
  bool frozen_ = false;
};

}  // namespace lanehold
