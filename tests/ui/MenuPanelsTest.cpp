// The quest, shop and library panels of the real menu scene played headless: quest rows complete
// and not, a claim that pays once and moves the quest on, the shop's cards, the library's cards
// met, locked and locked for ever, and the enemy information opened from a card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EnemyDataController.h"
#include "data/LevelDataController.h"
#include "data/QuestDataController.h"
#include "data/Tables.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "ui/MenuTestScene.h"
#include "ui/dialogs/EnemyInfoDialog.h"
#include "ui/widgets/QuestItemController.h"

namespace lanehold {
namespace {

using test::EventsNamed;
using test::FindEvent;

// Two quests: "01" requires 10 at step 0 (7 × 1.5, truncated) and 11 at step 1, and pays 30
// stars and 3 gems at step 0; "02" requires 6.
constexpr const char* kQuestTable = R"(<QuestDataCollection><Quests>
  <Quest><QuestID>01</QuestID><QuestName>Kill zombies</QuestName>
    <RequireValue><Value>7</Value><PercentIncreasePerStep>10</PercentIncreasePerStep></RequireValue>
    <Reward><Star>20</Star><Gem>2</Gem><PercentIncreasePerStep>5</PercentIncreasePerStep></Reward></Quest>
  <Quest><QuestID>02</QuestID><QuestName>Clear new levels</QuestName>
    <RequireValue><Value>4</Value><PercentIncreasePerStep>50</PercentIncreasePerStep></RequireValue>
    <Reward><Star>40</Star><Gem>4</Gem><PercentIncreasePerStep>40</PercentIncreasePerStep></Reward></Quest>
</Quests></QuestDataCollection>)";

class MenuPanelsTest : public test::MenuTestScene {
 protected:
  // With false as the last argument the panel changes without the curtain, so a single frame is
  // enough here where the button route needs about 0.7 seconds.
  void OpenPanel(UIControllerMenu::PanelIndex panel) {
    menu_->OpenPanel(panel, "", false);
    engine_.Frames(1);
  }

  // The label is looked up by the name of the child that carries it and is used unchecked, so the
  // child must exist.
  std::string TextOf(GameObject& object, const char* child) {
    return Master::GetComponentOfChild<Label>(&object, child)->text;
  }

  // The list of open dialogs is static and holds references that may have gone dead, so each is
  // tested before its name is read. The result is null when no dialog of that name is showing, and
  // callers have to check it.
  GameObject* Dialog(const std::string& name) const {
    for (const auto& dialog : UIController::Dialog::listDialogShowing) {
      if (dialog && dialog->Name() == name) return dialog.Get();
    }
    return nullptr;
  }
};

// ---- Quests ----

class QuestPanelTest : public MenuPanelsTest {
 protected:
  void SetUp() override {
    MenuPanelsTest::SetUp();
    // The small table replaces the shipped one before any test opens the menu, so the quests are
    // read from it.
    engine_.WriteResource("Data/Quests/QuestData.xml", kQuestTable);
  }

  // The order matters: the quest controller is reached once the menu is open, and the progress is
  // set before the panel opens, because the rows are filled in at that moment.
  void OpenQuests(int kills) {
    OpenMenu();
    QuestDataController::Registered()->SetProgressValue("01", kills);
    OpenPanel(UIControllerMenu::Quests);
  }

  // The row is looked up again on each call. Rows are rebuilt when the panel opens and after a
  // claim, so a reference from before must not be used later.
  GameObject& RowObject(const std::string& id) { return Named("Quest_" + id); }
  QuestItemController& Row(const std::string& id) {
    return *RowObject(id).GetComponent<QuestItemController>();
  }
  // A quest row takes its touch through a collider and not a Button, so this asks whether that
  // area exists and is enabled.
  bool Touchable(const std::string& id) {
    const auto* area = RowObject(id).GetComponent<Collider>();
    return area && area->IsEnabled();
  }
};

struct RowCase : test::Named {
  int kills;
  bool complete;
  const char* progressText;
  float bar;
};

class QuestRowTest : public QuestPanelTest, public testing::WithParamInterface<RowCase> {};

// Colour, touch area and claim hint must agree with isComplete, or a row could look claimable and
// ignore the tap. The text shows the real count while the bar stops at full: 9 of 10 gives 0.9,
// and 12 of 10 reads "12/10" with the bar at 1.
TEST_P(QuestRowTest, ShowsItsProgressAndIsBlueAndTouchableExactlyWhenComplete) {
  const auto& c = GetParam();
  OpenQuests(c.kills);
  QuestItemController& row = Row("01");
  EXPECT_EQ(row.isComplete, c.complete);
  EXPECT_EQ(Touchable("01"), c.complete);
  EXPECT_EQ(row.bgTexture->GetColor(), c.complete ? QuestItemController::kCompleteColor
                                                  : QuestItemController::kIncompleteColor);
  EXPECT_EQ(Named("Quest_01").FindChild("ClaimHint")->ActiveSelf(), c.complete);
  EXPECT_EQ(row.progressValueLabel->text, c.progressText);
  EXPECT_FLOAT_EQ(row.progressSlider->value, c.bar);
  EXPECT_EQ(row.questNameLabel->text, "Kill zombies");
  EXPECT_EQ(row.iconTexture->texture, "Textures/Quests/quest_icon_01");
  // At step 0 the row shows one and a half times the table's amounts: 20 stars become 30 and 2
  // gems become 3.
  EXPECT_EQ(row.starValueLabel->text, "30");
  EXPECT_EQ(row.gemValueLabel->text, "3");
}

// Nine and ten lie on either side of the requirement, so reaching it exactly already completes the
// quest.
INSTANTIATE_TEST_SUITE_P(
    Progress, QuestRowTest,
    testing::Values(RowCase{"OneShortOfTheRequirement", 9, false, "9/10", 0.9f},
                    RowCase{"AtTheRequirement", 10, true, "10/10", 1},
                    RowCase{"PastTheRequirementTheBarStaysFull", 12, true, "12/10", 1},
                    RowCase{"NothingDoneYet", 0, false, "0/10", 0}),
    test::CaseName());

TEST_F(QuestPanelTest, RowsFollowTheTableInOrderAndAreRebuiltOnEveryOpening) {
  OpenQuests(3);
  // The list object outlives the openings and just the rows inside it are replaced, so this
  // reference can be used throughout.
  GameObject& list = Named("ListQuests");
  ASSERT_EQ(list.ChildCount(), 2);
  EXPECT_EQ(list.Child(0)->Name(), "Quest_01");
  EXPECT_EQ(list.Child(1)->Name(), "Quest_02");
  EXPECT_EQ(TextOf(*list.Child(1), "QuestName"), "Clear new levels");
  EXPECT_EQ(TextOf(*list.Child(1), "ProgressValue"), "0/6");
  OpenPanel(UIControllerMenu::Home);
  // The progress changes while the panel is closed, so the new text can come only from reading it
  // again at the next opening.
  QuestDataController::Registered()->SetProgressValue("02", 7);
  OpenPanel(UIControllerMenu::Quests);
  // The count must still be 2: rows added without removing the old ones would make it 4.
  ASSERT_EQ(list.ChildCount(), 2);
  EXPECT_EQ(TextOf(*list.Child(1), "ProgressValue"), "7/6");
  EXPECT_TRUE(Row("02").isComplete);
}

// The names come out in the order of the children, so one comparison checks both which rows exist
// and how they are sorted.
std::vector<std::string> RowNames(const GameObject& list) {
  std::vector<std::string> names;
  for (const auto& row : list.Children()) names.push_back(row->Name());
  return names;
}

// "07" is a deed no code of the game does, "99" a quest the game does not know.
TEST_F(QuestPanelTest, QuestsNothingFeedsAreLeftOut) {
  std::string table = "<QuestDataCollection><Quests>";
  // The two ids to leave out stand between the known ones, so skipping them must neither end the
  // list early nor upset its order.
  for (const char* id : {"01", "07", "99", "02"}) {
    table += std::string("<Quest><QuestID>") + id +
             "</QuestID><RequireValue><Value>4</Value><PercentIncreasePerStep>10"
             "</PercentIncreasePerStep></RequireValue><Reward><Star>20</Star><Gem>2</Gem>"
             "<PercentIncreasePerStep>5</PercentIncreasePerStep></Reward></Quest>";
  }
  // This overwrites the table written in SetUp, which works because the menu has not been opened
  // yet.
  engine_.WriteResource("Data/Quests/QuestData.xml", table + "</Quests></QuestDataCollection>");
  OpenQuests(0);
  EXPECT_EQ(RowNames(Named("ListQuests")), (std::vector<std::string>{"Quest_01", "Quest_02"}));
}

// The test uses the plain panel fixture, which does not replace the quest table, so it reads the
// one the game ships. "07" is in no row, which leaves nine.
TEST_F(MenuPanelsTest, TheShippedQuestsListedAreTheOnesTheGameFeeds) {
  OpenMenu();
  OpenPanel(UIControllerMenu::Quests);
  EXPECT_EQ(RowNames(Named("ListQuests")),
            (std::vector<std::string>{"Quest_01", "Quest_02", "Quest_03", "Quest_04", "Quest_05",
                                      "Quest_06", "Quest_08", "Quest_09", "Quest_10"}));
}

// Stars won since the game started count at once, on the panel and on the home badge.
TEST_F(MenuPanelsTest, TheStarsQuestShowsTheStarsWonSinceTheStart) {
  // The record starts with 3 stars on level 1 and 1 on level 2, so 4 in all. The two levels won
  // below add 3 and 2, which makes the 9 expected on the panel.
  OpenMenu(2, {{1, 3}, {2, 1}});
  LevelDataController& levels = *Tables::LevelData;
  levels.lastLevel = 4;
  levels.SetStarAtLevel(3, 3);
  levels.SetStarAtLevel(4, 2);
  OpenPanel(UIControllerMenu::Quests);
  const std::string progress = TextOf(Named("Quest_06"), "ProgressValue");
  // Just the part before the slash is compared, so a change to the shipped requirement does not
  // break the test.
  EXPECT_EQ(progress.substr(0, progress.find('/')), "9") << progress;
  EXPECT_TRUE(QuestDataController::Registered()->isHaveQuestComplete());
}

TEST_F(QuestPanelTest, AClaimPaysOnceMovesTheQuestOnAndShowsWhatItPaid) {
  OpenQuests(12);
  StatsController& stats = *Profile::Stats;
  stats.Gem(5);
  stats.Star(7);
  QuestDataController& quests = *QuestDataController::Registered();
  // The two counters are read after the balances are set, so anything that setting them may have
  // added is already included and the later difference is the claim alone.
  const int gemsEarned = quests.GetCurrentProgressValue("08");
  const int starsEarned = quests.GetCurrentProgressValue("09");

  Tap(RowObject("01"));
  // The claim adds to what is there: 5 gems and 3 make 8, and 7 stars and 30 make 37.
  EXPECT_EQ(stats.Gem(), 8);
  EXPECT_EQ(stats.Star(), 37);
  // The step decides the next requirement and reward, so it must rise by exactly one for a claim.
  EXPECT_EQ(quests.GetCurrentStep("01"), 1);
  EXPECT_EQ(quests.GetCurrentProgressValue("01"), 12) << "the counter is never reset";
  // What was paid counts for the gems and stars earned.
  EXPECT_EQ(quests.GetCurrentProgressValue("08"), gemsEarned + 3);
  EXPECT_EQ(quests.GetCurrentProgressValue("09"), starsEarned + 30);
  // The event is what is counted here, and it must carry the amounts of step 0, although the quest
  // has already moved on to step 1.
  const auto claims = EventsNamed(Events(), "quest_claimed");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].Field("quest"), "01");
  EXPECT_EQ(claims[0].Number("gems"), 3);
  EXPECT_EQ(claims[0].Number("stars"), 30);

  // The list now shows step 1: 12 of 11, 31 stars and 3 gems, still claimable.
  QuestItemController& next = Row("01");
  EXPECT_EQ(next.progressValueLabel->text, "12/11");
  EXPECT_EQ(next.starValueLabel->text, "31");
  EXPECT_EQ(next.gemValueLabel->text, "3");
  EXPECT_TRUE(next.isComplete);

  GameObject* reward = Dialog("GotRewardDialog");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(TextOf(*reward, "GemValueLabel"), "3");
  EXPECT_EQ(TextOf(*reward, "StarValueLabel"), "30");
  // While the reward shows, the rows behind it take no touch.
  Seconds(0.6f);
  // The quest is still claimable at step 1, so if this tap got through it would pay again. It is
  // the open dialog that holds it back, not the state of the row.
  Tap(RowObject("01"));
  EXPECT_EQ(stats.Gem(), 8);
  EXPECT_EQ(quests.GetCurrentStep("01"), 1);
  EXPECT_EQ(EventsNamed(Events(), "quest_claimed").size(), 1u);
}

TEST_F(QuestPanelTest, AGreyRowTakesNoTouchAndTheListStaysWhereItIs) {
  // Nine kills are one short of the ten required, the closest a row can come while still being
  // grey.
  OpenQuests(9);
  const Vec2 before = RowObject("01").Position();
  Tap(RowObject("01"));
  // The second gives a list set moving by the tap the time to show it, before the position is
  // compared.
  Seconds(1);
  EXPECT_EQ(Profile::Stats->Gem(), 0);
  EXPECT_EQ(QuestDataController::Registered()->GetCurrentStep("01"), 0);
  EXPECT_EQ(Dialog("GotRewardDialog"), nullptr);
  EXPECT_FALSE(FindEvent(Events(), "quest_claimed"));
  EXPECT_NEAR(RowObject("01").Position().y, before.y, 1e-4);
}

TEST_F(QuestPanelTest, ARowScrolledOutOfTheListCannotBeClaimedFromBehindTheTopBar) {
  // The quest is complete on purpose: a grey row would refuse the tap anyway, and the test would
  // say nothing about the rows hidden by the bar.
  OpenQuests(12);
  // The rows slide up under the top bar, their touch areas with them.
  Named("QuestList").GetComponent<ScrollView>()->MoveRelative({0, 150});
  engine_.Frames(2);
  const Vec2 hidden = *ScreenPointOf(engine_.Get(), RowObject("01"));
  // This checks the test's own setup: if the row were still in view, a tap on it would rightly
  // claim. Screen y counts down from the top, so a small value means high on the screen.
  ASSERT_LT(hidden.y, 104) << "the row should lie under the top bar";
  test::TapAt(engine_.Get(), hidden);
  EXPECT_EQ(QuestDataController::Registered()->GetCurrentStep("01"), 0);
  EXPECT_FALSE(FindEvent(Events(), "quest_claimed"));
}

// ---- Shop ----

// Three products: gems, stars, and one without a currency, which keeps the card's own icon.
constexpr const char* kProductTable = R"(<ProductsCollection><Products>
  <Product><ProductID>gem_pack_2</ProductID><Type>Gem</Type><Value>160</Value><Price>0.99</Price></Product>
  <Product><ProductID>star_pack_4</ProductID><Type>Star</Type><Value>20000</Value><Price>14.99</Price></Product>
  <Product><ProductID>coin_pack</ProductID><Value>5</Value><Price>2</Price></Product>
</Products></ProductsCollection>)";

// The expected picture, amount and price of a card in the order it stands in the list. The icon is
// just the product's id, and the test puts the folder in front.
struct CardCase {
  const char* name;
  const char* currencyIcon;
  const char* icon;
  const char* amount;
  const char* price;
};

TEST_F(MenuPanelsTest, TheShopShowsACardPerProductOnceAndSellsNothingAsItSays) {
  engine_.WriteResource("Data/Products/ProductsData.xml", kProductTable);
  OpenMenu();
  OpenPanel(UIControllerMenu::Shop);
  GameObject& list = Named("Products");
  // The price is the table's text with a dollar sign in front and is not padded: 0.99 gives
  // "$0.99" and 2 gives "$2". The third product has no type and so shows the gem icon.
  const CardCase cards[] = {
      {"Product_gem_pack_2", "Textures/UI/gem_icon", "gem_pack_2", "160", "$0.99"},
      {"Product_star_pack_4", "Textures/UI/star_icon", "star_pack_4", "20000", "$14.99"},
      {"Product_coin_pack", "Textures/UI/gem_icon", "coin_pack", "5", "$2"}};
  ASSERT_EQ(list.ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    GameObject& card = *list.Child(i);
    const CardCase& c = cards[i];
    EXPECT_EQ(card.Name(), c.name);
    EXPECT_EQ(Texture(card, "IconType"), c.currencyIcon) << c.name;
    EXPECT_EQ(Texture(card, "Icon"), std::string("Textures/UI/Menu/ProductsIcon/") + c.icon);
    EXPECT_EQ(TextOf(card, "ValueLabel"), c.amount);
    EXPECT_EQ(TextOf(card, "PriceLabel"), c.price);
    // Nothing can be bought: the card is drawn greyed.
    EXPECT_LT(Master::GetComponentOfChild<TextureWidget>(&card, "Frame")->GetColor().r, 1);
  }
  const std::uint64_t first = list.Child(0)->InstanceId();
  // A tap is answered with a hint that the shop is closed. No gems arrive and no dialog opens.
  Tap(*list.Child(0));
  Seconds(0.5f);
  EXPECT_EQ(Profile::Stats->Gem(), 0);
  EXPECT_TRUE(UIController::Dialog::listDialogShowing.empty());
  EXPECT_TRUE(test::FindEvent(Events(), "hint", "id", "shop_closed"));
  // Built once for the menu scene: a second visit shows the same cards.
  OpenPanel(UIControllerMenu::Home);
  OpenPanel(UIControllerMenu::Shop);
  ASSERT_EQ(list.ChildCount(), 3);
  EXPECT_EQ(list.Child(0)->InstanceId(), first);
}

// ---- Library ----

class LibraryTest : public MenuPanelsTest {
 protected:
  // Unlocking goes through the loaded enemy table, so the menu has to be open before this is
  // called.
  void Meet(const std::vector<std::string>& kinds) {
    for (const auto& kind : kinds) Tables::EnemyData->UnlockEnemy(kind);
  }
  // The picture and the button sit on the child named "Card", while the caption is looked up from
  // the outer object, so the helpers do not all start from the same place.
  GameObject& Card(const std::string& id) { return *Named("EnemyCard_" + id).FindChild("Card"); }
  bool CanTouch(const std::string& id) { return Card(id).GetComponent<Button>()->isEnabled; }
  std::string Picture(const std::string& id) {
    return Card(id).GetComponent<TextureWidget>()->texture;
  }
  std::string Caption(const std::string& id) {
    return TextOf(Named("EnemyCard_" + id), "NameLabel");
  }
};

TEST_F(LibraryTest, WithNoKindMetEveryCardIsLockedAndNoneOpens) {
  OpenMenu();
  OpenPanel(UIControllerMenu::Library);
  GameObject& list = Named("ListZombies");
  const auto& kinds = Tables::EnemyData->listEnemyData;
  // The list has one card more than the table has kinds: the last card, "10", is not a row of the
  // table and is added after the others.
  ASSERT_EQ(list.ChildCount(), static_cast<int>(kinds.size()) + 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const std::string& id = kinds[i].EnemyID;
    EXPECT_EQ(list.Child(static_cast<int>(i))->Name(), "EnemyCard_" + id);
    EXPECT_EQ(Picture(id), "Textures/Characters/Enemies/Enemy_" + id + "/Card_Lock");
    EXPECT_FALSE(CanTouch(id)) << id;
    EXPECT_EQ(Caption(id), "???");
  }
  EXPECT_EQ(list.Child(list.ChildCount() - 1)->Name(), "EnemyCard_10");
  // The last card has no folder of its own, so its locked picture lies directly among the enemies'
  // textures under a different name.
  EXPECT_EQ(Picture("10"), "Textures/Characters/Enemies/Card_Lock_10");
  EXPECT_FALSE(CanTouch("10"));
  for (const char* id : {"01", "05", "10"}) Tap(Card(id));
  Seconds(0.5f);
  // With no field given, the search matches a dialog of any name, so none at all may have opened.
  EXPECT_FALSE(FindEvent(Events(), "dialog_opened"));
}

TEST_F(LibraryTest, AKindMetShowsItsCardAndOpensItsInformationLeavingTimeAsItIs) {
  OpenMenu();
  // These kinds are met before the panel first opens. A kind met between two openings is tried in
  // a separate test.
  Meet({"02", "05"});
  OpenPanel(UIControllerMenu::Library);
  EXPECT_EQ(Picture("05"), "Textures/Characters/Enemies/Enemy_05/Card");
  EXPECT_EQ(Caption("05"), "Rock Lobber");
  EXPECT_TRUE(CanTouch("02"));
  EXPECT_TRUE(CanTouch("05"));
  EXPECT_FALSE(CanTouch("03"));
  EXPECT_FALSE(CanTouch("10")) << "meeting every kind never opens the last card";

  Tap(Card("05"));
  GameObject* dialog = Dialog("EnemyInfoDialog");
  ASSERT_NE(dialog, nullptr);
  const auto& info = *dialog->GetComponent<EnemyInfoDialog>();
  EXPECT_EQ(info.enemyID, "05");
  // Opened from the library the dialog knows it is not in a battle, and the clock keeps running at
  // its normal speed of 1.
  EXPECT_FALSE(info.isOpenInGameplay);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 1);
  EXPECT_TRUE(FindEvent(Events(), "dialog_opened", "dialog", "EnemyInfoDialog"));
}

TEST_F(LibraryTest, AKindMetWhileAwayIsUncoveredOnTheNextOpening) {
  OpenMenu();
  OpenPanel(UIControllerMenu::Library);
  EXPECT_FALSE(CanTouch("03"));
  // The card is uncovered when the panel opens and not when the kind is met, so the test leaves,
  // meets the kind and comes back. The shop differs here: it keeps the cards it built the first
  // time.
  OpenPanel(UIControllerMenu::Home);
  Meet({"03"});
  OpenPanel(UIControllerMenu::Library);
  EXPECT_TRUE(CanTouch("03"));
  EXPECT_EQ(Picture("03"), "Textures/Characters/Enemies/Enemy_03/Card");
}

// ---- Enemy information ----

// Two kinds: the second has half the health, all the damage, half the speed and no attack.
constexpr const char* kEnemyTable = R"(<EnemyDataCollection><Enemies>
  <Enemy><EnemyID>01</EnemyID><EnemyName>Shambler</EnemyName><Health>100</Health><Damage>10</Damage>
    <MoveSpeed>8</MoveSpeed><AttackSpeed>30</AttackSpeed><Range>40</Range><Ability>Shuffles.</Ability></Enemy>
  <Enemy><EnemyID>02</EnemyID><EnemyName>Bomber</EnemyName><Health>50</Health><Damage>40</Damage>
    <MoveSpeed>4</MoveSpeed><AttackSpeed>0</AttackSpeed><Range>90</Range><Ability>Blows up.</Ability></Enemy>
</Enemies></EnemyDataCollection>)";

class EnemyInfoTest : public MenuPanelsTest {
 protected:
  void SetUp() override {
    MenuPanelsTest::SetUp();
    // The table is written before the menu opens, so the bars are measured against these two kinds
    // and their round numbers.
    engine_.WriteResource("Data/Characters/EnemyData.xml", kEnemyTable);
    OpenMenu();
  }

  EnemyInfoDialog& Open(std::vector<std::string> arguments) {
    menu_->ShowDialog("EnemyInfoDialog", 0.4f, std::move(arguments), nullptr, nullptr,
                      DialogController::ShowDialogType::FromTop, true, false, true);
    // The dialog is in the list of those showing as soon as ShowDialog returns, so no frame is
    // needed before it is used. The result is not checked for null.
    return *Dialog("EnemyInfoDialog")->GetComponent<EnemyInfoDialog>();
  }
};

// A bar is the kind's value divided by the highest in the table. For "02" the health is 50 of 100,
// so 0.5; the damage is 40 of 40, so 1; the speed is 4 of 8, so 0.5; and the attack speed is 0 of
// 30, so 0.
TEST_F(EnemyInfoTest, TheBarsAreTheKindsStatsOverTheLargestOfTheTable) {
  EnemyInfoDialog& info = Open({"02"});
  EXPECT_EQ(info.enemyName->text, "Bomber");
  EXPECT_EQ(info.ability->text, "Blows up.");
  EXPECT_EQ(info.card->texture, "Textures/Characters/Enemies/Enemy_02/Card");
  EXPECT_FLOAT_EQ(info.healthValueSlider->value, 0.5f);
  EXPECT_FLOAT_EQ(info.damageValueSlider->value, 1);
  EXPECT_FLOAT_EQ(info.moveSpeedValueSlider->value, 0.5f);
  EXPECT_FLOAT_EQ(info.attackSpeedValueSlider->value, 0);
}

// The checks follow the clock. The dialog takes 0.4 seconds to slide in, so at 0.3 the information
// is still hidden and at 0.5 it is active. By 0.95 the card rests on the first anchor and the
// information on the second, fully opaque.
TEST_F(EnemyInfoTest, TheCardComesAloneThenMovesAsideForTheInformation) {
  EnemyInfoDialog& info = Open({"01"});
  const auto& anchors = info.pos;
  EXPECT_FALSE(info.enemyInfo->ActiveSelf());
  Seconds(0.3f);
  EXPECT_FALSE(info.enemyInfo->ActiveSelf()) << "still sliding in";
  Seconds(0.2f);
  ASSERT_TRUE(info.enemyInfo->ActiveSelf());
  Seconds(0.45f);
  EXPECT_NEAR(info.enemyCard->Position().x, anchors[0]->Position().x, 1e-4);
  EXPECT_NEAR(info.enemyInfo->Position().x, anchors[1]->Position().x, 1e-4);
  EXPECT_FLOAT_EQ(info.enemyInfo->GetComponent<Panel>()->alpha, 1);
}

TEST_F(EnemyInfoTest, AKindMissingFromTheTableIsReportedAndTheDialogStillCloses) {
  test::LogCapture log;
  // A counted handle is kept instead of the component's reference, because the dialog is destroyed
  // on closing. The handle then tests false, which is how the last line knows that it has gone.
  const Ref<GameObject> dialog = Open({"07"}).Object().SelfRef();
  // The report names the missing id. The dialog must stay usable all the same, or the player would
  // be left with a panel that cannot be closed.
  EXPECT_TRUE(log.Contains("no kind \"07\""));
  Seconds(1);
  Tap("Button_Close");
  Seconds(0.5f);
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace lanehold
