/*
 * Gives upgrade panels their common helpers: the test for a purchase, the look of button and pips,
 * the purchase event, and the reading of ids from object names and tree positions. They keep no
 * state of their own, and those that work on widgets pass over missing ones silently.
 */
#include "ui/panels/UpgradeControls.h"

#include <cstdint>

#include "core/EffectController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"

namespace lanehold {

bool CanBuyLevel(int level, int maxLevel, int price, int balance) {
  // A balance equal to the price is enough: level 3 of 10 at price 50 can be bought with 50. Level
  // 10 of 10 cannot, whatever the balance.
  return level < maxLevel && price <= balance;
}

void ShowUpgradeButton(const Ref<Panel>& buttonPanel, bool buyable) {
  if (!buttonPanel) return;
  buttonPanel->alpha = buyable ? kUpgradeBuyableAlpha : kUpgradeDimmedAlpha;
  Button* button = buttonPanel->Object().GetComponentInChildren<Button>(true);
  if (!button) return;
  button->SetEnabled(buyable);
  // The widget on the Button's object stops being a touch target as well, so a dimmed button does
  // not catch the touch.
  if (auto* area = button->Object().GetComponent<Widget>()) area->raycastTarget = buyable;
}

std::vector<Ref<TextureWidget>> UpgradePipsOf(GameObject* progress) {
  std::vector<Ref<TextureWidget>> pips;
  if (!progress) return pips;
  for (const auto& pip : progress->Children()) {
    if (auto texture = pip->GetComponentRef<TextureWidget>()) pips.push_back(texture);
  }
  return pips;
}

void LightUpgradePips(int level, const std::vector<Ref<TextureWidget>>& pips) {
  for (std::size_t i = 0; i < pips.size(); ++i) {
    if (!pips[i]) continue;
    // Indices start at 0, so level 3 lights pips 0, 1 and 2; level 0 lights none, and a level
    // above the pip count lights them all.
    pips[i]->texture = static_cast<int>(i) < level ? kUpgradePipEnabled : kUpgradePipDisabled;
  }
}

void LogUpgradeBought(Engine& engine, const std::string& kind, const std::string& id,
                      const std::string& stat, int level, int price) {
  engine.Events().Emit("upgrade_bought", {{"kind", kind},
                                          {"id", id},
                                          {"stat", stat},
                                          {"level", static_cast<std::int64_t>(level)},
                                          {"price", static_cast<std::int64_t>(price)}});
}

const GameObject* AncestorOf(const GameObject& touched, int levels) {
  const GameObject* above = &touched;
  // Stops with nullptr once the root is passed; with `levels` 0 the touched object itself comes
  // back.
  for (int i = 0; i < levels && above; ++i) above = above->Parent();
  return above;
}

std::vector<std::string> NameParts(std::string_view name) {
  std::vector<std::string> parts;
  for (std::size_t cut = name.find('_'); cut != std::string_view::npos; cut = name.find('_')) {
    parts.emplace_back(name.substr(0, cut));
    name.remove_prefix(cut + 1);
  }
  // The rest after the last "_" is added even when empty, so there is at least one part: "" gives
  // one empty part and "Unit_" gives "Unit" and "".
  parts.emplace_back(name);
  return parts;
}

std::string IdInName(std::string_view name) {
  const auto parts = NameParts(name);
  return parts.size() > 1 ? parts[1] : std::string();
}

std::string CardCooldownText(float tableCooldown) {
  return FormatFloat(EffectController::FillSeconds(tableCooldown));
}

int LastLevelReached() {
  const LevelDataController* levels = Tables::LevelData.Get();
  return levels ? levels->lastLevel : 0;
}

}  // namespace lanehold
