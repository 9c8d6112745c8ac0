#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Engine;
class Panel;
class TextureWidget;

// What the unit and skill upgrade panels share: the upgrade button that is touchable only while
// the next level can be bought, the strip of level pips, and the purchase's line in the log.
inline constexpr float kUpgradeBuyableAlpha = 1;
inline constexpr float kUpgradeDimmedAlpha = 0.6f;
inline constexpr const char* kUpgradePipEnabled = "Textures/UI/upgrade_progress_icon_enable";
inline constexpr const char* kUpgradePipDisabled = "Textures/UI/upgrade_progress_icon_disable";

// The next level can be bought: the current one is below the cap and the balance pays the price.
bool CanBuyLevel(int level, int maxLevel, int price, int balance);
// A buyable button shows at full alpha and takes touches; any other is dimmed and does not.
// The touch is taken by the first Button below the panel.
void ShowUpgradeButton(const Ref<Panel>& buttonPanel, bool buyable);
// The pictures of a strip's pips: the children of `progress` in child order.
std::vector<Ref<TextureWidget>> UpgradePipsOf(GameObject* progress);
// Lights the first `level` pips and greys the rest.
void LightUpgradePips(int level, const std::vector<Ref<TextureWidget>>& pips);
// Shows or hides a part of a panel, an object or the object of a component; a part missing from
// the template is left alone.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    part->SetActive(shown);
  } else {
    part->Object().SetActive(shown);
  }
}

// The object `levels` parents above `touched` (a row or block whose button part was touched), or
// nullptr when the tree ends before.
const GameObject* AncestorOf(const GameObject& touched, int levels);
// The "_"-separated parts of a button's or block's name: "Unit_01_Unlocked" gives "Unit", "01"
// and "Unlocked".
std::vector<std::string> NameParts(std::string_view name);
// The id in a name's second part ("Skill_02" gives "02"); empty when there is none.
std::string IdInName(std::string_view name);

// The text of a battle card's cooldown for the cooldown its table gives: the seconds the card
// really rests, which is half the table's value (the card drains with the effect controller's
// fill).
std::string CardCooldownText(float tableCooldown);

// The last level the player has won, 0 without a level table.
int LastLevelReached();

// `upgrade_bought {kind, id, stat, level, price}`: `level` is the level just reached.
void LogUpgradeBought(Engine& engine, const std::string& kind, const std::string& id,
                      const std::string& stat, int level, int price);

}  // namespace lanehold
