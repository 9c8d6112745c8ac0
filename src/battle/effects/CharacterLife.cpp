/*
 * Handles a lane character's freeze, health bar, events and end through handles to its host,
 * animator and freeze picture. Freeze sets the flag and shows the picture, and the thaw timer
 * undoes both once the freeze that ends last is over. The end takes two separate calls, one to
 * leave the lane and one to fade and destroy the object.
 */
#include "battle/effects/CharacterLife.h"

#include "battle/effects/FadeAway.h"
#include "battle/flow/Battle.h"
#include "battle/flow/LaneController.h"
#include "core/Master.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

namespace {

constexpr float kFreezeSoundVolume = 0.7f;

}  // namespace

CharacterLife::CharacterLife(Ref<Component> host, Ref<Animator> animator,
                             Ref<TextureWidget> freezePicture)
    : host_(std::move(host)),
      animator_(std::move(animator)),
      freezePicture_(std::move(freezePicture)) {}

Ref<GameObject> CharacterLife::AddOverlay(GameObject& character, std::string_view path) {
  const auto overlay = Master::GetGameObjectInPrefabs(path);
  return overlay ? character.GetEngine().Instantiate(*overlay, &character) : Ref<GameObject>();
}

void CharacterLife::Emit(const char* event, EventLog::Fields fields) const {
  if (!host_) return;
  fields.insert(fields.begin(), {"id", static_cast<std::int64_t>(host_->Object().InstanceId())});
  host_->GetEngine().Events().Emit(event, fields);
}

void CharacterLife::SetAnimationSpeed(float speed) const {
  if (animator_) animator_->SetSpeed(speed);
}

void CharacterLife::Freeze(float seconds, const char* event,
                           const std::function<void()>& fillPicture) {
  Master::PlaySound("snd_freeze", kFreezeSoundVolume);
  Emit(event, {{"seconds", static_cast<double>(seconds)}});
  frozen_ = true;
  SetFreezePictureShown(true);
  // Called without a check, so the caller must pass a real function: an empty std::function throws
  // here.
  fillPicture();
  // The callback keeps this object's address, so it must not be moved or copied elsewhere while a
  // freeze is pending. It also runs after StopFreeze, which clears only the flag, and that is when
  // the picture of a character that died frozen hides.
  thaw_.Freeze(host_, seconds, [this] {
    SetFreezePictureShown(false);
    frozen_ = false;
    SetAnimationSpeed(1);
  });
}

void CharacterLife::HideFreezePicture() const {
  SetFreezePictureShown(false);
}

void CharacterLife::SetFreezePictureShown(bool shown) const {
  if (freezePicture_) freezePicture_->Object().SetActive(shown);
}

void CharacterLife::ShowOwnFrame(SpriteRenderer& picture, const std::string& folder) {
  const std::string& shown = picture.sprite;
  // Keeps what follows the last slash: "common/walk_3" with the folder "zombies/big" becomes
  // "zombies/big/walk_3". A name without a slash is kept whole, because npos + 1 wraps round to 0.
  picture.sprite = folder + "/" + shown.substr(shown.find_last_of('/') + 1);
}

void CharacterLife::ShowHealth(Slider& bar, float ratio, float perSecond) const {
  if (bar.value > ratio && host_) {
    // At 0.5 per second and a frame of 0.02 s the bar loses 0.01, so going from 1.0 to 0.8 takes
    // about 20 frames. The last step may land a little below the ratio; the next call then sets it
    // exactly.
    bar.SetValue(bar.value - perSecond * host_->GetEngine().GetClock().DeltaTime());
  } else {
    bar.SetValue(ratio);
  }
}

void CharacterLife::LeaveLane(int lane) const {
  if (Battle::Lane && host_) Battle::Lane->RemoveCharacterAtLane(lane, host_->Object());
}

void CharacterLife::FadeAwayAndDestroy(const Ref<SpriteRenderer>& picture) const {
  // The qualifier picks the free function; the bare name would find this member instead.
  if (host_) lanehold::FadeAwayAndDestroy(host_->Object(), picture, kDeathFadeSeconds);
}

}  // namespace lanehold
