/*
 * Runs an ad card's countdown against the engine's real-time clock and reports how it ended. Awake
 * binds the widgets and the two button messages; Begin fixes the start and end times, and Update
 * then refreshes the display until the end time is reached. Timeout, Skip and Collect all meet in
 * End, which calls the handler given to Begin.
 */
#include "platform/system/AdCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(AdCard);

namespace {

// The first descendant of the name, depth first.
GameObject* Below(const GameObject& card, std::string_view name) {
  for (const auto& child : card.Children()) {
    if (child->Name() == name) return child.get();
    if (GameObject* found = Below(*child, name)) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> ComponentBelow(GameObject& card, std::string_view name) {
  GameObject* holder = Below(card, name);
  return holder ? holder->GetComponentRef<T>() : Ref<T>();
}

}  // namespace

void AdCard::Awake() {
  countdown_ = ComponentBelow<Label>(Object(), "Countdown");
  progress_ = ComponentBelow<Slider>(Object(), "Progress");
  On("Skip", [this](const Message&) { Skip(); });
  On("Collect", [this](const Message&) { Collect(); });
}

void AdCard::Begin(float seconds, bool testMode, std::function<void(AdResult)> onEnd) {
  onEnd_ = std::move(onEnd);
  startedAt_ = GetEngine().GetClock().RealTime();
  // Negative seconds count as zero, so the next Update already finds the time up.
  endsAt_ = startedAt_ + std::max(seconds, 0.0f);
  running_ = true;
  if (GameObject* marker = Below(Object(), "TestMode")) marker->SetActive(testMode);
  ShowCountdown();
}

int AdCard::SecondsLeft() const {
  const double left = endsAt_ - GetEngine().GetClock().RealTime();
  // With 4.2 seconds left this gives 5; 0 appears only once the time is up.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void AdCard::Update() {
  if (!running_) return;
  if (GetEngine().GetClock().RealTime() >= endsAt_) {
    End(AdResult::Finished);
    return;
  }
  ShowCountdown();
}

void AdCard::ShowCountdown() {
  if (countdown_) countdown_->text = std::to_string(SecondsLeft());
  if (progress_) {
    const double length = endsAt_ - startedAt_;
    const double done = GetEngine().GetClock().RealTime() - startedAt_;
    // A countdown of zero length shows a full bar instead of dividing by zero.
    progress_->SetValue(length > 0 ? static_cast<float>(done / length) : 1.0f);
  }
}

void AdCard::End(AdResult result) {
  // Running is cleared and the handler moved out before it is called, so a second press or a call
  // back into End does nothing.
  if (!running_) return;
  running_ = false;
  if (onEnd_) std::exchange(onEnd_, nullptr)(result);
}

}  // namespace lanehold
