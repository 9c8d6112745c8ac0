#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace lanehold {

// A component with a colour that tweens can drive (sprites, widgets).
class Tinted : public Component {
 public:
  Color GetColor() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }

 private:
  Color color_;
};

}  // namespace lanehold
