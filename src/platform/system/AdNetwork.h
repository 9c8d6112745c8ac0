#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

namespace lanehold {

class Component;
class Engine;
class GameObject;

enum class AdResult { Finished, Skipped, Failed };
// "finished", "skipped", "failed".
const char* AdResultName(AdResult result);

// The ad network that stands in for an ad SDK. Two placements, named in the build settings: an
// interstitial (the default placement) and a rewarded video. A shown ad is a card of our own
// ("Prefabs/Ads/…") above every screen, counting down in real time; it ends finished when the
// countdown runs out and skipped when the player skips. Whether the build has ads at all is the
// setting AdsEnabled. Two ways to run, by the setting AdsSimulated:
// - our own (the default): no interstitial is ever offered, and the rewarded video is the short
//   "Reward ready" card, ready at once, which ends finished (its button, or the countdown);
// - simulated (tests, or --ads): a placement is ready after it has loaded (AdLoadSeconds of real
//   time) and loads again after each showing; the cards carry a skip button.
// Showing a placement that is not ready, while another ad shows, or whose card cannot be made
// fails. Every showing and its end are logged as `ad {kind, result}`.
class AdNetwork {
 public:
  using ResultHandler = std::function<void(AdResult)>;

  explicit AdNetwork(Engine& engine);
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Whether this build shows ads (AdsEnabled).
  bool IsSupported() const;
  // Whether the simulated network runs (AdsSimulated); otherwise our own reward card.
  bool IsSimulated() const;
  // Only the simulated network has interstitials.
  bool OffersInterstitials() const { return IsSimulated(); }
  bool IsInitialized() const { return initialized_; }
  // Starts loading every placement; nothing when unsupported or already initialised.
  void Initialize(std::string gameId, bool testMode);
  const std::string& GameId() const { return gameId_; }
  bool IsTestMode() const { return testMode_; }

  // The interstitial placement, shown when none is named.
  const std::string& DefaultPlacement() const;
  bool IsReady() const { return IsReady(DefaultPlacement()); }
  bool IsReady(std::string_view placement) const;
  // Shows the placement's card. `onResult` hears how it ended, always on a later frame than
  // this call: finished or skipped when the card ends, failed when it cannot be shown.
  void Show(std::string_view placement, ResultHandler onResult = {});
  bool IsShowing() const;
  // The card on screen, or none.
  Ref<GameObject> ShowingCard() const;

 private:
  struct Placement {
    std::string name;
    std::string kind;          // "interstitial" or "rewarded", for the log
    std::string cardTemplate;  // none: never offered
    float seconds = 0;
    double readyAt = 0;  // real time
  };
  struct Showing {
    Placement* placement = nullptr;
    Ref<GameObject> card;
    ResultHandler onResult;
  };

  void ReadSettings() const;
  Placement* Find(std::string_view name) const;
  bool StartCard(Placement& placement, ResultHandler& onResult, std::string& problem);
  void End(AdResult result);
  void Fail(const std::string& kind, const std::string& problem, ResultHandler onResult);
  void LogResult(const std::string& kind, const char* result);

  Engine& engine_;
  std::shared_ptr<Component> host_;  // hosts the failed results delivered on the next frame
  mutable std::vector<Placement> placements_;
  mutable float loadSeconds_ = 0;
  mutable bool settingsRead_ = false;
  std::string gameId_;
  bool testMode_ = false;
  bool initialized_ = false;
  std::optional<Showing> showing_;
};

}  // namespace lanehold
