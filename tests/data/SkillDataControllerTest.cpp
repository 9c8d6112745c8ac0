/*
 * Checks the skill table from its file to what the player sees: rows, effect values by upgrade
 * level, prices, unlocks and the dialog that announces them. Start writes a table and adds the
 * start-up objects, whose controller copies the rows into one record per skill and scales the
 * effects by the levels in the protected preferences. Levels, gems and the last completed level
 * must therefore be stored before Start. The closing tests give start-up tables it has to refuse,
 * then one that sits exactly on the limits.
 */
#include "data/SkillDataController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "support/RecordingDialog.h"
#include "support/TableText.h"
#include "support/TestSupport.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/UIController.h"

namespace lanehold {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Serves both to write the table and to check that a refusal names this file.
constexpr const char* kSkillFile = "Data/Skills/SkillData.xml";

// Rows without effect elements, so the kinds keep their base values (30; 2 s and 25; 40 and 40).
// A row a line: 3 is "01", 4 is "02", 5 is "03"; the last two unlock together.
constexpr const char* kBaseTable = R"(<SkillDataCollection>
<Skills>
<Skill><SkillID>01</SkillID><SkillName>Charge</SkillName><TimeCountdown>10</TimeCountdown><UnlockAtLevel>3</UnlockAtLevel></Skill>
<Skill><SkillID>02</SkillID><SkillName>Freeze</SkillName><TimeCountdown>20</TimeCountdown><UnlockAtLevel>6</UnlockAtLevel></Skill>
<Skill><SkillID>03</SkillID><SkillName>Strike</SkillName><TimeCountdown>30.5</TimeCountdown><UnlockAtLevel>6</UnlockAtLevel></Skill>
</Skills>
</SkillDataCollection>
)";

std::string BaseTableWith(const std::string& from, const std::string& to) {
  return test::Replaced(kBaseTable, from, to);
}

// The stats controller keeps the gem balance under this key.
constexpr const char* kGemKey = "Gem";

class SkillDataControllerTest : public testing::Test {
 protected:
  // An empty string writes nothing, so the shipped table is read, or after a restart the one
  // written earlier in the test.
  SkillDataController& Start(const std::string& table = kBaseTable) {
    if (!table.empty()) engine_.WriteResource(kSkillFile, table);
    engine_.AddStartupObjects();
    return *Tables::SkillData;
  }
  void Store(const std::string& key, int value) { engine_->SecurePrefs().SetInt(key, value); }
  void StoreLevel(const char* id, int level) { Store(SkillDataController::UpgradeKey(id), level); }
  // The default of -1 tells an absent key from a stored 0.
  int Stored(const std::string& key) { return engine_->SecurePrefs().GetInt(key, -1); }

  test::TestEngine engine_;
};

TEST_F(SkillDataControllerTest, RegistersAndCopiesTheRowsIntoTheKindRecords) {
  const auto& skills = Start();
  EXPECT_EQ(Tables::SkillData.Get(), &skills);
  EXPECT_EQ(&skills.listSkillsData, &skills.skillDataCollection.ListSkillsData);
  EXPECT_EQ(skills.totalSkill, 3);
  EXPECT_EQ(skills.GetSkillDataByID("03"), &skills.listSkillsData[2]);
  // The id is matched as text, so "3" does not find "03".
  EXPECT_EQ(skills.GetSkillDataByID("3"), nullptr);

  EXPECT_EQ(skills.skill_01_data.SkillID, "01");
  EXPECT_EQ(skills.skill_01_data.SkillName, "Charge");
  EXPECT_EQ(skills.skill_02_data.UnlockAtLevel, 6);
  EXPECT_FLOAT_EQ(skills.skill_03_data.TimeCountdown, 30.5f);
  EXPECT_EQ(skills.skill_03_data.SkillName, "Strike");
}

// The scene holds the tables itself, without the start-up objects, so that "FirstTable" is the one
// to register. The second is gone as soon as the scene has been added, with no frame run in
// between.
TEST_F(SkillDataControllerTest, SecondInstanceRemovesItsOwnObject) {
  engine_.WriteResource("Scenes/TwoTables.scene", R"(<Scene>
      <Object name="FirstTable"><Component type="SkillDataController"/></Object>
      <Object name="SecondTable"><Component type="SkillDataController"/></Object>
    </Scene>)");
  engine_->AddScene("TwoTables");
  ASSERT_TRUE(Tables::SkillData);
  EXPECT_EQ(Tables::SkillData->Object().Name(), "FirstTable");
  EXPECT_FALSE(engine_->Find("SecondTable"));
}

// Expected values of the three skills at one upgrade level: effects are base × 1.2 ^ level to one
// decimal, the price is 20 × 1.9 ^ level with the fraction dropped.
struct LevelCase : test::Named {
  int level;
  float blastDamage, freezeTime, radius, strike;  // the strike's damage and width grow alike
  int price;
};

class SkillLevelTest : public SkillDataControllerTest,
                       public testing::WithParamInterface<LevelCase> {};

TEST_P(SkillLevelTest, EffectValuesGrowTwentyPerCentALevelAndThePriceNinety) {
  const auto& c = GetParam();
  // Stored ahead of Start, because the effect values are worked out as the table loads.
  for (const char* id : {"01", "02", "03"}) StoreLevel(id, c.level);
  const auto& skills = Start();
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, c.blastDamage);
  EXPECT_FLOAT_EQ(skills.skill_02_data.FreezeTime, c.freezeTime);
  EXPECT_FLOAT_EQ(skills.skill_02_data.Raridus, c.radius);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Damage, c.strike);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Range, c.strike);
  for (const char* id : {"01", "02", "03"}) {
    EXPECT_EQ(skills.GetUpgradeSkillByID(id), c.level) << id;
    EXPECT_EQ(skills.GetGemRequireUpgrade(id), c.price) << id;
  }
}

// At level 4 the freeze is 2 × 2.0736 = 4.147, shown as 4.1. Growing the rounded 3.5 of level 3
// would give 4.2, so each level is reckoned from the base. The price there is 20 × 13.0321 =
// 260.64, and the expected 260 shows that it is cut, not rounded.
INSTANTIATE_TEST_SUITE_P(Levels, SkillLevelTest,
                         testing::Values(LevelCase{"FreshProfile", 0, 30, 2, 25, 40, 20},
                                         LevelCase{"Level1", 1, 36, 2.4f, 30, 48, 38},
                                         LevelCase{"Level2", 2, 43.2f, 2.9f, 36, 57.6f, 72},
                                         LevelCase{"Level3", 3, 51.8f, 3.5f, 43.2f, 69.1f, 137},
                                         LevelCase{"Level4", 4, 62.2f, 4.1f, 51.8f, 82.9f, 260},
                                         LevelCase{"Level5", 5, 74.6f, 5, 62.2f, 99.5f, 495},
                                         LevelCase{"Level6", 6, 89.6f, 6, 74.6f, 119.4f, 940}),
                         test::CaseName());

struct ShippedSkill : test::Named {
  const char* id;
  const char* skillName;
  float timeCountdown;
  int unlockAtLevel;
};

class ShippedSkillTest : public SkillDataControllerTest,
                         public testing::WithParamInterface<ShippedSkill> {};

// Pins the shipped names, cooldowns and unlock levels, so a change to that table has to be made in
// the rows below too.
TEST_P(ShippedSkillTest, RowOfTheShippedTable) {
  const auto& c = GetParam();
  const auto* row = Start("").GetSkillDataByID(c.id);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->SkillName, c.skillName);
  EXPECT_FLOAT_EQ(row->TimeCountdown, c.timeCountdown);
  EXPECT_EQ(row->UnlockAtLevel, c.unlockAtLevel);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShippedSkillTest,
                         testing::Values(ShippedSkill{"BlastCharge", "01", "Blast Charge", 30, 3},
                                         ShippedSkill{"FrostRing", "02", "Frost Ring", 40, 6},
                                         ShippedSkill{"AirStrike", "03", "Air Strike", 60, 10}),
                         test::CaseName());

// The shipped rows carry their own effect elements, which replace the base values: the blast
// starts at 100 instead of 30, and the strike's damage and width differ.
TEST_F(SkillDataControllerTest, ShippedEffectValuesAtTheFirstTwoLevels) {
  auto& skills = Start("");
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, 100);
  EXPECT_FLOAT_EQ(skills.skill_02_data.FreezeTime, 3);
  EXPECT_FLOAT_EQ(skills.skill_02_data.Raridus, 40);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Range, 40);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Damage, 70);
  // No gems were stored, yet the purchases go through, since doUpgradeSkill does not look at the
  // balance. One level multiplies each effect by 1.2, as in 70 to 84.
  for (const char* id : {"01", "02", "03"}) skills.doUpgradeSkill(id);
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, 120);
  EXPECT_FLOAT_EQ(skills.skill_02_data.FreezeTime, 3.6f);
  EXPECT_FLOAT_EQ(skills.skill_02_data.Raridus, 48);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Range, 48);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Damage, 84);
}

TEST_F(SkillDataControllerTest, BuyingStoresTheLevelChargesItsOldPriceAndReloadsTheValues) {
  Store(kGemKey, 100);
  auto& skills = Start();
  const std::vector<int> gemsAfter{80, 42, -30};  // 20, 38 and 72 gems; no balance check
  for (int bought = 1; bought <= 3; ++bought) {
    // The price has to be taken before the level is raised: the first purchase costs the 20 of
    // level 0, not the 38 of level 1.
    skills.doUpgradeSkill("02");
    EXPECT_EQ(Stored("UpgradeSkill_02"), bought);
    EXPECT_EQ(Stored(kGemKey), gemsAfter[static_cast<std::size_t>(bought - 1)]);
    EXPECT_EQ(skills.listUpgradeSkill.at("02"), bought);
  }
  // Three levels on the base values: 2 × 1.728 = 3.456, rounded to 3.5, and 25 × 1.728 = 43.2. The
  // blast, never bought, stays at 30.
  EXPECT_FLOAT_EQ(skills.skill_02_data.FreezeTime, 3.5f);
  EXPECT_FLOAT_EQ(skills.skill_02_data.Raridus, 43.2f);
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, 30);
  EXPECT_EQ(skills.GetGemRequireUpgrade("02"), 137);
  EXPECT_EQ(Stored("UpgradeSkill_01"), -1) << "other skills' keys stay absent";

  engine_.Restart();
  // The empty argument keeps the base table, so 3.5 again proves that the level came back from the
  // preferences.
  const auto& restarted = Start("");
  EXPECT_EQ(restarted.GetUpgradeSkillByID("02"), 3);
  EXPECT_FLOAT_EQ(restarted.skill_02_data.FreezeTime, 3.5f);
}

TEST_F(SkillDataControllerTest, AnIdWithoutARowIsReportedAndChangesNothing) {
  Store(kGemKey, 100);
  auto& skills = Start();
  // Captured after Start, so the two errors counted below come from the two calls that name "04".
  test::LogCapture log;
  skills.doUpgradeSkill("04");
  EXPECT_EQ(skills.GetUpgradeSkillByID("04"), 0);
  EXPECT_EQ(Stored(kGemKey), 100);
  EXPECT_EQ(Stored("UpgradeSkill_04"), -1);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("\"04\""));
}

TEST_F(SkillDataControllerTest, TheBattlesReloadRenewsTheRowsButKeepsTheEffectValues) {
  StoreLevel("01", 2);
  auto& skills = Start();
  // Changes the name and adds an effect value in the same row, so the test can tell which of the
  // two a reload picks up.
  engine_.WriteResource(kSkillFile,
                        BaseTableWith("<SkillName>Charge</SkillName>",
                                      "<SkillName>Big Charge</SkillName><Damage>50</Damage>"));
  // Makes the next load read the rewritten file instead of a cached one.
  engine_->Resources().ClearCache();
  skills.LoadSkillData();
  skills.LoadSkillsAvaiable();
  EXPECT_EQ(skills.skill_01_data.SkillName, "Big Charge");
  // Still 30 × 1.44 from the old table. The new 50 takes effect when SetSkillWithUpgrade runs: 50
  // × 1.44 = 72.
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, 43.2f);
  skills.SetSkillWithUpgrade();
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, 72);
}

// A last completed level and the ids that should then be available, in file order.
struct AvailableCase : test::Named {
  int lastLevel;
  std::vector<std::string> ids;
};

class SkillAvailableTest : public SkillDataControllerTest,
                           public testing::WithParamInterface<AvailableCase> {};

TEST_P(SkillAvailableTest, RowsUpToTheLevelAfterTheLastCompletedOne) {
  Store(LevelDataController::kLastLevelKey, GetParam().lastLevel);
  const auto& skills = Start();
  std::vector<std::string> ids;
  for (const auto& row : skills.listSkillsAvaiable) ids.push_back(row.SkillID);
  EXPECT_THAT(ids, ElementsAreArray(GetParam().ids));
}

// A row is available when its unlock level is at most the last level plus one. With 1 completed
// the bound is 2 and "01", at 3, is held back; with 2 completed it is let in.
INSTANTIATE_TEST_SUITE_P(LastLevels, SkillAvailableTest,
                         testing::Values(AvailableCase{"FreshProfile", 0, {}},
                                         AvailableCase{"BeforeTheFirstUnlock", 1, {}},
                                         AvailableCase{"FirstUnlocked", 2, {"01"}},
                                         AvailableCase{"AllUnlocked", 5, {"01", "02", "03"}}),
                         test::CaseName());

TEST_F(SkillDataControllerTest, UnlocksAtALevelAreItsRowsInFileOrderOrNothing) {
  const auto& skills = Start();
  // For levels that have rows: value() throws on an empty result, so levels without any are
  // checked with has_value() below. The local keeps the result alive while the loop walks it.
  const auto ids = [&](int level) {
    std::vector<std::string> found;
    const auto rows = skills.GetUnlockSkillAtLevel(level);
    for (const auto& row : rows.value()) found.push_back(row.SkillID);
    return found;
  };
  EXPECT_THAT(ids(3), ElementsAre("01"));
  EXPECT_THAT(ids(6), ElementsAre("02", "03"));
  // A level without unlocks gives no value at all, not an empty list.
  EXPECT_FALSE(skills.GetUnlockSkillAtLevel(4).has_value());
  EXPECT_FALSE(skills.GetUnlockSkillAtLevel(0).has_value());
}

TEST_F(SkillDataControllerTest, NothingToAnnounceRunsTheActionAtOnce) {
  // The next level is then 4, where no row unlocks.
  Store(LevelDataController::kLastLevelKey, 3);
  auto& skills = Start();
  test::LogCapture log;
  int runs = 0;
  skills.CheckSkillUnlock([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  // A null action is accepted and does nothing. The log check after it covers both calls.
  skills.CheckSkillUnlock(nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

// The in-play screen over the start-up objects, as in a battle; the last completed level is 5,
// so the next one unlocks "02" and "03".
class SkillUnlockDialogTest : public SkillDataControllerTest {
 protected:
  // The screen's scene is just written here. It joins the engine in StartWithScreen, so a test can
  // also run without it.
  void SetUp() override {
    Store(LevelDataController::kLastLevelKey, 5);
    engine_.WriteResource("Scenes/Hud.scene",
                          R"(<Scene><Instance template="UI/Gameplay HUD"/></Scene>)");
  }
  // The start-up objects come first, then the screen, which gets one frame before a test uses it.
  SkillDataController& StartWithScreen() {
    auto& skills = Start();
    engine_->AddScene("Hud");
    engine_.Frames(1);
    return skills;
  }
  int runs_ = 0;
};

TEST_F(SkillUnlockDialogTest, WithoutAnInPlayScreenTheActionRunsAndTheLogSaysSo) {
  auto& skills = Start();
  test::LogCapture log;
  skills.CheckSkillUnlock([&] { ++runs_; });
  EXPECT_EQ(runs_, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // The ids are joined into one text with a dash after each, the last included.
  EXPECT_TRUE(log.Contains("02-03-") && log.Contains("\"NewSkillUnlockDialog\""));
}

// The dialog manager cannot open a dialog without its root (or its template).
TEST_F(SkillUnlockDialogTest, WhenTheDialogCannotOpenTheActionRunsAndTheLogSaysSo) {
  auto& skills = StartWithScreen();
  // Takes away what dialogs are attached to while the screen itself stays, so this failure comes
  // later than the missing screen above.
  engine_->DestroyImmediate(UIController::Dialog::root);
  test::LogCapture log;
  skills.CheckSkillUnlock([&] { ++runs_; });
  EXPECT_EQ(runs_, 1);
  EXPECT_TRUE(log.Contains("cannot open dialog \"NewSkillUnlockDialog\""));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // A dialog that failed to open must not stay listed as showing, and the action must not wait for
  // it to close.
  EXPECT_TRUE(UIController::Dialog::listDialogShowing.empty());
}

TEST_F(SkillUnlockDialogTest, TheDialogGetsTheIdsAndRunsTheActionOnceItHasClosed) {
  // The template is swapped for one with a recording component, which keeps the argument the
  // dialog was opened with.
  engine_.WriteResource("Prefabs/UI/Dialogs/NewSkillUnlockDialog.prefab", R"(<Template>
      <Object name="NewSkillUnlockDialog"><Component type="Panel" depth="100"/>
        <Component type="RecordingDialog"/></Object></Template>)");
  auto& skills = StartWithScreen();
  skills.CheckSkillUnlock([&] { ++runs_; });
  // Stops the test here if nothing opened, because back() on an empty list is undefined.
  ASSERT_EQ(UIController::Dialog::listDialogShowing.size(), 1u);
  auto* dialog = UIController::Dialog::listDialogShowing.back()->GetComponent<RecordingDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_THAT(dialog->openedWith, ElementsAre("02-03-"));
  engine_.Frames(30);
  // An open dialog holds the action back however many frames pass. It runs after Close, and
  // exactly once.
  EXPECT_EQ(runs_, 0);
  dialog->Close();
  engine_.Frames(30);
  EXPECT_EQ(runs_, 1);
}

// A table that cannot be played is refused at start-up, naming the file, the line and the field.
struct BadSkillTable : test::Named {
  std::string text;
  int line;
  const char* expected;
};

// Each case makes its own engine instead of using the fixture, because adding the start-up objects
// is the very call that has to throw.
class SkillTableBadInputTest : public testing::TestWithParam<BadSkillTable> {};

TEST_P(SkillTableBadInputTest, IsRefusedNamingTheFileTheLineAndWhatWasExpected) {
  const auto& c = GetParam();
  test::TestEngine engine;
  engine.WriteResource(kSkillFile, c.text);
  EXPECT_TRUE(
      test::ThrowsDataError([&] { engine.AddStartupObjects(); }, {kSkillFile, c.line, c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SkillTableBadInputTest,
    testing::Values(
        BadSkillTable{"WrongRoot", "<?xml version=\"1.0\"?>\n<Skills/>", 2,
                      "root element <SkillDataCollection>"},
        // The third row commented out.
        BadSkillTable{"TwoRows",
                      test::Replaced(BaseTableWith("<Skill><SkillID>03", "<!--<Skill><SkillID>03"),
                                     "</Skills>", "--></Skills>"),
                      2, "expected 3 <Skill> elements in <Skills>, found 2"},
        BadSkillTable{"FourRows", BaseTableWith("</Skills>", "<Skill/></Skills>"), 2,
                      "expected 3 <Skill> elements in <Skills>, found 4"},
        BadSkillTable{"RowsOutOfOrder",
                      test::Replaced(BaseTableWith("<SkillID>03<", "<SkillID>02<"), "<SkillID>02<",
                                     "<SkillID>03<"),
                      4,
                      "expected the skill id \"02\" in row 2 (the rows are \"01\", \"02\", "
                      "\"03\" in that order), found \"03\""},
        BadSkillTable{"TwoRowsOfOneId",
                      BaseTableWith("<SkillID>03</SkillID>", "<SkillID>01</SkillID>"), 5,
                      "expected each <SkillID> once in <Skills>, found \"01\" again"},
        BadSkillTable{"RowWithoutAnId", BaseTableWith("<SkillID>01</SkillID>", ""), 3,
                      "expected a <SkillID> in <Skill>, found none"},
        BadSkillTable{"CooldownLeftOut", BaseTableWith("<TimeCountdown>20</TimeCountdown>", ""), 4,
                      "expected a number from 0 to 600 in <TimeCountdown>, found no "
                      "<TimeCountdown> in <Skill>"},
        BadSkillTable{"NegativeCooldown", BaseTableWith("<TimeCountdown>10<", "<TimeCountdown>-1<"),
                      3, "expected a number from 0 to 600 in <TimeCountdown>"},
        BadSkillTable{"CooldownThatIsNotANumber",
                      BaseTableWith("<TimeCountdown>10<", "<TimeCountdown>NaN<"), 3,
                      "in <TimeCountdown>, found \"NaN\""},
        BadSkillTable{"UnlockBeyondTheLevelMap",
                      BaseTableWith("<UnlockAtLevel>3<", "<UnlockAtLevel>41<"), 3,
                      "expected an integer from 0 to 40 in <UnlockAtLevel>"},
        BadSkillTable{"NegativeBlast",
                      BaseTableWith("</UnlockAtLevel></Skill>",
                                    "</UnlockAtLevel><Damage>-5</Damage></Skill>"),
                      3, "expected a number from 0 to 1000000 in <Damage>"},
        BadSkillTable{"EndlessFreeze",
                      BaseTableWith("<SkillID>02</SkillID>",
                                    "<SkillID>02</SkillID><FreezeTime>INF</FreezeTime>"),
                      4, "expected a number from 0 to 60 in <FreezeTime>, found \"INF\""},
        BadSkillTable{
            "FreezeCircleWithoutSize",
            BaseTableWith("<SkillID>02</SkillID>", "<SkillID>02</SkillID><Raridus>7.9</Raridus>"),
            4, "expected a number from 8 to 420 in <Raridus>"},
        BadSkillTable{
            "StrikeWiderThanTheScreen",
            BaseTableWith("<SkillID>03</SkillID>", "<SkillID>03</SkillID><Range>129</Range>"), 5,
            "expected a number from 0 to 128 in <Range>"},
        BadSkillTable{
            "RocketThatIsNotANumber",
            BaseTableWith("<SkillID>03</SkillID>", "<SkillID>03</SkillID><Damage>lots</Damage>"), 5,
            "<Damage>"}),
    test::CaseName());

// The counterpart of the refusals above: the ends of the ranges belong to them, so cooldown 600,
// unlock levels 0 and 40, freeze 60, radius 8 and width 128 must load.
TEST(SkillTableLimitsTest, ValuesAtTheLimitsLoad) {
  test::TestEngine engine;
  std::string table = kBaseTable;
  table = test::Replaced(table, "<TimeCountdown>10<", "<TimeCountdown>600<");
  table = test::Replaced(table, "<UnlockAtLevel>3<", "<UnlockAtLevel>0<");
  // Both "02" and "03" unlock at 6 in the base table.
  table = test::Replaced(table, "<UnlockAtLevel>6<", "<UnlockAtLevel>40<");
  table = test::Replaced(table, "<SkillID>01</SkillID>",
                         "<SkillID>01</SkillID><Damage>1000000</Damage>");
  table = test::Replaced(table, "<SkillID>02</SkillID>",
                         "<SkillID>02</SkillID><FreezeTime>60</FreezeTime><Raridus>8</Raridus>");
  table = test::Replaced(table, "<SkillID>03</SkillID>",
                         "<SkillID>03</SkillID><Range>128</Range><Damage>0</Damage>");
  engine.WriteResource(kSkillFile, table);
  engine.AddStartupObjects();
  const auto& skills = *Tables::SkillData;
  // No level is stored, so the effect values come through unscaled and can be compared with the
  // file's own numbers.
  EXPECT_FLOAT_EQ(skills.skill_01_data.Damage, 1000000);
  EXPECT_FLOAT_EQ(skills.skill_02_data.Raridus, 8);
  EXPECT_FLOAT_EQ(skills.skill_03_data.Range, 128);
  EXPECT_EQ(skills.listSkillsData[0].UnlockAtLevel, 0);
}

}  // namespace
}  // namespace lanehold
