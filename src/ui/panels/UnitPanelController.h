#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/UnitDataController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Label;
class Panel;
class Template;
class TextureWidget;

// The "Units" panel of the main menu: the list of unit kinds (the locked ones greyed, the chosen
// one framed), the chosen unit standing in the panel with its name, price, the seconds its card
// rests after a placement, its magazine and shots to the in-battle upgrade, and one row per stat
// with its fighting value, its ten level pips and the star price of the next level. A row's
// button can be touched only while the player can pay and the stat is below its cap; the table's
// doUpgradeUnitData buys the level. Units "02", "06" and "08" cannot raise their Range: their
// row says so and has no button. The words shown are template fields.
class UnitPanelController : public Component {
 public:
  static constexpr int kMaxUpgradeLevel = UnitDataController::kMaxUpgradeLevel;
  static constexpr const char* kUnitSelectButtonTemplate = "UI/UnitSelect_UnitPanel";
  static constexpr const char* kStatsRowTemplate = "UI/StatsUpgradeItem";
  static constexpr const char* kStatIconFolder = "Textures/UI/UnitStats/";
  static constexpr const char* kLockedUnitIcon = "Textures/Characters/Units/unit_lock";
  // The child of a unit's button shown while that unit is the chosen one.
  static constexpr const char* kSelectedFrame = "Selected";
  // The preview copy's picture is drawn by the panel's own camera, which draws this layer
  // above the menu's widgets (a camera draws its sprites below its widgets).
  static constexpr const char* kPreviewLayer = "UnitPreview";

  // The widgets of the chosen unit's preview.
  struct UnitPreview {
    static inline Ref<GameObject> unitPreviewPanel;
    static inline Ref<GameObject> unitShowPanel;  // the parent of the preview copy
    static inline Ref<Label> unitNameLabel;
    static inline Ref<Label> unitPriceLabel;
    static inline Ref<Label> unitTimeCountdownLabel;
    static inline Ref<Label> unitAmmoLabel;
    static inline Ref<Label> unitNumberOfShootToUpgradeLabel;
  };

  // The widgets of one stat's row (a copy of "UI/StatsUpgradeItem" named after the stat).
  struct UpgradeStatsItemDetail {
    Ref<TextureWidget> icon;
    Ref<Label> title;
    Ref<Label> statsValueLabel;
    Ref<Label> starRequire;
    Ref<Panel> upgradeButtonPanel;  // its alpha dims the button; its Button takes the touch
    Ref<Label> alertLabel;
    Ref<GameObject> upgradeProgress;
    std::vector<Ref<TextureWidget>> listUpgradeProgressTexture;  // one pip per level
  };

  struct UpgradeStats {
    static inline Ref<GameObject> upgradeStatsPanel;
    static inline Ref<GameObject> upgradeStatsDetailPanel;  // the grid of rows
    static inline std::map<std::string, UpgradeStatsItemDetail, std::less<>> listUpgradeStatsDetail;
  };

  std::string unitSelectedID;
  UnitDataController::UnitData unitData;  // the chosen unit's fighting values
  Ref<GameObject> unitShow;
  Ref<GameObject> unitPanel;
  Ref<GameObject> unitSelectPanel;  // the grid of unit buttons
  bool isSetListUnit = false;
  bool isAssign = false;
  std::shared_ptr<const Template> pf_unitSelectButton;
  std::vector<Ref<GameObject>> listUnitSelectButton;  // the unlocked units' buttons, in order

  // The words of the panel (template fields): each stat row's title, what follows the critical
  // chance, the note of a unit that cannot raise its Range, the price of a stat at its cap and
  // the magazine of a unit that never reloads.
  std::string damageTitle = "Damage";
  std::string healthTitle = "Health";
  std::string attackSpeedTitle = "Attack speed";
  std::string rangeTitle = "Range";
  std::string criticalTitle = "Critical";
  std::string criticalSuffix = " %";
  std::string rangeAlert = "This unit cannot upgrade this stat";
  std::string maxLevelText = "Max";
  std::string noReloadText = "No";

  static void DescribeFields(FieldList<UnitPanelController>& fields);

  // The panel of the menu now on screen, or nullptr.
  static UnitPanelController* OfMenu();
  // Whether units of this kind can raise their Range: their row's CanUpgradeRange (no row: no).
  static bool CanUpgradeRange(std::string_view unitID);

  // The menu showed the panel: the list (built once), the preview and the rows.
  void OnOpen();
  void SetInfo();
  void SetListUnit();
  void SetUnitPreview();
  void SetStatsAndUpgradeInfo();
  // A unit's button was touched (`touched` is a part of the button "Unit_" + id + "_" + state).
  void UnitSelect_OnClick(GameObject& touched);
  // A row's upgrade button was touched (`touched` lies three levels below the row).
  void UpgradeButton_OnClick(GameObject& touched);
  // Shows the button buyable (and returns true) when the level is below the cap and the stars
  // pay for it; dimmed and untouchable otherwise.
  bool SetUpgradeButton(int requireStar, const Ref<Panel>& upgradeButtonPanel,
                        int currentUpgradeProgress);
  // Lights the first `value` pips.
  void SetProgressUpgrade(int value, const std::vector<Ref<TextureWidget>>& pips);
  // Frames the chosen unit's button; every unlocked unit's icon shows in its own colours.
  void SetUnitSelectButtonTexture();
  // A stat row's title and the text of its value.
  const std::string& StatTitle(std::string_view stat) const;
  std::string StatValueText(std::string_view stat, float value) const;

 protected:
  void Awake() override;

 private:
  void AssignObject();
  void AddStatRow(const std::shared_ptr<const Template>& blueprint, const char* stat);
  Ref<GameObject> AddUnitButton(const UnitDataController::UnitData& row, int lastLevel);
  void ShowRow(const UnitDataController& table, const char* stat);
  void ShowRangeLocked();
  void ResetRangeRow();
  // Whether the stat's next level can be bought now.
  bool CanBuy(const UnitDataController& table, std::string_view stat) const;
};

}  // namespace lanehold
