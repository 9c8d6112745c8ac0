#include "profile/AdController.h"

#include <utility>

#include "platform/scene/Engine.h"

namespace lanehold {

namespace {

std::function<void()>& InterstitialCheck() {
  static std::function<void()> check;
  return check;
}

// The ad component of each engine registers its own check.
[[maybe_unused]] const bool kCheckReset =
    Engine::AddClassStateReset([] { InterstitialCheck() = nullptr; });

}  // namespace

void AdController::CheckAndShowAd() {
  if (const auto& check = InterstitialCheck()) check();
}

void AdController::SetInterstitialCheck(std::function<void()> check) {
  InterstitialCheck() = std::move(check);
}

}  // namespace lanehold
