// The skill upgrade panel played headless on the real menu scene and the shipped skill table
// (unlocked at levels 3, 6 and 10): locked skills and their unlocking level, the cards' real
// cooldowns, the descriptions, the gem price met or missed by one, the cap of fifteen levels,
// and the effect values with their one decimal.
#include <gtest/gtest.h>

#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "profile/Profile.h"
#include "ui/MenuTestScene.h"
#include "ui/panels/SkillPanelController.h"
#include "ui/panels/UpgradeControls.h"

namespace lanehold {
namespace {

using Block = SkillPanelController::Skill_Assign;

class SkillPanelTest : public test::MenuTestScene {
 protected:
  // The menu for a player who completed `lastLevel` levels and holds `gems`, on the panel.
  void OpenPanel(int lastLevel, int gems) {
    OpenMenu(lastLevel);
    Profile::Stats->Gem(gems);
    menu_->OpenPanel(UIControllerMenu::Skills, "", false);
    engine_.Frames(1);
    panel_ = SkillPanelController::OfMenu();
    ASSERT_NE(panel_, nullptr);
  }
  void StoreLevel(const char* skillID, int level) {
    engine_->SecurePrefs().SetInt(SkillDataController::UpgradeKey(skillID), level);
    engine_->SecurePrefs().Save();
  }

  const Block& BlockOf(int k) const {
    return panel_->listSkillAssign[static_cast<std::size_t>(k - 1)];
  }
  void Buy(int k) {
    Tap(*Master::GetChildByName(&BlockOf(k).upgradeSkillButtonPanel->Object(), "BuyButton"));
  }
  static bool Buyable(const Block& block) {
    const auto* button =
        Master::GetChildByName(&block.upgradeSkillButtonPanel->Object(), "BuyButton");
    return block.upgradeSkillButtonPanel->alpha == kUpgradeBuyableAlpha &&
           button->GetComponent<Button>()->isEnabled &&
           button->GetComponent<Widget>()->raycastTarget;
  }
  static int LitPips(const Block& block) {
    int lit = 0;
    for (const auto& pip : block.listUpgradeProgressTexture)
      lit += pip->texture == kUpgradePipEnabled;
    return lit;
  }
  std::string Text(int k, const char* label) {
    return Master::GetComponentOfChild<Label>(BlockOf(k).skillPanel.Get(), label)->text;
  }
  // Whether the upgrade button shows the gem (the price) or the lock (the unlocking level).
  static bool ShowsGem(const Block& block) {
    EXPECT_NE(block.gemIcon->ActiveSelf(), block.lockIcon->ActiveSelf());
    return block.gemIcon->ActiveSelf();
  }

  // Null until OpenPanel has run. The fixture only borrows the panel.
  SkillPanelController* panel_ = nullptr;
};

TEST_F(SkillPanelTest, OnAFreshProfileEverySkillShowsTheLevelThatUnlocksIt) {
  OpenPanel(0, 1000);
  const char* unlocks[] = {"Unlock at level 3", "Unlock at level 6", "Unlock at level 10"};
  const char* buttons[] = {"Level 3", "Level 6", "Level 10"};
  for (int k = 1; k <= 3; ++k) {
    const Block& block = BlockOf(k);
    EXPECT_EQ(block.iconTexture->texture, SkillPanelController::kLockedIcon) << k;
    EXPECT_FALSE(block.skillInfo->ActiveSelf()) << k;
    EXPECT_TRUE(block.unlockAtLevelLabel->Object().ActiveSelf()) << k;
    EXPECT_EQ(block.unlockAtLevelLabel->text, unlocks[k - 1]);
    // The button names the level to reach, not a price of 0.
    EXPECT_EQ(block.gemRequireLabel->text, buttons[k - 1]) << k;
    EXPECT_FALSE(ShowsGem(block)) << k;
    // What the skill does shows before it unlocks.
    EXPECT_EQ(block.descriptionLabel->text,
              Tables::SkillData->listSkillsData[static_cast<std::size_t>(k - 1)].Description);
    EXPECT_FALSE(block.descriptionLabel->text.empty()) << k;
    EXPECT_EQ(block.listUpgradeProgressTexture.size(), 15u) << k;
    EXPECT_FALSE(Buyable(block)) << k;
    EXPECT_FLOAT_EQ(block.upgradeSkillButtonPanel->alpha, kUpgradeDimmedAlpha) << k;
  }
  EXPECT_EQ(BlockOf(1).skillNameLabel->text, "Blast Charge");
  // The card rests half its table's 30 s after a cast, as the battle runs it.
  EXPECT_EQ(BlockOf(1).timeCountdownLabel->text, "15");
  Buy(1);
  EXPECT_EQ(Profile::Stats->Gem(), 1000);
}

// One balance on either side of the first price of 20, and whether it buys.
struct GemCase : test::Named {
  int gems;
  bool buys;
};

class SkillPanelGemTest : public SkillPanelTest, public testing::WithParamInterface<GemCase> {};

TEST_P(SkillPanelGemTest, TheFirstLevelIsBoughtWithTwentyGemsAndNotWithNineteen) {
  const auto& c = GetParam();
  OpenPanel(2, c.gems);  // the blast charge unlocks at level 3, the next to play
  const Block& blast = BlockOf(1);
  EXPECT_EQ(blast.iconTexture->texture, "Textures/Skills/Skill_01/Skill_01_Icon");
  EXPECT_TRUE(blast.skillInfo->ActiveSelf());
  EXPECT_FALSE(blast.unlockAtLevelLabel->Object().ActiveSelf());
  EXPECT_EQ(blast.gemRequireLabel->text, "20");
  EXPECT_TRUE(ShowsGem(blast));
  EXPECT_EQ(Buyable(blast), c.buys);
  EXPECT_FALSE(Buyable(BlockOf(2)));  // still locked
  Buy(1);
  if (!c.buys) {
    EXPECT_EQ(Profile::Stats->Gem(), c.gems);
    EXPECT_EQ(LitPips(blast), 0);
    EXPECT_FALSE(test::FindEvent(Events(), "upgrade_bought"));
    return;
  }
  EXPECT_EQ(Profile::Stats->Gem(), 0);
  EXPECT_EQ(engine_->SecurePrefs().GetInt(SkillDataController::UpgradeKey("01"), 0), 1);
  EXPECT_EQ(LitPips(blast), 1);
  EXPECT_EQ(blast.gemRequireLabel->text, "38");
  EXPECT_EQ(Text(1, "DamageValueLabel"), "120");  // 100 raised by a fifth
  EXPECT_FALSE(Buyable(blast));
  EXPECT_TRUE(test::HappenInOrder(
      Events(), {{"button_clicked", "button", "BuyButton"}, {"upgrade_bought", "kind", "skill"}}));
  const auto bought = test::FindEvent(Events(), "upgrade_bought");
  EXPECT_EQ(bought->Field("id"), "01");
  EXPECT_EQ(bought->Number("level"), 1);
  EXPECT_EQ(bought->Number("price"), 20);
}

INSTANTIATE_TEST_SUITE_P(Balances, SkillPanelGemTest,
                         testing::Values(GemCase{"NineteenGems", 19, false},
                                         GemCase{"TwentyGems", 20, true}),
                         test::CaseName());

TEST_F(SkillPanelTest, TheFifteenthLevelIsTheLastAndThePriceOfTheNextStillShows) {
  StoreLevel("01", 14);
  StoreLevel("02", 15);
  OpenPanel(40, 1000000);
  const Block& blast = BlockOf(1);
  const Block& frost = BlockOf(2);
  EXPECT_EQ(LitPips(blast), 14);
  EXPECT_TRUE(Buyable(blast));
  EXPECT_EQ(LitPips(frost), 15);
  EXPECT_FALSE(Buyable(frost));
  const std::string frostPrice = frost.gemRequireLabel->text;
  EXPECT_NE(frostPrice, "0");
  Buy(2);
  EXPECT_EQ(Profile::Stats->Gem(), 1000000);
  EXPECT_EQ(frost.gemRequireLabel->text, frostPrice);

  const int price = Tables::SkillData->GetGemRequireUpgrade("01");
  Buy(1);
  EXPECT_EQ(Profile::Stats->Gem(), 1000000 - price);
  EXPECT_EQ(LitPips(blast), 15);
  EXPECT_FALSE(Buyable(blast));
  EXPECT_EQ(blast.gemRequireLabel->text,
            std::to_string(Tables::SkillData->GetGemRequireUpgrade("01")));
}

TEST_F(SkillPanelTest, TheFreezeAndTheAirStrikeShowTheirValuesToOneDecimal) {
  StoreLevel("02", 3);
  StoreLevel("03", 3);
  OpenPanel(12, 0);
  // Three levels raise every value by 72.8 per cent, rounded to one decimal.
  EXPECT_EQ(Text(2, "FreezeTimeValueLabel"), "5.2");     // 3 s
  EXPECT_EQ(Text(2, "RadiusEffectValueLabel"), "69.1");  // 40
  EXPECT_EQ(Text(3, "RangeValueLabel"), "69.1");         // 40
  EXPECT_EQ(Text(3, "DamageValueLabel"), "121");         // 70
  EXPECT_EQ(Text(1, "DamageValueLabel"), "100");
  EXPECT_EQ(BlockOf(2).timeCountdownLabel->text, "20");
  EXPECT_EQ(BlockOf(3).skillNameLabel->text, "Air Strike");
}

}  // namespace
}  // namespace lanehold
