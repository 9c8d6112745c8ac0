// The good player's visit to the units panel between battles: it opens the panel from the map,
// shows each unlocked unit in turn and buys every stat level the stars pay for, then goes back
// to the map, where BackToBattle starts the next level.
#include <algorithm>

#include "app/Autoplayer.h"
#include "app/Gestures.h"
#include "app/SceneQuery.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Panel.h"
#include "ui/panels/UnitPanelController.h"
#include "ui/panels/UpgradeControls.h"

namespace lanehold {

namespace {

constexpr const char* kUnitsPanelButton = "UnitButton";
constexpr const char* kBackButton = "BackButton";
// An upgrade row's button: the panel that dims it, and the part that takes the touch.
constexpr const char* kUpgradeButton = "UpgradeButton";
constexpr const char* kBuyButton = "BuyButton";
// The panel slides in and takes no touch before; this is longer.
constexpr double kPanelSettleSeconds = 1;

}  // namespace

std::vector<ScriptCommand> Autoplayer::SpendStars(double now) {
  const auto panels = ActiveComponents<UnitPanelController>(engine_);
  if (panels.empty()) {
    if (!unitsPanelSince_) return TapNamed(kUnitsPanelButton, now);
    spendingStars_ = false;  // the panel has been visited and closed
    unitsPanelSince_.reset();
    unitsShown_.clear();
    return {};
  }
  if (!unitsPanelSince_) unitsPanelSince_ = now;
  if (now - *unitsPanelSince_ < kPanelSettleSeconds) return {};
  if (auto buy = BuyUpgrade(now); !buy.empty()) return buy;
  for (const Ref<GameObject>& unit : panels.front()->listUnitSelectButton) {
    if (!unit || std::ranges::find(unitsShown_, unit->Name()) != unitsShown_.end()) continue;
    unitsShown_.push_back(unit->Name());
    return TapNamed(unit->Name() + "/Icon", now);
  }
  return TapNamed(kBackButton, now);
}

// The first stat row whose button is lit: its level can be bought now.
std::vector<ScriptCommand> Autoplayer::BuyUpgrade(double now) {
  for (const Panel* panel : ActiveComponents<Panel>(engine_)) {
    const GameObject& row = panel->Object();
    if (row.Name() != kUpgradeButton || panel->alpha < kUpgradeBuyableAlpha) continue;
    for (const auto& child : row.Children()) {
      if (child->Name() != kBuyButton || !Fresh(RefOf(child.get()), now)) continue;
      const auto point = ScreenPointOf(engine_, *child);
      if (!point) continue;
      Touched(RefOf(child.get()), now);
      return Tap(*point, now);
    }
  }
  return {};
}

}  // namespace lanehold
