/*
 * Runs the unit table's controller through a whole test engine, from the XML and stored
 * preferences it starts with to the values, prices and unlocks it hands out. The fixture's tests
 * write a small four-row table and the last completed level first, start the engine, and then
 * question the controller through Tables::UnitData. Bought levels travel through the preferences,
 * so a test can plant them before the start or write them later and have them loaded again. The
 * table-driven cases at the end change one element of a valid row and expect either a data error
 * at a known line or a clean load at the limits.
 */
#include "data/Tables.h"
#include "data/UnitDataController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/scene/ComponentRegistry.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "support/TableText.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/UIController.h"

namespace lanehold {

// Keeps what the unlock dialog was opened with.
class UnlockTestDialog : public DialogController {
 public:
  // Static, so a test can read the arguments without holding the dialog object. It outlives a
  // single test, which is why the reader clears it before opening anything.
  static inline std::vector<std::string> opened;
  void OnOpen(const std::vector<std::string>& agruments,
              std::function<void()> closeAction) override {
    // The close action is handed on to the base class, as the test later closes the dialog through
    // the base and expects the action to run. The arguments are only a const reference, so copying
    // them afterwards still sees them whole.
    DialogController::OnOpen(agruments, std::move(closeAction));
    opened = agruments;
  }
};
// The template text in the dialog test names this component by its type string, so the class name
// and that string have to stay equal.
LANEHOLD_REGISTER_COMPONENT(UnlockTestDialog);

namespace {

using Type = UnitDataController::UnitUpgradeType;

// "01" has round numbers that make the upgrade sums easy to check; "03" and "04" open at level 3,
// "02" at level 2.
constexpr const char* kUnits = R"(<UnitDataCollection><Units>
  <Unit><UnitID>01</UnitID><UnitName>First</UnitName><Health>100</Health><Damage>10</Damage>
    <AttackSpeed>20</AttackSpeed><Range>100</Range><Critical>10</Critical>
    <NumberOfAmmoToReload>6</NumberOfAmmoToReload><NumberOfShootToUpgrade>12</NumberOfShootToUpgrade>
    <Price>50</Price><TimeCountdownSelect>4</TimeCountdownSelect><UnlockAtLevel>1</UnlockAtLevel></Unit>
  <Unit><UnitID>02</UnitID><Health>80</Health><UnlockAtLevel>2</UnlockAtLevel>
    <NumberOfAmmoToReload>-1</NumberOfAmmoToReload><NumberOfShootToUpgrade>1</NumberOfShootToUpgrade>
    <Damage>5</Damage><AttackSpeed>0</AttackSpeed><Range>50</Range>
    <Critical>0</Critical><Price>40</Price><TimeCountdownSelect>3</TimeCountdownSelect></Unit>
  <Unit><UnitID>03</UnitID><Health>80</Health><UnlockAtLevel>3</UnlockAtLevel>
    <NumberOfAmmoToReload>1</NumberOfAmmoToReload><NumberOfShootToUpgrade>1</NumberOfShootToUpgrade>
    <Damage>5</Damage><AttackSpeed>0</AttackSpeed><Range>50</Range>
    <Critical>0</Critical><Price>40</Price><TimeCountdownSelect>3</TimeCountdownSelect></Unit>
  <Unit><UnitID>04</UnitID><Health>80</Health><UnlockAtLevel>3</UnlockAtLevel>
    <NumberOfAmmoToReload>1</NumberOfAmmoToReload><NumberOfShootToUpgrade>1</NumberOfShootToUpgrade>
    <Damage>5</Damage><AttackSpeed>0</AttackSpeed><Range>50</Range>
    <Critical>0</Critical><Price>40</Price><TimeCountdownSelect>3</TimeCountdownSelect></Unit>
</Units></UnitDataCollection>)";

// GoogleTest builds a new fixture object for each test, so no engine or table carries over from
// one test to the next. The statics above are the exception.
class UnitDataControllerTest : public testing::Test {
 protected:
  // The table and the last completed level must be in place before AddStartupObjects, because the
  // controller loads during that call. With the default of 0 no level is completed.
  UnitDataController& Start(int lastLevel = 0) {
    engine_.WriteResource("Data/Characters/UnitData.xml", kUnits);
    engine_->SecurePrefs().SetInt(LevelDataController::kLastLevelKey, lastLevel);
    engine_.AddStartupObjects();
    return *Tables::UnitData;
  }
  // Writes the level as a plain entry, past the controller. Called before Start it is picked up by
  // the startup load; called afterwards it needs LoadUnitUpgradeData before the fighting values
  // are asked for.
  void StoreLevels(const std::string& unit, const char* stat, int levels) {
    engine_->Prefs().SetInt(UnitDataController::UpgradeKey(unit, stat), levels);
  }

  test::TestEngine engine_;
};

TEST_F(UnitDataControllerTest, RegistersAndKeepsRowsInFileOrderWithTheUnlockedOnesApart) {
  UnitDataController& units = Start(1);
  EXPECT_EQ(Tables::UnitData.Get(), &units);
  // The same address, not just equal contents: the short name refers to the collection's own list,
  // so there is no second copy to keep in step.
  EXPECT_EQ(&units.listUnitData, &units.unitDataCollection.ListUnitsData);
  ASSERT_EQ(units.totalUnit, 4);
  EXPECT_EQ(units.listUnitData[1].UnitID, "02");
  EXPECT_EQ(units.listUnitData[1].UnitName, "");  // left out: no name
  EXPECT_EQ(units.listUnitData[1].NumberOfAmmoToReload, -1);
  // Level 1 completed: units up to level 2 are there.
  ASSERT_EQ(units.listUnitAvailable.size(), 2u);
  EXPECT_EQ(units.listUnitAvailable[1].UnitID, "02");
  // Upgrade records exist for all four rows, including the two that are still locked at this
  // point.
  EXPECT_EQ(units.listUnitUpgradeData.size(), 4u);
  EXPECT_EQ(units.GetUnitDataByID("05"), nullptr);
  // Ids are matched as text, not as numbers, so "1" does not find "01".
  EXPECT_EQ(units.GetUnitDataByID("1"), nullptr);
}

// The price is 150 doubled once per level already bought: level 0 costs 150, and the three levels
// stored for "02" give 150 × 2 × 2 × 2 = 1200. An unknown stat counts as level 0 and so shows the
// first price.
TEST_F(UnitDataControllerTest, AFreshProfileBuysEveryFirstLevelFor150StarsDoublingPerLevel) {
  StoreLevels("02", Type::Range, 3);
  UnitDataController& units = Start();
  for (const char* stat : units.listStatsItem) {
    EXPECT_EQ(units.GetCurrentUpgradedStats("01", stat), 0) << stat;
    EXPECT_EQ(units.GetStarRequireUpgrade("01", stat), 150) << stat;
  }
  EXPECT_EQ(units.GetCurrentUpgradedStats("02", Type::Range), 3);
  EXPECT_EQ(units.GetStarRequireUpgrade("02", Type::Range), 1200);
  EXPECT_EQ(units.GetCurrentUpgradedStats("02", "Speed"), 0);  // no such stat
  EXPECT_EQ(units.GetStarRequireUpgrade("02", "Speed"), 150);
}

// The factor of 1.5 applies to health, damage, range and critical, while attack speed, magazine
// and price come through as the table has them. An unknown id gives an empty optional rather than
// a default record.
TEST_F(UnitDataControllerTest, FightingValuesAreOneAndAHalfTimesTheTableGrownByTheLevelsBought) {
  UnitDataController& units = Start();
  const auto plain = units.GetUnitDataWithUpgradeByID("01");
  ASSERT_TRUE(plain);
  EXPECT_FLOAT_EQ(plain->Health, 150);
  EXPECT_FLOAT_EQ(plain->Damage, 15);
  EXPECT_FLOAT_EQ(plain->Range, 150);
  EXPECT_FLOAT_EQ(plain->Critical, 15);
  EXPECT_FLOAT_EQ(plain->AttackSpeed, 20);
  EXPECT_EQ(plain->NumberOfAmmoToReload, 6);
  EXPECT_EQ(plain->Price, 50);
  EXPECT_FALSE(units.GetUnitDataWithUpgradeByID("09"));

  StoreLevels("01", Type::AttackSpeed, 5);
  StoreLevels("01", Type::Health, 2);
  StoreLevels("01", Type::Damage, 1);
  units.LoadUnitUpgradeData();
  const auto grown = units.GetUnitDataWithUpgradeByID("01");
  // One level adds a tenth of the way from the table's 20 to the ceiling of 70, which is 5, so
  // five levels make 45.
  EXPECT_FLOAT_EQ(grown->AttackSpeed, 20 + 5 * 5);
  EXPECT_FLOAT_EQ(grown->Health, 216);                        // 100, 120, 144; × 1.5
  EXPECT_FLOAT_EQ(grown->Damage, 19.5);                       // 10 × 1.3 × 1.5
  EXPECT_FLOAT_EQ(units.GetUnitDataByID("01")->Health, 100);  // the row is not touched
  StoreLevels("01", Type::AttackSpeed, 10);
  units.LoadUnitUpgradeData();
  // All ten levels close the gap exactly: 20 + 10 × 5 = 70, the same value the table check accepts
  // as the highest attack speed.
  EXPECT_FLOAT_EQ(units.GetUnitDataWithUpgradeByID("01")->AttackSpeed, 70);
}

// The battle upgrade starts from a record that already holds the 1.5 of the fighting values and
// multiplies by 1.5 again: health goes from 100 to 150, then to 168 and 252. It works in place and
// returns a reference to its argument, so a caller that needs the old values has to copy them
// first, as this test does with its own record.
TEST_F(UnitDataControllerTest, TheUpgradeInBattleGrowsTheRecordItIsGiven) {
  UnitDataController& units = Start();
  auto record = *units.GetUnitDataWithUpgradeByID("01");
  auto& upgraded = units.GetUnitDataAfterUpgradeInGameplay(record, 1);
  EXPECT_EQ(&upgraded, &record);
  EXPECT_FLOAT_EQ(record.Health, 252);      // 150 × 1.12 × 1.5
  EXPECT_FLOAT_EQ(record.Damage, 26.6f);    // 15 × 1.18 × 1.5 = 26.55, to one decimal
  EXPECT_FLOAT_EQ(record.AttackSpeed, 25);  // a tenth of the way from 20 to 70
  EXPECT_FLOAT_EQ(record.Range, 243);       // 150 × 1.08 × 1.5
  // In full, 15 × 1.1 × 1.5 = 24.75. Scaled by ten for one decimal that is 247.5, and rounding it
  // gives 24.8.
  EXPECT_FLOAT_EQ(record.Critical, 24.8f);  // 16.5 × 15 = 247.5, a tie that goes to 248
  EXPECT_EQ(record.Price, 50);
}

// The price is read at the level held before the purchase: 1000 - 150 = 850 for the first level,
// then 850 - 300 = 550 for the second.
TEST_F(UnitDataControllerTest, BuyingALevelStoresItFirstThenTakesItsPriceAndReturnsTheNewValues) {
  UnitDataController& units = Start();
  Profile::Stats->Star(1000);
  const auto bought = units.doUpgradeUnitData("01", Type::Damage);
  ASSERT_TRUE(bought);
  EXPECT_FLOAT_EQ(bought->Damage, 19.5);
  EXPECT_EQ(Profile::Stats->Star(), 850);
  EXPECT_EQ(units.GetStarRequireUpgrade("01", Type::Damage), 300);
  units.doUpgradeUnitData("01", Type::Damage);
  EXPECT_EQ(Profile::Stats->Star(), 550);

  // `units` was taken from the start before this one, so after the restart the controller is
  // reached through Tables::UnitData again.
  engine_.Restart();  // saved at once: a new start of the game reads both back
  engine_.AddStartupObjects();
  EXPECT_EQ(Tables::UnitData->GetCurrentUpgradedStats("01", Type::Damage), 2);
  EXPECT_EQ(Profile::Stats->Star(), 550);
}

// Only an equal unlock level counts: level 3 gives "03" and "04" in file order, without the units
// opened earlier. A level with no unit gives an empty optional, not an empty list.
TEST_F(UnitDataControllerTest, UnlockQueriesFindTheRowsOfExactlyThatLevel) {
  UnitDataController& units = Start();
  EXPECT_FALSE(units.GetUnlockUnitAtLevel(7));
  const auto atThree = units.GetUnlockUnitAtLevel(3);
  ASSERT_TRUE(atThree);
  ASSERT_EQ(atThree->size(), 2u);
  EXPECT_EQ((*atThree)[0].UnitID, "03");
  EXPECT_EQ((*atThree)[1].UnitID, "04");
}

// The check looks at the level after the last completed one, here 5 + 1 = 6, while the highest
// unlock level in the table is 3.
TEST_F(UnitDataControllerTest, WhenNothingUnlocksTheActionRunsAtOnce) {
  UnitDataController& units = Start(5);  // level 6 unlocks nothing
  int runs = 0;
  units.CheckUnitUnlock([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  units.CheckUnitUnlock(nullptr);  // and nothing at all without an action
}

// No dialog template is written and no scene is added here, so the dialog cannot open. The action
// has to run all the same, or whatever the caller has waiting on it would never go on. The ids are
// joined with a dash after each one, including the last, which gives "03-04-".
TEST_F(UnitDataControllerTest, WithoutTheUnlockDialogTheActionRunsAndTheMissingDialogIsLogged) {
  UnitDataController& units = Start(2);  // level 3 unlocks "03" and "04"
  test::LogCapture log;
  int runs = 0;
  units.CheckUnitUnlock([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(log.Contains("03-04-"));
  EXPECT_TRUE(log.Contains("NewUnitUnlockDialog"));
}

TEST_F(UnitDataControllerTest, TheUnlockDialogGetsTheIdsAndRunsTheActionWhenItCloses) {
  engine_.WriteResource("Prefabs/UI/Dialogs/NewUnitUnlockDialog.prefab",
                        R"(<Template><Object name="NewUnitUnlockDialog"><Component type="Panel"/>
         <Component type="UnlockTestDialog"/></Object></Template>)");
  UnitDataController& units = Start(2);
  // The dialog needs a scene to open in, and one frame is run before the check asks for it.
  engine_->AddScene("Play");
  engine_.Frames(1);
  UnlockTestDialog::opened.clear();
  int runs = 0;
  units.CheckUnitUnlock([&] { ++runs; });
  EXPECT_EQ(UnlockTestDialog::opened, (std::vector<std::string>{"03-04-"}));
  // While the dialog is open the action is held back; running it here as well would make the count
  // 2 at the end.
  EXPECT_EQ(runs, 0);
  // The dialog opened last is at the back of the list of those showing.
  auto& dialog = *UIController::Dialog::listDialogShowing.back()->GetComponent<DialogController>();
  dialog.Close();
  // The action is not expected in the same instant as Close. Sixty frames leave room for the
  // closing to finish, and the count must then be exactly 1.
  engine_.Frames(60);
  EXPECT_EQ(runs, 1);
}

// `line` counts from 1 within `text`. `expected` need only be a part of the message, so some cases
// give the whole sentence and others just the element's name.
struct BadUnitTable : test::Named {
  std::string text;
  int line;
  const char* expected;
};

// One row that loads, an element a line: line 4 the id, 5 health, 6 damage, 7 attack speed,
// 8 range, 9 critical, 10 magazine, 11 shots to upgrade, 12 price, 13 cooldown, 14 unlock level.
constexpr const char* kOneUnit = R"(<UnitDataCollection>
<Units>
<Unit>
<UnitID>01</UnitID>
<Health>60</Health>
<Damage>10</Damage>
<AttackSpeed>56</AttackSpeed>
<Range>100</Range>
<Critical>5</Critical>
<NumberOfAmmoToReload>8</NumberOfAmmoToReload>
<NumberOfShootToUpgrade>12</NumberOfShootToUpgrade>
<Price>50</Price>
<TimeCountdownSelect>5</TimeCountdownSelect>
<UnlockAtLevel>1</UnlockAtLevel>
</Unit>
</Units>
</UnitDataCollection>
)";

// Makes a table with a single change, so the error can only come from that change. The search
// texts include a piece of the tag, as in "<Health>60<", because bare digits such as 5 or 10 occur
// in several elements.
std::string Unit(const std::string& from, const std::string& to) {
  return test::Replaced(kOneUnit, from, to);
}

// Adds nothing to the parameter; the engine is made in the test body, since the table has to be
// written before the startup that is expected to throw.
class UnitTableBadInputTest : public testing::TestWithParam<BadUnitTable> {};

TEST_P(UnitTableBadInputTest, IsRefusedNamingTheFileTheLineAndTheRange) {
  const auto& c = GetParam();
  test::TestEngine engine;
  engine.WriteResource("Data/Characters/UnitData.xml", c.text);
  EXPECT_TRUE(test::ThrowsDataError([&] { engine.AddStartupObjects(); },
                                    {"UnitData.xml", c.line, c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitTableBadInputTest,
    testing::Values(
        BadUnitTable{"NoUnits", "<UnitDataCollection>\n<Units/>\n</UnitDataCollection>", 2,
                     "expected from 1 to 8 <Unit> elements in <Units>, found 0"},
        BadUnitTable{"MoreKindsThanTheCardRowHolds",
                     Unit("<Units>", "<Units>" + test::Repeated("<Unit/>", 8)), 2,
                     "expected from 1 to 8 <Unit> elements in <Units>, found 9"},
        BadUnitTable{"NoId", Unit("<UnitID>01</UnitID>", "<UnitID></UnitID>"), 4,
                     "expected the unit's id"},
        // The row again after itself: its second id is on line 17.
        BadUnitTable{
            "TheSameIdTwice",
            Unit("</Units>", test::FirstElement(kOneUnit, "<Unit>", "</Unit>\n") + "</Units>"), 17,
            "expected each <UnitID> once in <Units>, found \"01\" again"},
        BadUnitTable{"NoHealth", Unit("<Health>60<", "<Health>0<"), 5,
                     "expected a number from 1 to 1000000 in <Health>, found \"0\""},
        BadUnitTable{"NegativeDamage", Unit("<Damage>10<", "<Damage>-1<"), 6,
                     "expected a number from 0 to 1000000 in <Damage>"},
        BadUnitTable{"AttackSpeedPastTheFastest", Unit("<AttackSpeed>56<", "<AttackSpeed>71<"), 7,
                     "expected a number from 0 to 70 in <AttackSpeed>"},
        BadUnitTable{"EndlessReach", Unit("<Range>100<", "<Range>INF<"), 8,
                     "expected a number from 0 to 10000 in <Range>, found \"INF\""},
        BadUnitTable{"CriticalAboveCertain", Unit("<Critical>5<", "<Critical>101<"), 9,
                     "expected a number from 0 to 100 in <Critical>"},
        BadUnitTable{"EmptyMagazine", Unit(">8</NumberOfAmmo", ">0</NumberOfAmmo"), 10,
                     "expected -1 (never reloads) or an integer from 1 to 999 in "
                     "<NumberOfAmmoToReload>, found \"0\""},
        BadUnitTable{"MagazineWord", Unit(">8</NumberOfAmmo", ">eight</NumberOfAmmo"), 10,
                     "<NumberOfAmmoToReload>"},
        BadUnitTable{"UpgradeWithoutShots", Unit(">12</NumberOfShoot", ">0</NumberOfShoot"), 11,
                     "expected an integer from 1 to 999 in <NumberOfShootToUpgrade>"},
        BadUnitTable{"NegativePrice", Unit("<Price>50<", "<Price>-5<"), 12,
                     "expected an integer from 0 to 99999 in <Price>"},
        // Left out, the price would read as 0: a unit for free.
        BadUnitTable{"PriceLeftOut", Unit("<Price>50</Price>\n", ""), 3,
                     "expected an integer from 0 to 99999 in <Price>, found no <Price> in <Unit>"},
        BadUnitTable{"NegativeCooldown", Unit(">5</TimeCountdown", ">-1</TimeCountdown"), 13,
                     "expected a number from 0 to 600 in <TimeCountdownSelect>"},
        BadUnitTable{"UnlockedAtNoLevel", Unit(">1</UnlockAtLevel", ">0</UnlockAtLevel"), 14,
                     "expected an integer from 1 to 40 in <UnlockAtLevel>"},
        BadUnitTable{"UnlockedPastTheLastLevel", Unit(">1</UnlockAtLevel", ">41</UnlockAtLevel"),
                     14, "from 1 to 40 in <UnlockAtLevel>"},
        BadUnitTable{"RangeUpgradeNeitherYesNorNo",
                     Unit("</UnlockAtLevel>\n",
                          "</UnlockAtLevel>\n<CanUpgradeRange>never</CanUpgradeRange>\n"),
                     15, "expected true or false in <CanUpgradeRange>, found \"never\""}),
    test::CaseName());

// The accepting side of the cases above: the limits themselves belong to the ranges, so attack
// speed 70, critical 100 and unlock level 40 load where 71, 101 and 41 are refused. The magazine's
// -1 lies outside its range of 1 to 999 and is accepted as a value of its own.
TEST(UnitTableLimitsTest, ValuesAtTheLimitsLoad) {
  test::TestEngine engine;
  std::string table = kOneUnit;
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"<Health>60<", "<Health>1000000<"},
           {"<Damage>10<", "<Damage>1000000<"},
           {"<AttackSpeed>56<", "<AttackSpeed>70<"},
           {"<Range>100<", "<Range>10000<"},
           {"<Critical>5<", "<Critical>100<"},
           {">8</NumberOfAmmo", ">-1</NumberOfAmmo"},
           {"<Price>50<", "<Price>99999<"},
           {">1</UnlockAtLevel", ">40</UnlockAtLevel"}}) {
    // Each replacement works on the result of the one before, so all the limits end up in one row
    // and are loaded together.
    table = test::Replaced(table, from, to);
  }
  engine.WriteResource("Data/Characters/UnitData.xml", table);
  engine.AddStartupObjects();
  // at() throws on an empty list, so a table that loaded no rows fails the test instead of reading
  // past the end.
  const auto& row = Tables::UnitData->listUnitData.at(0);
  EXPECT_EQ(row.NumberOfAmmoToReload, -1);
  EXPECT_FLOAT_EQ(row.AttackSpeed, 70);
  EXPECT_EQ(row.UnlockAtLevel, 40);
  EXPECT_FLOAT_EQ(row.Health, 1000000);
  EXPECT_FLOAT_EQ(row.Range, 10000);
}

// The base fixture already is a testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test base.
class ForgedUpgradeLevelTest : public UnitDataControllerTest,
                               public testing::WithParamInterface<int> {};

// A level outside 0..10 is a bad entry: it reads as 0 (and costs no time to apply), the others
// stay; an older save's plain levels still read.
TEST_P(ForgedUpgradeLevelTest, ReadsAsNoLevelAndTheOtherStatsKeepTheirs) {
  StoreLevels("01", "Damage", GetParam());
  StoreLevels("01", "Health", 2);
  // Set up before Start, because the bad entry is reported while the stored levels are loaded.
  test::LogCapture log;
  UnitDataController& units = Start();
  EXPECT_EQ(units.GetCurrentUpgradedStats("01", "Damage"), 0);
  EXPECT_EQ(units.GetCurrentUpgradedStats("01", "Health"), 2);
  EXPECT_EQ(units.GetStarRequireUpgrade("01", "Damage"), 150);
  EXPECT_EQ(units.GetUnitDataWithUpgradeByID("01")->Damage, 15);  // 10 × 1.5
  EXPECT_TRUE(log.Contains("bad entry \"Unit_01_Upgrade_Damage\", holds " +
                           std::to_string(GetParam()) + ", expected a whole number from 0 to 10"));
}

// 11 is the first value above the limit, and the two extremes of int would show up any arithmetic
// done before the range check. The cases are named by index because a GoogleTest name may not
// contain the minus sign of -5.
INSTANTIATE_TEST_SUITE_P(Levels, ForgedUpgradeLevelTest,
                         testing::Values(std::numeric_limits<int>::max(), 300, 11, -5,
                                         std::numeric_limits<int>::min()),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// A purchase writes to the protected preferences under the same key that StoreLevels uses for its
// plain entries, and leaves no plain integer there.
TEST_F(UnitDataControllerTest, ABoughtLevelIsStoredProtected) {
  UnitDataController& units = Start();
  units.doUpgradeUnitData("01", "Range");
  EXPECT_FALSE(engine_->Prefs().HoldsInt(UnitDataController::UpgradeKey("01", "Range")));
  EXPECT_EQ(engine_->SecurePrefs().GetInt(UnitDataController::UpgradeKey("01", "Range")), 1);
}

}  // namespace
}  // namespace lanehold
