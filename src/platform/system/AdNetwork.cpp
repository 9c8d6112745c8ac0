/*
 * Shows one ad card at a time and tells the caller how it ended. Initialize starts the load time
 * of the placements; Show checks the request, and StartCard builds the card and starts its
 * countdown. The card's end comes back through End, which frees the slot and restarts that
 * placement's load time. Requests that cannot be met go through Fail instead. Both routes emit
 * "ad" events, and showing_ marks the slot as taken.
 */
#include "platform/system/AdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLoader.h"
#include "platform/system/AdCard.h"

namespace lanehold {

const char* AdResultName(AdResult result) {
  switch (result) {
    case AdResult::Finished:
      return "finished";
    case AdResult::Skipped:
      return "skipped";
    case AdResult::Failed:
      break;
  }
  return "failed";
}

AdNetwork::AdNetwork(Engine& engine) : engine_(engine), host_(std::make_shared<Component>()) {}

AdNetwork::~AdNetwork() = default;

bool AdNetwork::IsSupported() const {
  return engine_.Settings().AdsEnabled;
}

bool AdNetwork::IsSimulated() const {
  return engine_.Settings().AdsSimulated;
}

// Only the first call on a build with ads takes effect. Where ads are disabled the network stays
// uninitialised, so Show fails there.
void AdNetwork::Initialize(std::string gameId, bool testMode) {
  if (initialized_ || !IsSupported()) return;
  // The placements must exist before the loop below sets their ready times.
  ReadSettings();
  initialized_ = true;
  gameId_ = std::move(gameId);
  testMode_ = testMode;
  const double now = engine_.GetClock().RealTime();
  for (auto& placement : placements_) placement.readyAt = now + loadSeconds_;
}

// Fills the placements once, on first need, so they can be looked up before Initialize. Filling
// them again would lose their ready times and invalidate the pointer that showing_ holds.
void AdNetwork::ReadSettings() const {
  if (settingsRead_) return;
  settingsRead_ = true;
  const BuildSettings& settings = engine_.Settings();
  if (settings.AdsSimulated) {
    loadSeconds_ = settings.AdLoadSeconds;
    // The first entry is the one DefaultPlacement returns, so the order matters.
    placements_ = {
        {settings.AdInterstitialPlacement, "interstitial", "Prefabs/Ads/Interstitial",
         settings.AdInterstitialSeconds},
        {settings.AdRewardedPlacement, "rewarded", "Prefabs/Ads/RewardedVideo",
         settings.AdRewardedSeconds},
    };
    return;
  }
  loadSeconds_ = 0;
  // An empty template marks a placement that can never be shown: IsReady stays false for it.
  placements_ = {
      {settings.AdInterstitialPlacement, "interstitial", "", 0},
      {settings.AdRewardedPlacement, "rewarded", "Prefabs/Ads/RewardReady",
       settings.AdRewardCardSeconds},
  };
}

const std::string& AdNetwork::DefaultPlacement() const {
  ReadSettings();
  return placements_.front().name;
}

AdNetwork::Placement* AdNetwork::Find(std::string_view name) const {
  ReadSettings();
  const auto found = std::ranges::find(placements_, name, &Placement::name);
  return found == placements_.end() ? nullptr : &*found;
}

bool AdNetwork::IsReady(std::string_view placement) const {
  const Placement* found = Find(placement);
  // With a load time of 3 seconds, a placement initialised at 10 is ready from 13, and one whose
  // ad ends at 40 is ready again from 43.
  return initialized_ && found && !found->cardTemplate.empty() && !IsShowing() &&
         engine_.GetClock().RealTime() >= found->readyAt;
}

bool AdNetwork::IsShowing() const {
  return showing_.has_value();
}

Ref<GameObject> AdNetwork::ShowingCard() const {
  return showing_ ? showing_->card : Ref<GameObject>();
}

void AdNetwork::Show(std::string_view placement, ResultHandler onResult) {
  Placement* found = Find(placement);
  const std::string kind = found ? found->kind : "unknown";
  std::string problem;
  // IsReady also covers the conditions tested before it; they come first so that the warning names
  // the exact cause, leaving "not ready" for the load time.
  if (!found) {
    problem = "no placement \"" + std::string(placement) + "\"";
  } else if (!initialized_) {
    problem = "the network is not initialised";
  } else if (found->cardTemplate.empty()) {
    problem = "this build shows no " + found->kind + " ads";
  } else if (IsShowing()) {
    problem = "another ad is showing";
  } else if (!IsReady(placement)) {
    problem = "\"" + found->name + "\" is not ready";
  } else if (StartCard(*found, onResult, problem)) {
    return;
  }
  Fail(kind, problem, std::move(onResult));
}

// Takes the handler by reference and moves it out only on success, so that after a false return
// Show can still pass it to Fail.
bool AdNetwork::StartCard(Placement& placement, ResultHandler& onResult, std::string& problem) {
  const auto blueprint = engine_.Templates().LoadTemplate(placement.cardTemplate);
  if (!blueprint) {
    problem = "its card \"" + placement.cardTemplate + "\" is missing";
    return false;
  }
  const Ref<GameObject> card = engine_.Instantiate(*blueprint);
  AdCard* controller = card->GetComponent<AdCard>();
  // Without a controller nothing would report the card's end and the slot would stay taken, so the
  // card is removed before showing_ is set.
  if (!controller) {
    engine_.DestroyImmediate(card);
    problem = "its card \"" + placement.cardTemplate + "\" has no AdCard component";
    return false;
  }
  engine_.MarkPersistent(*card);
  showing_ = Showing{&placement, card, std::move(onResult)};
  LogResult(placement.kind, "shown");
  controller->Begin(placement.seconds, testMode_, [this](AdResult result) { End(result); });
  return true;
}

void AdNetwork::End(AdResult result) {
  if (!showing_) return;
  Showing ended = std::move(*showing_);
  // The slot is freed before the handler runs, so the handler may itself call Show.
  showing_.reset();
  engine_.Destroy(ended.card);
  ended.placement->readyAt = engine_.GetClock().RealTime() + loadSeconds_;
  LogResult(ended.placement->kind, AdResultName(result));
  if (ended.onResult) ended.onResult(result);
}

void AdNetwork::Fail(const std::string& kind, const std::string& problem, ResultHandler onResult) {
  Log::Warning("ad network: cannot show an ad: " + problem);
  LogResult(kind, AdResultName(AdResult::Failed));
  if (!onResult) return;
  // The failure reaches the handler through the scheduler, with no delay in real time, while a
  // card's result is passed on directly by End.
  engine_.GetScheduler().Schedule(Ref<Component>(host_), 0, TimeKind::Real,
                                  [handler = std::move(onResult)] { handler(AdResult::Failed); });
}

void AdNetwork::LogResult(const std::string& kind, const char* result) {
  engine_.Events().Emit("ad", {{"kind", kind}, {"result", std::string(result)}});
}

}  // namespace lanehold
