#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/system/AdNetwork.h"

namespace lanehold {

class Label;
class Slider;

// The controller of a simulated ad's full-screen card (the templates "Prefabs/Ads/…"). It counts
// its seconds down in real time, so it runs while the game is paused, and shows them on the
// label "Countdown" and the bar "Progress"; the button "SkipButton" sends it "Skip", and the
// reward card's button "CollectButton" sends "Collect". The object "TestMode" shows only for a
// network in test mode. It ends once: finished when the countdown runs out or the reward is
// collected, skipped when skipped; the network then removes it.
class AdCard : public Component {
 public:
  // Starts the countdown; `onEnd` hears how the card ended.
  void Begin(float seconds, bool testMode, std::function<void(AdResult)> onEnd);
  // The whole seconds still to run, rounded up.
  int SecondsLeft() const;
  void Skip() { End(AdResult::Skipped); }
  void Collect() { End(AdResult::Finished); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowCountdown();
  void End(AdResult result);

  Ref<Label> countdown_;
  Ref<Slider> progress_;
  std::function<void(AdResult)> onEnd_;
  double startedAt_ = 0;
  double endsAt_ = 0;
  bool running_ = false;
};

}  // namespace lanehold
