#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace lanehold {

// The game's answer to tampering, for the whole run: once the cheating detector reports a
// protected value or preference that was changed from outside, the game says so in one line,
// stops saving (the player's file is not overwritten with the values in memory) and quits with
// kExitStatus. It sits on the first start-up object, so it hears the reports of every value the
// other start-up objects read, and acts at once on reports made before it.
class AntiCheat : public Component {
 public:
  static constexpr int kExitStatus = 3;

  bool HasActed() const { return acted_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Act(std::string_view what);

  bool acted_ = false;
};

}  // namespace lanehold
