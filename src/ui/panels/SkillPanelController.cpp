/*
 * Shows three skills with their levels, prices and effect values, and buys a skill's next level
 * with gems. Awake collects the widgets once, and each "OnOpen" has SetInfo write the table's
 * present values into them. A touch goes from UpgradeSkillButton to the panel, which finds the
 * skill by its block's name, checks the purchase, has the skill table make it and calls SetInfo
 * again. The widgets hold no state of their own: level, price and gem balance are read anew for
 * each refresh and each purchase.
 */
#include "ui/panels/SkillPanelController.h"

#include <algorithm>
#include <type_traits>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "ui/panels/UpgradeControls.h"
#include "ui/screens/UIControllerMenu.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(SkillPanelController);
LANEHOLD_REGISTER_COMPONENT(UpgradeSkillButton);

namespace {

// The effect labels are static and outlive the panel they were found in, so the engine is given a
// function that empties them. The constant exists only to make that registration run at static
// initialization. A new static label needs its line here.
[[maybe_unused]] const bool kLabelsReset = Engine::AddClassStateReset([] {
  SkillPanelController::Skill_01_Assign::damageLabel = {};
  SkillPanelController::Skill_02_Assign::freezeTimeLabel = {};
  SkillPanelController::Skill_02_Assign::radiusEffectLabel = {};
  SkillPanelController::Skill_03_Assign::damageLabel = {};
  SkillPanelController::Skill_03_Assign::rangeLabel = {};
});

// Skill k's id and block name: "0" + k and "Skill_0" + k.
std::string IdOfBlock(std::size_t index) {
  // Index 0 gives "01" and index 2 gives "03". The fixed "0" suits one-digit numbers only: index 9
  // would give "010".
  return "0" + std::to_string(index + 1);
}

// With no stats the balance counts as 0.
int Gems() {
  const StatsController* stats = Profile::Stats.Get();
  return stats ? stats->Gem() : 0;
}

}  // namespace

void SkillPanelController::DescribeFields(FieldList<SkillPanelController>& fields) {
  fields.Add("unlockAtLevelText", &SkillPanelController::unlockAtLevelText)
      .Add("lockedButtonText", &SkillPanelController::lockedButtonText);
}

SkillPanelController* SkillPanelController::OfMenu() {
  return PanelOfMenu<SkillPanelController>(UIControllerMenu::Skills);
}

void SkillPanelController::Awake() {
  On("OnOpen", [this](const Message&) { OnOpen(); });
  AssignObject();
}

void SkillPanelController::AssignObject() {
  // The flag makes the lookup run once, so blocks added to the panel later are not picked up.
  if (isAssign) return;
  isAssign = true;
  Log::Info("Assign Skill Panel");
  GameObject* panel = &Object();
  for (std::size_t k = 0; k < listSkillAssign.size(); ++k) {
    Skill_Assign& skill = listSkillAssign[k];
    GameObject* block = Master::GetChildByName(panel, "Skill_" + IdOfBlock(k));
    if (!block) {
      Log::Error("skill panel \"" + panel->Name() + "\": expected the block \"Skill_" +
                 IdOfBlock(k) + "\"");
      // The other blocks are still assigned; this one's references stay empty.
      continue;
    }
    skill.skillPanel = block->SelfRef();
    skill.iconTexture = Master::GetComponentOfChild<TextureWidget>(block, "Icon");
    skill.skillNameLabel = Master::GetComponentOfChild<Label>(block, "SkillNameLabel");
    skill.descriptionLabel = Master::GetComponentOfChild<Label>(block, "DescriptionLabel");
    skill.skillInfo = RefOf(Master::GetChildByName(block, "SkillInfo"));
    skill.unlockAtLevelLabel = Master::GetComponentOfChild<Label>(block, "UnlockAtLevel");
    skill.timeCountdownLabel = Master::GetComponentOfChild<Label>(block, "TimeCountdownValueLabel");
    skill.upgradeProgress = RefOf(Master::GetChildByName(block, "UpgradeProgress"));
    skill.listUpgradeProgressTexture = UpgradePipsOf(skill.upgradeProgress.Get());
    skill.upgradeSkillButtonPanel = Master::GetComponentOfChild<Panel>(block, "UpgradeButton");
    skill.gemRequireLabel = Master::GetComponentOfChild<Label>(block, "GemRequireValueLabel");
    GameObject* button =
        skill.upgradeSkillButtonPanel ? &skill.upgradeSkillButtonPanel->Object() : nullptr;
    // The two icons are looked up below the button, not below the whole block.
    skill.gemIcon = RefOf(Master::GetChildByName(button, "GemIcon"));
    skill.lockIcon = RefOf(Master::GetChildByName(button, "LockIcon"));
  }
  // These labels differ from skill to skill, so they are found outside the loop. Each search
  // starts at its own block because the first and third both have a "DamageValueLabel".
  GameObject* first = listSkillAssign[0].skillPanel.Get();
  GameObject* second = listSkillAssign[1].skillPanel.Get();
  GameObject* third = listSkillAssign[2].skillPanel.Get();
  Skill_01_Assign::damageLabel = Master::GetComponentOfChild<Label>(first, "DamageValueLabel");
  Skill_02_Assign::freezeTimeLabel =
      Master::GetComponentOfChild<Label>(second, "FreezeTimeValueLabel");
  Skill_02_Assign::radiusEffectLabel =
      Master::GetComponentOfChild<Label>(second, "RadiusEffectValueLabel");
  Skill_03_Assign::damageLabel = Master::GetComponentOfChild<Label>(third, "DamageValueLabel");
  Skill_03_Assign::rangeLabel = Master::GetComponentOfChild<Label>(third, "RangeValueLabel");
}

void SkillPanelController::OnOpen() {
  SetInfo();
}

void SkillPanelController::SetInfo() {
  const SkillDataController* table = Tables::SkillData.Get();
  // ShowSkill and ShowEffectValues use the table without checking it, so this return must stay
  // ahead of them.
  if (!table) return;
  // The smaller count keeps both indexes in range: with two table rows and three blocks, the third
  // block is left as it is.
  const std::size_t shown = std::min(listSkillAssign.size(), table->listSkillsData.size());
  for (std::size_t k = 0; k < shown; ++k) ShowSkill(k);
  ShowEffectValues();
}

void SkillPanelController::ShowSkill(std::size_t index) {
  const SkillDataController& table = *Tables::SkillData;
  const Skill_Assign& skill = listSkillAssign[index];
  // The row is taken by position, but level and price are looked up by id, so the table must list
  // skills "01", "02" and "03" in that order.
  const SkillDataController::SkillData& row = table.listSkillsData[index];
  const std::string id = IdOfBlock(index);
  const int level = table.GetUpgradeSkillByID(id);
  // The level after the last one reached counts as open: with 4 reached, a skill of level 5 is
  // unlocked and one of level 6 is locked. CanBuy repeats this test, and the two must change
  // together.
  const bool unlocked = row.UnlockAtLevel <= LastLevelReached() + 1;
  const int price = table.GetGemRequireUpgrade(id);
  SetText(skill.skillNameLabel, row.SkillName);
  SetText(skill.descriptionLabel, row.Description);
  SetText(skill.timeCountdownLabel, CardCooldownText(row.TimeCountdown));
  SetProgressTexture(level, skill.listUpgradeProgressTexture);
  SetUpgradeButton(price, skill.upgradeSkillButtonPanel, level, unlocked);
  // For the second skill the unlocked icon is "Textures/Skills/Skill_02/Skill_02_Icon".
  if (skill.iconTexture) {
    skill.iconTexture->texture =
        unlocked ? "Textures/Skills/Skill_" + id + "/Skill_" + id + "_Icon" : kLockedIcon;
  }
  // The effect values and the unlock note take turns: exactly one of them is meant to show.
  SetShown(skill.skillInfo, unlocked);
  SetShown(skill.unlockAtLevelLabel, !unlocked);
  if (!unlocked)
    SetText(skill.unlockAtLevelLabel, unlockAtLevelText + std::to_string(row.UnlockAtLevel));
  ShowPrice(skill, unlocked, price, row.UnlockAtLevel);
}

// An unlocked skill's button shows the gems of the next level; a locked one's shows a lock and
// the level that unlocks the skill, as nothing can be bought yet.
void SkillPanelController::ShowPrice(const Skill_Assign& skill, bool unlocked, int price,
                                     int unlockAtLevel) const {
  SetShown(skill.gemIcon, unlocked);
  SetShown(skill.lockIcon, !unlocked);
  // A price of 30 reads "30" when unlocked; a skill of level 5 still locked reads "Level 5" with
  // the default words.
  SetText(skill.gemRequireLabel,
          unlocked ? std::to_string(price) : lockedButtonText + std::to_string(unlockAtLevel));
}

// The values are written for locked skills too; hiding skillInfo is what keeps them out of sight.
void SkillPanelController::ShowEffectValues() {
  const SkillDataController& table = *Tables::SkillData;
  SetText(Skill_01_Assign::damageLabel, FormatFloat(table.skill_01_data.Damage));
  SetText(Skill_02_Assign::freezeTimeLabel, FormatFloat(table.skill_02_data.FreezeTime));
  SetText(Skill_02_Assign::radiusEffectLabel, FormatFloat(table.skill_02_data.Raridus));
  SetText(Skill_03_Assign::damageLabel, FormatFloat(table.skill_03_data.Damage));
  SetText(Skill_03_Assign::rangeLabel, FormatFloat(table.skill_03_data.Range));
}

void SkillPanelController::SetProgressTexture(int value,
                                              const std::vector<Ref<TextureWidget>>& pips) {
  LightUpgradePips(value, pips);
}

bool SkillPanelController::SetUpgradeButton(int requireGem, const Ref<Panel>& upgradeButtonPanel,
                                            int currentUpgradeProgress, bool isUnlock) {
  // The lock is tested first, so a locked skill is never buyable, whatever its price and the
  // balance.
  const bool buyable =
      isUnlock && CanBuyLevel(currentUpgradeProgress, kMaxUpgradeLevel, requireGem, Gems());
  ShowUpgradeButton(upgradeButtonPanel, buyable);
  return buyable;
}

// Asks the table and the balance again instead of trusting the button's look, which dates from the
// last SetInfo. An unknown id or a missing table gives a null row and so false; a row that is not
// null also proves the table is there, which the later calls need.
bool SkillPanelController::CanBuy(std::string_view id) const {
  const SkillDataController* table = Tables::SkillData.Get();
  const SkillDataController::SkillData* row = table ? table->GetSkillDataByID(id) : nullptr;
  return row && row->UnlockAtLevel <= LastLevelReached() + 1 &&
         CanBuyLevel(table->GetUpgradeSkillByID(id), kMaxUpgradeLevel,
                     table->GetGemRequireUpgrade(id), Gems());
}

void SkillPanelController::UpgardeSkillButton_OnClick(GameObject& touched) {
  // The block lies two levels above the touched object, so moving the button within the template
  // breaks this lookup.
  const GameObject* block = AncestorOf(touched, 2);
  SkillDataController* table = Tables::SkillData.Get();
  if (!block || !table) return;
  const std::string id = IdInName(block->Name());
  // The button is touchable only while the level can be bought; a touch that slips through in
  // the frame it turns off buys nothing.
  if (!CanBuy(id)) return;
  // The price must be read before the upgrade, since afterwards the table answers for the level
  // that follows. The level logged is read after it and is therefore the new one.
  const int price = table->GetGemRequireUpgrade(id);
  table->doUpgradeSkill(id);
  LogUpgradeBought(GetEngine(), "skill", id, "", table->GetUpgradeSkillByID(id), price);
  // All three blocks are refreshed, not just this one, because the gems spent may leave too few
  // for another skill's button.
  SetInfo();
}

void UpgradeSkillButton::Awake() {
  On("OnClick", [this](const Message&) { OnClick(); });
}

void UpgradeSkillButton::OnClick() {
  // The sound does not wait for the panel's answer; the checks and the purchase are all made
  // there.
  Master::PlaySound("snd_buy", kBuyVolume);
  if (SkillPanelController* panel = SkillPanelController::OfMenu())
    panel->UpgardeSkillButton_OnClick(Object());
}

}  // namespace lanehold
