#pragma once

#include "platform/scene/Ref.h"

namespace lanehold {

class AudioSource;
class UnitController;

// A unit's one-time upgrade in battle. Once it has fired enough shots it is ready and shows the
// upgrade cue; a finger held on it for 0.1 s shows the upgrade bar, which fills over about a
// second while the finger stays and the gold suffices, then charges twice the unit's price and
// grows its stats. The unit owns this; each call is handed the unit it belongs to.
class UnitUpgrade {
 public:
  static constexpr float percentUpgradePrice = 200;

  // Collecting shots → ready (cue shown) → filling (the bar, while held) → upgraded, for good.
  // A lifted finger takes a filling upgrade back to ready.
  enum class Stage { Collecting, Ready, Filling, Upgraded };

  explicit UnitUpgrade(Ref<AudioSource> sound = {}) : sound_(std::move(sound)) {}

  // Gold for the upgrade: twice the price.
  static int Price(const UnitController& unit);
  void ShowPrice(const UnitController& unit) const;
  // The upgrade tick (every timeUpdate / 10 once placed): readiness, the cue, the hold and the
  // price's colour; a frozen or dead unit skips it.
  void Tick(UnitController& unit);
  // Every frame: the bar fills, with its looping sound, while the finger stays and the gold
  // suffices; otherwise it holds still and the sound stops.
  void Fill(UnitController& unit);

  // A finger went down on the unit (and it was not a reload), or any finger went up.
  void Hold() { held_ = true; }
  void Release();
  bool IsHeld() const { return held_; }

  // Enough shots and not upgraded yet: the cue shows, or the bar fills.
  bool IsReady() const { return stage_ == Stage::Ready || stage_ == Stage::Filling; }
  bool IsFilling() const { return stage_ == Stage::Filling; }
  bool IsUpgraded() const { return stage_ == Stage::Upgraded; }
  // The upgraded form without the gold and the stats the upgrade brings.
  void MarkUpgraded() { stage_ = Stage::Upgraded; }

 private:
  void ShowCue(UnitController& unit) const;
  void FollowHold(UnitController& unit);
  void Finish(UnitController& unit);

  Ref<AudioSource> sound_;
  Stage stage_ = Stage::Collecting;
  bool held_ = false;         // a finger is down on the unit
  bool holdStarted_ = false;  // the 0.1 s before the bar shows run for this touch
  bool enoughGold_ = false;   // as the last tick found it
};

}  // namespace lanehold
