/*
 * Fills and drives the menu's unit panel. AssignObject runs once from Awake, finds the widgets and
 * builds one row per stat; opening the panel then fills the unit list, the preview and the rows.
 * unitSelectedID is the state the rest follows: the preview loads that unit's values into
 * unitData, and the rows draw from unitData. The widget references are static and shared by all
 * instances, while the selection and unitData belong to the component. A purchase goes through the
 * unit table, whose returned values replace unitData before the rows are redrawn.
 */
#include "ui/panels/UnitPanelController.h"

#include <type_traits>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"
#include "ui/panels/UpgradeControls.h"
#include "ui/screens/UIControllerMenu.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UnitPanelController);

namespace {

using UnitData = UnitDataController::UnitData;
using Stat = UnitDataController::UnitUpgradeType;

// Channels run from 0 to 1, so 110 / 255 gives about 0.43 each: a mid grey at full opacity.
constexpr Color kLockedTint{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};

// The widget references are static and so outlive the objects they point to; this hook empties
// them when class state is reset. The constant is there only to make the registration run during
// static initialisation. A new static widget field needs its line here as well.
[[maybe_unused]] const bool kWidgetsReset = Engine::AddClassStateReset([] {
  UnitPanelController::UnitPreview::unitPreviewPanel = {};
  UnitPanelController::UnitPreview::unitShowPanel = {};
  UnitPanelController::UnitPreview::unitNameLabel = {};
  UnitPanelController::UnitPreview::unitPriceLabel = {};
  UnitPanelController::UnitPreview::unitTimeCountdownLabel = {};
  UnitPanelController::UnitPreview::unitAmmoLabel = {};
  UnitPanelController::UnitPreview::unitNumberOfShootToUpgradeLabel = {};
  UnitPanelController::UpgradeStats::upgradeStatsPanel = {};
  UnitPanelController::UpgradeStats::upgradeStatsDetailPanel = {};
  UnitPanelController::UpgradeStats::listUpgradeStatsDetail.clear();
});

// The value a row shows: the unit's fighting value of that stat.
float StatValue(const UnitData& unit, std::string_view stat) {
  if (stat == Stat::Damage) return unit.Damage;
  if (stat == Stat::Health) return unit.Health;
  if (stat == Stat::AttackSpeed) return unit.AttackSpeed;
  if (stat == Stat::Range) return unit.Range;
  // Whatever is not one of the four stats above, an unknown name included, is taken as Critical,
  // so a new stat needs its own branch here and in StatTitle.
  return unit.Critical;
}

// Lays out the children again after some were added or removed; a missing holder, or one without a
// Grid, is passed over.
void RepositionGrid(const Ref<GameObject>& holder) {
  if (auto* grid = holder ? holder->GetComponent<Grid>() : nullptr) grid->Reposition();
}

int Stars() {
  const StatsController* stats = Profile::Stats.Get();
  // Without the stats the balance counts as 0, so a level that costs anything cannot be bought.
  return stats ? stats->Star() : 0;
}

}  // namespace

void UnitPanelController::DescribeFields(FieldList<UnitPanelController>& fields) {
  fields.Add("damageTitle", &UnitPanelController::damageTitle)
      .Add("healthTitle", &UnitPanelController::healthTitle)
      .Add("attackSpeedTitle", &UnitPanelController::attackSpeedTitle)
      .Add("rangeTitle", &UnitPanelController::rangeTitle)
      .Add("criticalTitle", &UnitPanelController::criticalTitle)
      .Add("criticalSuffix", &UnitPanelController::criticalSuffix)
      .Add("rangeAlert", &UnitPanelController::rangeAlert)
      .Add("maxLevelText", &UnitPanelController::maxLevelText)
      .Add("noReloadText", &UnitPanelController::noReloadText);
}

UnitPanelController* UnitPanelController::OfMenu() {
  return PanelOfMenu<UnitPanelController>(UIControllerMenu::Units);
}

bool UnitPanelController::CanUpgradeRange(std::string_view unitID) {
  const UnitDataController* table = Tables::UnitData.Get();
  const UnitDataController::UnitData* row = table ? table->GetUnitDataByID(unitID) : nullptr;
  return row && row->CanUpgradeRange;
}

void UnitPanelController::Awake() {
  On("OnOpen", [this](const Message&) { OnOpen(); });
  AssignObject();
}

void UnitPanelController::AssignObject() {
  if (isAssign) return;
  // The flag goes up before the lookups: a second pass would add a second set of rows to the grid.
  // A pass that fails below is therefore not repeated either.
  isAssign = true;
  Log::Info("Assign Unit Panel");
  GameObject* panel = &Object();
  unitPanel = panel->SelfRef();
  unitSelectPanel =
      RefOf(Master::GetChildByName(Master::GetChildByName(panel, "UnitSelect"), "Units"));
  pf_unitSelectButton = Master::GetGameObjectInPrefabs(kUnitSelectButtonTemplate);
  UnitPreview::unitPreviewPanel = RefOf(Master::GetChildByName(panel, "UnitPreviewPanel"));
  UnitPreview::unitShowPanel = RefOf(Master::GetChildByName(panel, "UnitShow"));
  UnitPreview::unitNameLabel = Master::GetComponentOfChild<Label>(panel, "UnitNameLabel");
  UnitPreview::unitPriceLabel = Master::GetComponentOfChild<Label>(panel, "UnitPriceLabel");
  UnitPreview::unitTimeCountdownLabel =
      Master::GetComponentOfChild<Label>(panel, "UnitTimeCountdownLabel");
  UnitPreview::unitAmmoLabel = Master::GetComponentOfChild<Label>(panel, "UnitAmmoLabel");
  UnitPreview::unitNumberOfShootToUpgradeLabel =
      Master::GetComponentOfChild<Label>(panel, "NumberOfShootToUpgradeLabel");
  UpgradeStats::upgradeStatsPanel = RefOf(Master::GetChildByName(panel, "UpgradeStats"));
  UpgradeStats::upgradeStatsDetailPanel =
      RefOf(Master::GetChildByName(UpgradeStats::upgradeStatsPanel.Get(), "Stats"));
  UpgradeStats::listUpgradeStatsDetail.clear();
  const UnitDataController* table = Tables::UnitData.Get();
  const auto row = Master::GetGameObjectInPrefabs(kStatsRowTemplate);
  // Only the holders, templates and table that the list, the preview and the rows are built from
  // are required here; the labels are not part of this check.
  if (!unitSelectPanel || !UnitPreview::unitShowPanel || !UpgradeStats::upgradeStatsDetailPanel ||
      !pf_unitSelectButton || !row || !table) {
    Log::Error("unit panel \"" + panel->Name() +
               "\": expected \"UnitSelect/Units\", \"UnitShow\", \"UpgradeStats/Stats\", the "
               "templates \"" +
               kUnitSelectButtonTemplate + "\" and \"" + kStatsRowTemplate +
               "\" and the unit table");
    // The row map stays empty on this path; ShowRow, ResetRangeRow and ShowRangeLocked each return
    // when their stat is not in it.
    return;
  }
  for (const char* stat : table->listStatsItem) AddStatRow(row, stat);
  RepositionGrid(UpgradeStats::upgradeStatsDetailPanel);
}

void UnitPanelController::AddStatRow(const std::shared_ptr<const Template>& blueprint,
                                     const char* stat) {
  const Ref<GameObject> row =
      GetEngine().Instantiate(*blueprint, UpgradeStats::upgradeStatsDetailPanel.Get());
  // The name is more than a label: UpgradeButton_OnClick reads the stat to buy from it, so it must
  // stay exactly the table's stat name.
  row->SetName(stat);
  GameObject* holder = row.Get();
  UpgradeStatsItemDetail detail;
  detail.icon = Master::GetComponentOfChild<TextureWidget>(holder, "IconStats");
  detail.title = Master::GetComponentOfChild<Label>(holder, "TitleLabel");
  detail.statsValueLabel = Master::GetComponentOfChild<Label>(holder, "StatsValueLabel");
  detail.starRequire = Master::GetComponentOfChild<Label>(holder, "StarRequireValueLabel");
  detail.upgradeButtonPanel = Master::GetComponentOfChild<Panel>(holder, "UpgradeButton");
  detail.alertLabel = Master::GetComponentOfChild<Label>(holder, "AlertLabel");
  detail.upgradeProgress = RefOf(Master::GetChildByName(holder, "UpgradeProgress"));
  detail.listUpgradeProgressTexture = UpgradePipsOf(detail.upgradeProgress.Get());
  // The stat's name doubles as the last part of the picture's path, so each stat in the table's
  // list needs a picture of that name under kStatIconFolder.
  if (detail.icon) detail.icon->texture = std::string(kStatIconFolder) + stat;
  SetText(detail.title, StatTitle(stat));
  // Only ShowRangeLocked turns an alert on, and only in the Range row; in the other rows it stays
  // hidden from here on.
  SetShown(detail.alertLabel, false);
  UpgradeStats::listUpgradeStatsDetail[stat] = std::move(detail);
}

void UnitPanelController::OnOpen() {
  SetListUnit();
  SetInfo();
}

// The order matters: SetListUnit picks the first unit, SetUnitPreview loads that unit's values,
// and the rows show them. Once the list is built SetListUnit returns at once, so a later call
// renews only the preview and the rows.
void UnitPanelController::SetInfo() {
  SetListUnit();
  SetUnitPreview();
  SetStatsAndUpgradeInfo();
}

void UnitPanelController::SetListUnit() {
  const UnitDataController* table = Tables::UnitData.Get();
  // A missing table, holder or template leaves the flag down, so the next call tries again. Once
  // built, the list stays as it is for the life of this component, and so does the lock state read
  // below.
  if (isSetListUnit || !table || !unitSelectPanel || !pf_unitSelectButton) return;
  isSetListUnit = true;
  listUnitSelectButton.clear();
  // The children are taken into a local before the loop, since destroying them one by one changes
  // the holder's own list.
  const auto earlier = unitSelectPanel->Children();
  for (const auto& child : earlier) GetEngine().DestroyImmediate(child->SelfRef());
  RepositionGrid(unitSelectPanel);
  const int lastLevel = LastLevelReached();
  for (const UnitData& row : table->listUnitData) {
    // A locked unit gives an empty reference: its button stands in the grid but stays out of
    // listUnitSelectButton, so it can be neither the first choice nor framed.
    if (Ref<GameObject> unlocked = AddUnitButton(row, lastLevel))
      listUnitSelectButton.push_back(unlocked);
  }
  RepositionGrid(unitSelectPanel);
  if (listUnitSelectButton.empty()) {
    Log::Error("unit panel: no unit of the unit table is unlocked at level " +
               std::to_string(lastLevel + 1));
  } else {
    // The first unlocked unit in table order becomes the chosen one: the name "Unit_01_Unlocked"
    // gives "01". When none is unlocked, unitSelectedID keeps the value it had.
    unitSelectedID = IdInName(listUnitSelectButton.front()->Name());
  }
  SetUnitSelectButtonTexture();
}

Ref<GameObject> UnitPanelController::AddUnitButton(const UnitData& row, int lastLevel) {
  const Ref<GameObject> button =
      GetEngine().Instantiate(*pf_unitSelectButton, unitSelectPanel.Get());
  GameObject* holder = button.Get();
  const auto icon = Master::GetComponentOfChild<TextureWidget>(holder, "Icon");
  const auto levelLabel = Master::GetComponentOfChild<Label>(holder, "UnlockAtLevelValue");
  GameObject* lockIcon = Master::GetChildByName(holder, "LockIcon");
  // Neither state shows the lock badge or the level plate: the locked picture says it all.
  if (lockIcon) lockIcon->SetActive(false);
  if (levelLabel && levelLabel->Object().Parent()) levelLabel->Object().Parent()->SetActive(false);
  // The level after the last one won counts as reached. With lastLevel 4 a unit with UnlockAtLevel
  // 5 is open, since 5 > 5 is false, and one with 6 is locked.
  const bool locked = row.UnlockAtLevel > lastLevel + 1;
  if (locked) {
    if (icon) {
      icon->texture = kLockedUnitIcon;
      icon->SetColor(kLockedTint);
    }
    SetText(levelLabel, std::to_string(row.UnlockAtLevel));
    button->SetName("Unit_" + row.UnitID + "_Lock");
    return {};
  }
  if (icon) icon->texture = "Textures/Characters/Units/Unit_" + row.UnitID + "/Icon_Upgrade";
  // UnitSelect_OnClick reads the id and the state back from this name, cutting it at each "_". An
  // id must not hold a "_" itself: "Unit_a_b_Unlocked" would give four parts, and a touch would
  // select nothing.
  button->SetName("Unit_" + row.UnitID + "_Unlocked");
  return button;
}

// Compares the id in each button's name with unitSelectedID, so it can run after any change of the
// choice. Locked buttons are not in the list and keep their grey tint.
void UnitPanelController::SetUnitSelectButtonTexture() {
  for (const auto& button : listUnitSelectButton) {
    if (!button) continue;
    if (auto* icon = button->GetComponentInChildren<TextureWidget>(true))
      icon->SetColor(Color::White());
    if (GameObject* frame = Master::GetChildByName(button.Get(), kSelectedFrame))
      frame->SetActive(IdInName(button->Name()) == unitSelectedID);
  }
}

const std::string& UnitPanelController::StatTitle(std::string_view stat) const {
  if (stat == Stat::Damage) return damageTitle;
  if (stat == Stat::Health) return healthTitle;
  if (stat == Stat::AttackSpeed) return attackSpeedTitle;
  if (stat == Stat::Range) return rangeTitle;
  return criticalTitle;
}

std::string UnitPanelController::StatValueText(std::string_view stat, float value) const {
  // Only the critical chance gets a suffix: with the default words, a value formatted as "15"
  // reads "15 %".
  return FormatFloat(value) + (stat == Stat::Critical ? criticalSuffix : "");
}

void UnitPanelController::SetUnitPreview() {
  // The earlier copy goes first, before anything is looked up, so two units do not stand in the
  // panel together. If the id then has no data, the stage stays empty while unitData and the
  // labels keep their former values.
  if (unitShow) GetEngine().DestroyImmediate(unitShow);
  unitShow = {};
  const UnitDataController* table = Tables::UnitData.Get();
  auto fighting = table ? table->GetUnitDataWithUpgradeByID(unitSelectedID) : std::nullopt;
  if (!fighting) return;
  // From here on unitData belongs to unitSelectedID; it is set even when the unit has no template
  // to show, so the labels and rows are still filled.
  unitData = std::move(*fighting);
  const auto blueprint = Master::GetUnitPrefabByID(unitSelectedID);
  if (blueprint && UnitPreview::unitShowPanel) {
    unitShow = GetEngine().Instantiate(*blueprint, UnitPreview::unitShowPanel.Get());
    if (GameObject* sprite = Master::GetChildByName(unitShow.Get(), "Sprite"))
      sprite->SetLayer(kPreviewLayer);
  } else {
    Log::Error("unit panel: unit \"" + unitSelectedID + "\" has no template to show");
  }
  SetText(UnitPreview::unitNameLabel, unitData.UnitName);
  SetText(UnitPreview::unitPriceLabel, std::to_string(unitData.Price));
  SetText(UnitPreview::unitTimeCountdownLabel, CardCooldownText(unitData.TimeCountdownSelect));
  // The value -1 marks a unit that does not reload and is shown as a word; any other number, 0
  // included, is printed as it is.
  SetText(UnitPreview::unitAmmoLabel, unitData.NumberOfAmmoToReload == -1
                                          ? noReloadText
                                          : std::to_string(unitData.NumberOfAmmoToReload));
  SetText(UnitPreview::unitNumberOfShootToUpgradeLabel,
          std::to_string(unitData.NumberOfShootToUpgrade));
}

void UnitPanelController::SetStatsAndUpgradeInfo() {
  const UnitDataController* table = Tables::UnitData.Get();
  if (!table || !table->GetUnitDataByID(unitSelectedID)) return;
  // The rows are shared by all units, so what ShowRangeLocked hid for the last unit has to come
  // back first. ShowRow then treats Range like any other stat, and the locked state is laid over
  // it last; in another order ShowRow would undo part of it.
  ResetRangeRow();
  for (const char* stat : table->listStatsItem) ShowRow(*table, stat);
  if (!CanUpgradeRange(unitSelectedID)) ShowRangeLocked();
}

void UnitPanelController::ResetRangeRow() {
  const auto found = UpgradeStats::listUpgradeStatsDetail.find(Stat::Range);
  if (found == UpgradeStats::listUpgradeStatsDetail.end()) return;
  const UpgradeStatsItemDetail& range = found->second;
  SetShown(range.alertLabel, false);
  SetShown(range.upgradeProgress, true);
  SetShown(range.upgradeButtonPanel, true);
  // Provisional: the ShowRow call for Range that follows sets the button again from level, price
  // and balance.
  ShowUpgradeButton(range.upgradeButtonPanel, true);
}

void UnitPanelController::ShowRow(const UnitDataController& table, const char* stat) {
  const auto found = UpgradeStats::listUpgradeStatsDetail.find(stat);
  if (found == UpgradeStats::listUpgradeStatsDetail.end()) return;
  const UpgradeStatsItemDetail& row = found->second;
  const int level = table.GetCurrentUpgradedStats(unitSelectedID, stat);
  const int price = table.GetStarRequireUpgrade(unitSelectedID, stat);
  // The value comes from unitData, but level and price come from the table by unitSelectedID. Both
  // must describe the same unit after its latest purchase, or the row would mix two states.
  SetText(row.statsValueLabel, StatValueText(stat, StatValue(unitData, stat)));
  // At the cap the table's price no longer counts: the label shows maxLevelText, and CanBuyLevel
  // already refuses on the level alone.
  SetText(row.starRequire, level < kMaxUpgradeLevel ? std::to_string(price) : maxLevelText);
  SetUpgradeButton(price, row.upgradeButtonPanel, level);
  SetProgressUpgrade(level, row.listUpgradeProgressTexture);
}

// Overrides what ShowRow just set for the Range row: title and value stay visible, while the note
// takes the place of the pips and the button.
void UnitPanelController::ShowRangeLocked() {
  const auto found = UpgradeStats::listUpgradeStatsDetail.find(Stat::Range);
  if (found == UpgradeStats::listUpgradeStatsDetail.end()) return;
  const UpgradeStatsItemDetail& range = found->second;
  SetText(range.alertLabel, rangeAlert);
  SetShown(range.alertLabel, true);
  SetShown(range.upgradeProgress, false);
  // No price and no button: there is nothing to buy, not something too dear.
  ShowUpgradeButton(range.upgradeButtonPanel, false);
  SetShown(range.upgradeButtonPanel, false);
}

bool UnitPanelController::SetUpgradeButton(int requireStar, const Ref<Panel>& upgradeButtonPanel,
                                           int currentUpgradeProgress) {
  const bool buyable = CanBuyLevel(currentUpgradeProgress, kMaxUpgradeLevel, requireStar, Stars());
  ShowUpgradeButton(upgradeButtonPanel, buyable);
  return buyable;
}

void UnitPanelController::SetProgressUpgrade(int value,
                                             const std::vector<Ref<TextureWidget>>& pips) {
  LightUpgradePips(value, pips);
}

void UnitPanelController::UnitSelect_OnClick(GameObject& touched) {
  // The touched object is a child of the button, and the name with the id and state sits on its
  // parent. Without a parent the list of parts is empty and the choice stays.
  const GameObject* button = touched.Parent();
  const auto parts = button ? NameParts(button->Name()) : std::vector<std::string>{};
  // "Unit_03_Unlocked" selects "03"; "Unit_03_Lock" fails the test on its third part, so touching
  // a locked unit changes nothing.
  if (parts.size() == 3 && parts[2] == "Unlocked") {
    unitSelectedID = parts[1];
    SetInfo();
  }
  // SetInfo does not move the frame once the list is built, because SetListUnit then returns
  // before it gets there; this call does.
  SetUnitSelectButtonTexture();
}

// Applies the rule behind the shown button afresh, from the table and the present balance, so a
// purchase does not depend on what the button looked like. Range needs its own test because
// CanBuyLevel knows only level, price and balance.
bool UnitPanelController::CanBuy(const UnitDataController& table, std::string_view stat) const {
  if (stat == Stat::Range && !CanUpgradeRange(unitSelectedID)) return false;
  return CanBuyLevel(table.GetCurrentUpgradedStats(unitSelectedID, stat), kMaxUpgradeLevel,
                     table.GetStarRequireUpgrade(unitSelectedID, stat), Stars());
}

void UnitPanelController::UpgradeButton_OnClick(GameObject& touched) {
  // Three parents up stands the row that AddStatRow named after its stat. The depth is fixed by
  // the row template: moving the button within it means changing this number too.
  const GameObject* row = AncestorOf(touched, 3);
  UnitDataController* table = Tables::UnitData.Get();
  if (!row || !table) return;
  const std::string stat = row->Name();
  // The button is touchable only while the level can be bought; a touch that slips through
  // in the frame it turns off buys nothing.
  if (!CanBuy(*table, stat)) return;
  // Reached only when the level can be bought, so a touch on one that is too dear or at its cap
  // does not finish the tutorial step.
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::UpgradeStatsOfUnit);
  }
  // Read before the purchase, because afterwards the table answers for the following level. Going
  // from level 3 to 4, the event has to carry level 4 with the price asked at level 3.
  const int price = table->GetStarRequireUpgrade(unitSelectedID, stat);
  auto upgraded = table->doUpgradeUnitData(unitSelectedID, stat);
  // An empty result means no upgraded values came back: nothing is logged, and unitData and the
  // rows stay as they are.
  if (!upgraded) return;
  unitData = std::move(*upgraded);
  LogUpgradeBought(GetEngine(), "unit", unitSelectedID, stat,
                   table->GetCurrentUpgradedStats(unitSelectedID, stat), price);
  // All rows are redrawn, not just the one bought, since the stars spent may put others out of
  // reach: with 5 stars and two stats at 3 each, buying one leaves 2 and dims the other.
  SetStatsAndUpgradeInfo();
}

}  // namespace lanehold
