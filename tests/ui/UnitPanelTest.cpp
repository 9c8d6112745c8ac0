// The unit upgrade panel played headless on the real menu scene and the shipped unit table: the
// list and the unit shown (framed), the rows' titles, values, prices, pips and buttons, the
// card's real cooldown, buying a level at exactly its price, the cap, the units that cannot
// raise their Range, and the magazine of a unit that never reloads.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/Tables.h"
#include "data/UnitDataController.h"
#include "platform/render/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "profile/Profile.h"
#include "ui/MenuTestScene.h"
#include "ui/panels/UnitPanelController.h"
#include "ui/panels/UpgradeControls.h"

namespace lanehold {
namespace {

using Row = UnitPanelController::UpgradeStatsItemDetail;
using Preview = UnitPanelController::UnitPreview;

class UnitPanelTest : public test::MenuTestScene {
 protected:
  // The menu for a player who completed `lastLevel` levels and holds `stars`, on the panel.
  void OpenPanel(int lastLevel, int stars) {
    OpenMenu(lastLevel);
    Profile::Stats->Star(stars);
    menu_->OpenPanel(UIControllerMenu::Units, "", false);
    engine_.Frames(1);
    panel_ = UnitPanelController::OfMenu();
    ASSERT_NE(panel_, nullptr);
  }

  static const Row& RowOf(const std::string& stat) {
    return UnitPanelController::UpgradeStats::listUpgradeStatsDetail.at(stat);
  }
  static GameObject& BuyButton(const std::string& stat) {
    return *Master::GetChildByName(&RowOf(stat).upgradeButtonPanel->Object(), "BuyButton");
  }
  // Whether the row's button shows as buyable and takes touches.
  static bool Buyable(const Row& row) {
    const auto* button = Master::GetChildByName(&row.upgradeButtonPanel->Object(), "BuyButton");
    return row.upgradeButtonPanel->alpha == kUpgradeBuyableAlpha &&
           button->GetComponent<Button>()->isEnabled &&
           button->GetComponent<Widget>()->raycastTarget;
  }
  static int LitPips(const Row& row) {
    int lit = 0;
    for (const auto& pip : row.listUpgradeProgressTexture)
      lit += pip->texture == kUpgradePipEnabled;
    return lit;
  }
  void Select(const std::string& unitID) {
    Tap(*Master::GetChildByName(&Named("Unit_" + unitID + "_Unlocked"), "Icon"));
  }
  GameObject& Shown() {
    EXPECT_TRUE(panel_->unitShow);
    return *panel_->unitShow;
  }
  // The ids of the unit buttons whose selection frame shows; every unlocked icon keeps its own
  // colours.
  std::vector<std::string> Framed() {
    std::vector<std::string> framed;
    for (const auto& button : panel_->listUnitSelectButton) {
      const auto* icon = Master::GetComponentOfChild<TextureWidget>(button.Get(), "Icon").Get();
      EXPECT_EQ(icon->GetColor(), Color::White()) << button->Name();
      const GameObject* frame =
          Master::GetChildByName(button.Get(), UnitPanelController::kSelectedFrame);
      EXPECT_NE(frame, nullptr) << button->Name();
      if (frame && frame->ActiveSelf()) framed.push_back(button->Name());
    }
    return framed;
  }

  // Null until OpenPanel has run, and not owned by the fixture.
  UnitPanelController* panel_ = nullptr;
};

TEST_F(UnitPanelTest, AFreshProfileShowsTheFirstUnitWithEveryRowAtItsFirstPriceAndDimmed) {
  OpenPanel(0, 149);
  GameObject& list = *panel_->unitSelectPanel;
  ASSERT_EQ(list.ChildCount(), 8);
  EXPECT_EQ(list.Child(0)->Name(), "Unit_01_Unlocked");
  for (int i = 1; i < 8; ++i) {
    GameObject& locked = *list.Child(i);
    EXPECT_EQ(locked.Name(), "Unit_0" + std::to_string(i + 1) + "_Lock");
    const auto* icon = Master::GetComponentOfChild<TextureWidget>(&locked, "Icon").Get();
    EXPECT_EQ(icon->texture, UnitPanelController::kLockedUnitIcon);
    EXPECT_FLOAT_EQ(icon->GetColor().r, 110 / 255.0f);
  }
  EXPECT_EQ(panel_->unitSelectedID, "01");
  EXPECT_EQ(Framed(), std::vector<std::string>{"Unit_01_Unlocked"});
  for (const char* stat : Tables::UnitData->listStatsItem) {
    const Row& row = RowOf(stat);
    EXPECT_EQ(row.starRequire->text, "150") << stat;
    EXPECT_EQ(LitPips(row), 0) << stat;
    EXPECT_EQ(row.listUpgradeProgressTexture.size(), 10u) << stat;
    EXPECT_FALSE(Buyable(row)) << stat;
    EXPECT_FLOAT_EQ(row.upgradeButtonPanel->alpha, kUpgradeDimmedAlpha) << stat;
  }
  // The rows show the fighting values: one and a half times the table's, AttackSpeed as it is,
  // under titles written as words.
  EXPECT_EQ(RowOf("Damage").statsValueLabel->text, "15");
  EXPECT_EQ(RowOf("Health").statsValueLabel->text, "90");
  EXPECT_EQ(RowOf("AttackSpeed").statsValueLabel->text, "57");
  EXPECT_EQ(RowOf("AttackSpeed").title->text, "Attack speed");
  EXPECT_EQ(RowOf("Critical").statsValueLabel->text, "7.5 %");
  EXPECT_EQ(RowOf("Critical").title->text, "Critical");
  EXPECT_EQ(Preview::unitNameLabel->text, "Twin Gunner");
  EXPECT_EQ(Preview::unitPriceLabel->text, "50");
  // The card rests half its table's 5 s after a placement, as the battle runs it.
  EXPECT_EQ(Preview::unitTimeCountdownLabel->text, "2.5");
  EXPECT_EQ(Preview::unitNumberOfShootToUpgradeLabel->text, "12");
}

TEST_F(UnitPanelTest, ExactlyThePriceBuysTheLevelAndTheRowAsksTwiceAsMuchForTheNext) {
  OpenPanel(0, 150);
  EXPECT_TRUE(Buyable(RowOf("Damage")));
  Tap(BuyButton("Damage"));
  EXPECT_EQ(Profile::Stats->Star(), 0);
  EXPECT_EQ(engine_->SecurePrefs().GetInt(UnitDataController::UpgradeKey("01", "Damage"), 0), 1);
  const Row& damage = RowOf("Damage");
  EXPECT_EQ(damage.starRequire->text, "300");
  EXPECT_EQ(LitPips(damage), 1);
  EXPECT_EQ(damage.statsValueLabel->text, "19.5");  // 10 × 1.3 × 1.5
  for (const char* stat : Tables::UnitData->listStatsItem) EXPECT_FALSE(Buyable(RowOf(stat)));
  EXPECT_TRUE(test::HappenInOrder(
      Events(), {{"button_clicked", "button", "BuyButton"}, {"upgrade_bought", "stat", "Damage"}}));
  const auto bought = test::FindEvent(Events(), "upgrade_bought");
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->Field("kind"), "unit");
  EXPECT_EQ(bought->Field("id"), "01");
  EXPECT_EQ(bought->Number("level"), 1);
  EXPECT_EQ(bought->Number("price"), 150);
  // A second touch of the dimmed button buys nothing.
  Tap(BuyButton("Damage"));
  EXPECT_EQ(engine_->SecurePrefs().GetInt(UnitDataController::UpgradeKey("01", "Damage"), 0), 1);
  EXPECT_EQ(test::EventsNamed(Events(), "upgrade_bought").size(), 1u);
}

TEST_F(UnitPanelTest, AtTheTenthLevelARowShowsMaxAndAllItsPipsAndCannotBeBought) {
  engine_->Prefs().SetInt(UnitDataController::UpgradeKey("01", "Health"), 10);
  engine_->Prefs().SetInt(UnitDataController::UpgradeKey("01", "Critical"), 9);
  OpenPanel(0, 1000000);
  const Row& health = RowOf("Health");
  EXPECT_EQ(health.starRequire->text, "Max");
  EXPECT_EQ(LitPips(health), 10);
  EXPECT_FALSE(Buyable(health));
  const Row& critical = RowOf("Critical");
  EXPECT_EQ(critical.starRequire->text, "76800");  // 150 doubled nine times
  EXPECT_TRUE(Buyable(critical));
  Tap(BuyButton("Health"));
  EXPECT_EQ(Profile::Stats->Star(), 1000000);
  Tap(BuyButton("Critical"));
  EXPECT_EQ(Profile::Stats->Star(), 1000000 - 76800);
  EXPECT_EQ(critical.starRequire->text, "Max");
  EXPECT_FALSE(Buyable(critical));
}

// A unit and whether its Range is closed to upgrades.
struct RangeCase : test::Named {
  const char* unitID;
  bool rangeLocked;
};

class UnitPanelRangeTest : public UnitPanelTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(UnitPanelRangeTest, OnlyTheCloseFightersCannotRaiseTheirRangeAndTheRowComesBackAfter) {
  const auto& c = GetParam();
  OpenPanel(40, 1000);
  Select(c.unitID);
  EXPECT_EQ(panel_->unitSelectedID, c.unitID);
  const Row& range = RowOf("Range");
  EXPECT_EQ(range.alertLabel->Object().ActiveSelf(), c.rangeLocked);
  EXPECT_EQ(range.upgradeProgress->ActiveSelf(), !c.rangeLocked);
  EXPECT_EQ(range.alertLabel->text, c.rangeLocked ? "This unit cannot upgrade this stat" : "");
  // Nothing to buy shows no button and no price, rather than a dimmed price of 0.
  EXPECT_EQ(range.upgradeButtonPanel->Object().ActiveSelf(), !c.rangeLocked);
  EXPECT_EQ(Buyable(range), !c.rangeLocked);
  // Its other rows are bought as any unit's.
  EXPECT_TRUE(Buyable(RowOf("Damage")));
  if (c.rangeLocked) {
    EXPECT_FALSE(ScreenPointOf(engine_.Get(), BuyButton("Range")));
    panel_->UpgradeButton_OnClick(BuyButton("Range"));  // a touch that could not happen
  } else {
    Tap(BuyButton("Range"));
  }
  EXPECT_EQ(Profile::Stats->Star(), c.rangeLocked ? 1000 : 850);

  Select("01");
  EXPECT_FALSE(range.alertLabel->Object().ActiveSelf());
  EXPECT_TRUE(range.upgradeProgress->ActiveSelf());
  EXPECT_TRUE(range.upgradeButtonPanel->Object().ActiveSelf());
  EXPECT_TRUE(Buyable(range));
  EXPECT_EQ(range.starRequire->text, "150");
}

INSTANTIATE_TEST_SUITE_P(Units, UnitPanelRangeTest,
                         testing::Values(RangeCase{"Farmer", "02", true},
                                         RangeCase{"Rifleman", "03", false},
                                         RangeCase{"Flamer", "06", true},
                                         RangeCase{"Rocketeer", "07", false},
                                         RangeCase{"TeslaEngineer", "08", true}),
                         test::CaseName());

// Which kinds may raise their Range is the unit table's to say: a table that locks the
// rifleman's and leaves out the farmer's column locks the one row and opens the other.
TEST_F(UnitPanelTest, TheRangeRowFollowsTheTablesCanUpgradeRange) {
  std::string units = test::ReadFile(test::ShippedResources() / "Data/Characters/UnitData.xml");
  const std::string locked = "<CanUpgradeRange>false</CanUpgradeRange>";
  const auto farmer = units.find(locked, units.find("<UnitID>02</UnitID>"));
  ASSERT_LT(farmer, units.find("<UnitID>03</UnitID>")) << "the shipped farmer's Range is open";
  units.erase(farmer, locked.size());
  const std::string riflemanLevel = "<UnlockAtLevel>4</UnlockAtLevel>";
  const auto rifleman = units.find(riflemanLevel, units.find("<UnitID>03</UnitID>"));
  ASSERT_NE(rifleman, std::string::npos);
  units.insert(rifleman + riflemanLevel.size(), locked);
  engine_.WriteResource("Data/Characters/UnitData.xml", units);

  OpenPanel(40, 1000);
  const Row& range = RowOf("Range");
  for (const auto& [unitID, rangeLocked] : {std::pair{"02", false}, std::pair{"03", true}}) {
    Select(unitID);
    EXPECT_EQ(range.alertLabel->Object().ActiveSelf(), rangeLocked) << unitID;
    EXPECT_EQ(range.upgradeButtonPanel->Object().ActiveSelf(), !rangeLocked) << unitID;
    EXPECT_EQ(Buyable(range), !rangeLocked) << unitID;
  }
}

TEST_F(UnitPanelTest, AUnitThatNeverReloadsShowsNoMagazine) {
  // One completed level is enough to unlock the second unit, which the test then selects.
  OpenPanel(1, 0);
  EXPECT_EQ(Preview::unitAmmoLabel->text, "8");
  Select("02");  // the farmer's pitchfork never runs out
  EXPECT_EQ(Preview::unitAmmoLabel->text, "No");
  EXPECT_EQ(Preview::unitNameLabel->text, "Pitchfork Farmer");
}

TEST_F(UnitPanelTest, TheChosenUnitStandsIdleInThePanelAndIsReplacedByTheNextChoice) {
  OpenPanel(1, 0);
  const Ref<GameObject> first = panel_->unitShow;
  EXPECT_EQ(Shown().Name(), "Unit_01");
  EXPECT_EQ(Shown().Parent(), Preview::unitShowPanel.Get());
  EXPECT_EQ(Master::GetChildByName(&Shown(), "Sprite")->Layer(),
            UnitPanelController::kPreviewLayer);
  Seconds(3);
  EXPECT_EQ(Shown().GetComponent<Animator>()->CurrentStateName(), "Idle");
  EXPECT_TRUE(test::EventsNamed(Events(), "unit_shot").empty());

  // A locked unit's button changes nothing.
  Tap(*Master::GetChildByName(&Named("Unit_03_Lock"), "Icon"));
  EXPECT_EQ(panel_->unitSelectedID, "01");
  EXPECT_EQ(panel_->unitShow.Get(), first.Get());

  Select("02");
  EXPECT_FALSE(first);
  EXPECT_EQ(Shown().Name(), "Unit_02");
  EXPECT_EQ(Preview::unitShowPanel->ChildCount(), 1);
  EXPECT_EQ(Framed(), std::vector<std::string>{"Unit_02_Unlocked"});
  EXPECT_EQ(Preview::unitTimeCountdownLabel->text, "3");  // half the farmer's 6 s
}

TEST_F(UnitPanelTest, TheListIsBuiltOnceWhileTheMenuLives) {
  OpenPanel(0, 0);
  // The instance ID tells the original button from a rebuilt one, which would have the same name.
  const std::uint64_t button = panel_->unitSelectPanel->Child(0)->InstanceId();
  menu_->OpenPanel(UIControllerMenu::Home, "", false);
  menu_->OpenPanel(UIControllerMenu::Units, "", false);
  engine_.Frames(1);
  // Had the list been filled again on the second opening, there would be more than eight buttons
  // or a new ID on the first.
  EXPECT_EQ(panel_->unitSelectPanel->ChildCount(), 8);
  EXPECT_EQ(panel_->unitSelectPanel->Child(0)->InstanceId(), button);
}

}  // namespace
}  // namespace lanehold
