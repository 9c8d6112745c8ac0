#include "profile/AdController.h"

#include <utility>

namespace lanehold {

namespace {

std::function<void()>& InterstitialCheck() {
  static std::function<void()> check;
  return check;
}

}  // namespace

void AdController::CheckAndShowAd() {
  if (const auto& check = InterstitialCheck()) check();
}

void AdController::SetInterstitialCheck(std::function<void()> check) {
  InterstitialCheck() = std::move(check);
}

}  // namespace lanehold
