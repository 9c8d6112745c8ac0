/*
 * Copies the clamped value to the foreground widget when it wakes, on SetValue and on each
 * LateUpdate. Awake must record the full width before the first Show, because Show overwrites that
 * width.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(Slider);

void Slider::DescribeFields(FieldList<Slider>& fields) {
  fields.Add("value", &Slider::value).Add("foreground", &Slider::foreground);
}

void Slider::Awake() {
  if (!foreground) {
    Log::Error("slider \"" + Object().Name() +
               "\": expected a foreground texture widget; it shows nothing");
    return;
  }
  fullWidth_ = foreground->width;
  Show();
}

void Slider::SetValue(float newValue) {
  value = newValue;
  Show();
}

// Game code may also write `value` directly.
void Slider::LateUpdate() {
  Show();
}

void Slider::Show() {
  // Clamped before the checks below, so `value` is brought into range even without a bar.
  value = std::clamp(value, 0.0f, 1.0f);
  TextureWidget* bar = foreground.Get();
  if (!bar || !HasAwoken()) return;  // the full width is known from Awake on
  if (bar->fillKind != FillKind::None) {
    bar->fillAmount = value;
  } else {
    // Scales the recorded width, not the current one, which would shrink further on each call: 200
    // at 0.25 stays 50.
    bar->width = fullWidth_ * value;
  }
}

}  // namespace lanehold
