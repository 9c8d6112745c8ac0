/*
 * Shows a zombie's freeze by switching its picture on, filling it with a tween and handing the end
 * of the freeze to the thaw timer.
 */
#include "battle/zombies/EnemyFreeze.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

EnemyFreeze::EnemyFreeze(Ref<TextureWidget> picture, Ref<Component> host)
    : picture_(std::move(picture)), host_(std::move(host)) {
  HidePicture();
}

// The picture is optional: without one the timer still runs, so the zombie still thaws.
void EnemyFreeze::Freeze(float seconds, std::function<void()> onThaw) {
  if (picture_) picture_->Object().SetActive(true);
  FillPicture();
  thaw_.Freeze(host_, seconds, [this, thaw = std::move(onThaw)] {
    // The picture goes first, so whatever the thaw callback does already finds it hidden.
    HidePicture();
    if (thaw) thaw();
  });
}

void EnemyFreeze::HidePicture() const {
  if (picture_) picture_->Object().SetActive(false);
}

void EnemyFreeze::FillPicture() const {
  if (!picture_) return;
  picture_->fillAmount = 0;
  TweenOptions options;
  options.duration = kFillSeconds;
  options.ease = Ease::Linear;
  picture_->GetEngine().Tweens().Start(
      picture_->Object().SelfRef(),
      [picture = picture_](float t) {
        // The tween holds its own reference to the picture and checks it at each step, since the
        // picture may be gone before the fill ends.
        if (picture) picture->fillAmount = t;
      },
      options);
}

}  // namespace lanehold
