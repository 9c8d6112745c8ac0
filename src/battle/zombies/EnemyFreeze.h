#pragma once

#include <functional>

#include "battle/effects/ThawTimer.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Component;
class TextureWidget;

// The look and the timer of a zombie's freeze: the freeze picture fills in from empty over
// 0.6 s, and when the freeze's time is up the picture hides and the zombie is told to thaw. A
// second freeze during the first restarts the picture and lasts its own time: the thaw waits
// for the freeze that ends last (ThawTimer). The host, the zombie, owns this and its timers.
class EnemyFreeze {
 public:
  static constexpr float kFillSeconds = 0.6f;

  EnemyFreeze() = default;
  // Hides the picture.
  EnemyFreeze(Ref<TextureWidget> picture, Ref<Component> host);

  void Freeze(float seconds, std::function<void()> onThaw);
  void HidePicture() const;

 private:
  void FillPicture() const;

  Ref<TextureWidget> picture_;
  Ref<Component> host_;
  ThawTimer thaw_;
};

}  // namespace lanehold
