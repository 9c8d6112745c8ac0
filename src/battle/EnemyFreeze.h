#pragma once

#include <functional>

#include "platform/scene/Ref.h"

namespace lanehold {

class Component;
class TextureWidget;

// The look and the timer of a zombie's freeze: the freeze picture fills in from empty over
// 0.6 s, and when the freeze's time is up the picture hides and the zombie is told to thaw. Each
// freeze has its own timer, so a second freeze does not make the first one last longer. The
// timer is a delayed action of the host, so it dies with the zombie.
class EnemyFreeze {
 public:
  static constexpr float kFillSeconds = 0.6f;

  EnemyFreeze() = default;
  // Hides the picture.
  EnemyFreeze(Ref<TextureWidget> picture, Ref<Component> host);

  void Freeze(float seconds, std::function<void()> onThaw) const;
  void HidePicture() const;

 private:
  void FillPicture() const;

  Ref<TextureWidget> picture_;
  Ref<Component> host_;
};

}  // namespace lanehold
