/*
 * Tests the enemy table from file to battle: reading rows, finding them by ID, making the
 * strengthened copy for the current level, unlocking kinds, comparing stats, and saving. Most
 * tests run on a small table written for them; the last ones read the shipped table and guard its
 * content, so an edit to the game data can fail them. The table is read when the startup objects
 * are added, so a replacement must be written before that. After a restart the old controller is
 * gone and has to be fetched again.
 */
#include "data/EnemyDataController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::TestEngine;
using StatsType = EnemyDataController::StatsType;

// The walker is first but not the strongest in every stat; "07" has no coin drop; "09" is the
// weakest in every stat.
constexpr const char* kFourRows = R"(<?xml version="1.0"?>
<EnemyDataCollection>
  <Enemies>
    <Enemy>
      <EnemyID>01</EnemyID><EnemyName>Walker</EnemyName><Health>100</Health><Damage>10</Damage>
      <MoveSpeed>8</MoveSpeed><AttackSpeed>30</AttackSpeed><Range>40</Range>
      <Ability>Walks and hits</Ability><CoinDrop>1,2</CoinDrop>
    </Enemy>
    <Enemy>
      <EnemyID>05</EnemyID><EnemyName>Thrower</EnemyName><Health>70</Health><Damage>24</Damage>
      <MoveSpeed>12</MoveSpeed><AttackSpeed>45</AttackSpeed><Range>200</Range>
      <Ability>Throws</Ability><CoinDrop>2,3</CoinDrop>
    </Enemy>
    <Enemy>
      <EnemyID>07</EnemyID><EnemyName>Corpse</EnemyName><Health>40</Health><Damage>30</Damage>
      <MoveSpeed>20</MoveSpeed><AttackSpeed>10</AttackSpeed><Range>30</Range>
    </Enemy>
    <Enemy>
      <EnemyID>09</EnemyID><EnemyName>Crawler</EnemyName><Health>1</Health><Damage>1</Damage>
      <MoveSpeed>1</MoveSpeed><AttackSpeed>1</AttackSpeed><Range>1</Range>
    </Enemy>
  </Enemies>
</EnemyDataCollection>
)";

class EnemyDataControllerTest : public testing::Test {
 protected:
  // Writes the given table, then brings up the startup objects that read it. Passing null writes
  // nothing, so whichever table is already there is used: the shipped one, or one an earlier step
  // of the test wrote. The reference it returns is good only until the engine restarts.
  EnemyDataController& Start(const char* table = kFourRows) {
    if (table) engine_.WriteResource("Data/Characters/EnemyData.xml", table);
    engine_.AddStartupObjects();
    return *Tables::EnemyData;
  }

  TestEngine engine_;
};

TEST_F(EnemyDataControllerTest, RegistersAndKeepsRowsInFileOrderWithDefaultsForMissingElements) {
  const auto& enemies = Start();
  EXPECT_EQ(Tables::EnemyData.Get(), &enemies);
  // The two addresses must match: the list is another name for the one inside the collection, not
  // a copy, so a change through either shows in both.
  EXPECT_EQ(&enemies.listEnemyData, &enemies.enemyDataCollection.ListEnemiesData);
  ASSERT_EQ(enemies.listEnemyData.size(), 4u);
  EXPECT_EQ(enemies.listEnemyData[2].EnemyID, "07");

  const auto& thrower = *enemies.GetEnemyDataByID("05");
  EXPECT_EQ(thrower.EnemyName, "Thrower");
  EXPECT_FLOAT_EQ(thrower.Range, 200);
  EXPECT_EQ(thrower.CoinDrop, "2,3");

  const auto& corpse = *enemies.GetEnemyDataByID("07");
  // The row has neither of these elements, and both read as empty text without the load failing.
  EXPECT_EQ(corpse.CoinDrop, "");
  EXPECT_EQ(corpse.Ability, "");
}

// IDs are compared as text, not as numbers, so "5" does not find "05", and a trailing space is not
// trimmed.
TEST_F(EnemyDataControllerTest, LookupMatchesTheIdExactly) {
  const auto& enemies = Start();
  EXPECT_EQ(enemies.GetEnemyDataByID("05"), &enemies.listEnemyData[1]);
  EXPECT_EQ(enemies.GetEnemyDataByID("5"), nullptr);
  EXPECT_EQ(enemies.GetEnemyDataByID("05 "), nullptr);
  EXPECT_EQ(enemies.GetEnemyDataByID(""), nullptr);
}

// A level and the four scaled stats expected for the walker at that level.
struct LevelCase : test::Named {
  int level;
  float health, damage, moveSpeed, attackSpeed;
};

class EnemyScalingTest : public EnemyDataControllerTest,
                         public testing::WithParamInterface<LevelCase> {};

// Level 3 means two steps of growth. Health: 100 × 1.05 × 1.05 = 110.25, times 1.5 is 165.375,
// rounded to 165.4. Level 1 has no step but still gets the factor of 1.5, hence 150. Small
// percents can vanish in the rounding: MoveSpeed reaches only 12.017 at level 3 and stays 12.0.
TEST_P(EnemyScalingTest, BattleCopyGrowsPerLevelKeepsReachAndCoinsAndDropsTheAbility) {
  const auto& c = GetParam();
  const auto& enemies = Start();
  // Set after Start, because the level table is itself one of the startup objects and does not
  // exist earlier.
  Tables::LevelData->currentLevel = c.level;

  const auto scaled = enemies.GetEnemyDataWithUpgradeByID("01");
  EXPECT_FLOAT_EQ(scaled.Health, c.health);
  EXPECT_FLOAT_EQ(scaled.Damage, c.damage);
  EXPECT_FLOAT_EQ(scaled.MoveSpeed, c.moveSpeed);
  EXPECT_FLOAT_EQ(scaled.AttackSpeed, c.attackSpeed);
  EXPECT_EQ(scaled.EnemyID, "01");
  EXPECT_EQ(scaled.EnemyName, "Walker");
  EXPECT_FLOAT_EQ(scaled.Range, 40);
  EXPECT_EQ(scaled.CoinDrop, "1,2");
  EXPECT_EQ(scaled.Ability, "");

  // Scaling works on a copy. If it wrote to the row, each call would grow the enemy further and
  // its description would be lost.
  const auto& row = *enemies.GetEnemyDataByID("01");
  EXPECT_FLOAT_EQ(row.Health, 100);
  EXPECT_EQ(row.Ability, "Walks and hits");
}

// Table row: Health 100 (+5 %), Damage 10 (+1.5 %), MoveSpeed 8 (+0.07 %), AttackSpeed 30 (+0.1 %)
// per level after the first, then 1.5 times, to a tenth.
INSTANTIATE_TEST_SUITE_P(Levels, EnemyScalingTest,
                         testing::Values(LevelCase{"Level1", 1, 150.0f, 15.0f, 12.0f, 45.0f},
                                         LevelCase{"Level3", 3, 165.4f, 15.5f, 12.0f, 45.1f},
                                         LevelCase{"Level10", 10, 232.7f, 17.2f, 12.1f, 45.4f}),
                         test::CaseName());

// An unknown ID gives a default row, not a failure, so a caller sees an empty EnemyID and zero
// health. One error line names the ID that was asked for.
TEST_F(EnemyDataControllerTest, KindWithoutARowGivesAnEmptyBattleCopyAndSaysWhich) {
  const auto& enemies = Start();
  test::LogCapture log;
  const auto none = enemies.GetEnemyDataWithUpgradeByID("42");
  EXPECT_EQ(none.EnemyID, "");
  EXPECT_FLOAT_EQ(none.Health, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("\"42\""));
}

// CheckAndUnlockEnemy answers whether this call did the unlocking: true the first time, false
// after that. The unlock is kept as 1 under a key for the kind, here EnemyUnlock_05, so other
// kinds are untouched.
TEST_F(EnemyDataControllerTest, FirstMeetingUnlocksOnceAlsoAcrossARestart) {
  auto& enemies = Start();
  EXPECT_FALSE(enemies.IsEnemyUnlock("05"));
  EXPECT_TRUE(enemies.CheckAndUnlockEnemy("05"));
  EXPECT_FALSE(enemies.CheckAndUnlockEnemy("05"));
  EXPECT_TRUE(enemies.IsEnemyUnlock("05"));
  EXPECT_FALSE(enemies.IsEnemyUnlock("01"));
  EXPECT_EQ(engine_->SecurePrefs().GetInt("EnemyUnlock_05"), 1);

  // The stored unlock outlives the restart while the controller does not, so the old reference
  // must not be used past this point.
  engine_.Restart();
  auto& restarted = Start(nullptr);
  EXPECT_TRUE(restarted.IsEnemyUnlock("05"));
  EXPECT_FALSE(restarted.CheckAndUnlockEnemy("05"));
  EXPECT_TRUE(restarted.CheckAndUnlockEnemy("01"));
}

// The maximum of a stat can come from any row: health from "01", damage and move speed from "07",
// attack speed from "05". Range is left out on purpose of the check: it gives 0 although "05"
// reaches 200.
TEST_F(EnemyDataControllerTest, BiggestValuesAreTakenOverAllRowsExceptForReach) {
  const auto& enemies = Start();
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::Health), 100);
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::Damage), 30);
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::MoveSpeed), 20);
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::AttackSpeed), 45);
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::Range), 0);

  // The percent is the value's share of the largest one: 15 of 30 is 50, and 9 of 45 is 20. Range
  // has 0 as its largest value, and the result is then 0 and not a division by zero.
  EXPECT_FLOAT_EQ(enemies.CalcPercentStatsValue(StatsType::Damage, 15), 50);
  EXPECT_FLOAT_EQ(enemies.CalcPercentStatsValue(StatsType::Health, 100), 100);
  EXPECT_FLOAT_EQ(enemies.CalcPercentStatsValue(StatsType::AttackSpeed, 9), 20);
  EXPECT_FLOAT_EQ(enemies.CalcPercentStatsValue(StatsType::Range, 40), 0);
}

// The startup objects are not added here, since their own enemy table would take the slot before
// either of these two.
TEST_F(EnemyDataControllerTest, SecondInstanceRemovesItsOwnObject) {
  engine_.WriteResource("Scenes/TwoTables.scene", R"(<Scene>
      <Object name="FirstTable"><Component type="EnemyDataController"/></Object>
      <Object name="SecondTable"><Component type="EnemyDataController"/></Object>
    </Scene>)");
  engine_->AddScene("TwoTables");
  ASSERT_TRUE(Tables::EnemyData);
  EXPECT_EQ(Tables::EnemyData->Object().Name(), "FirstTable");
  EXPECT_FALSE(engine_->Find("SecondTable"));
}

// The saved text is read back through the normal loader. That proves more than comparing text
// would: the names of the elements, the numbers and the empty fields all have to survive the round
// trip.
TEST_F(EnemyDataControllerTest, SaveWritesATableThatReadsBackTheSame) {
  auto& enemies = Start();
  test::LogCapture log;
  enemies.Save(enemies.enemyDataCollection);
  // Saving goes to the Resources folder inside the data directory, and the log line must name that
  // exact file.
  const auto file = engine_.DataDirectory() / "Resources/Data/Characters/EnemyData.xml";
  EXPECT_TRUE(log.Contains("Saved XML to " + file.string()));
  const std::string written = test::ReadFile(file);
  EXPECT_NE(written.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
            std::string::npos);

  // The text was read before the restart; it is now put in place as the table that the new engine
  // loads.
  engine_.Restart();
  engine_.WriteResource("Data/Characters/EnemyData.xml", written);
  const auto& reread = Start(nullptr);
  ASSERT_EQ(reread.listEnemyData.size(), 4u);
  const auto& thrower = reread.listEnemyData[1];
  EXPECT_EQ(thrower.Ability, "Throws");
  EXPECT_FLOAT_EQ(thrower.AttackSpeed, 45);
  EXPECT_EQ(thrower.CoinDrop, "2,3");
  EXPECT_EQ(reread.listEnemyData[2].CoinDrop, "");
}

// Accepts text such as "1,2" or "7". An empty entry as in "1,,2" is refused, and so is a sign, a
// space or a decimal point.
bool IsCommaListOfWholeNumbers(const std::string& text) {
  std::istringstream in(text);
  std::string entry;
  int count = 0;
  // Reading stops at the end of the text without giving an empty last entry, so "1," yields only
  // "1". That is why the last character is checked separately below.
  while (std::getline(in, entry, ',')) {
    if (entry.empty() ||
        !std::ranges::all_of(entry, [](unsigned char ch) { return std::isdigit(ch); })) {
      return false;
    }
    ++count;
  }
  // The count is tested first: for empty text the loop never runs, and back() must not be called
  // on an empty string.
  return count > 0 && text.back() != ',';
}

TEST_F(EnemyDataControllerTest, ShippedTableHasTheNineKindsEachReadyForBattle) {
  const auto& enemies = Start(nullptr);
  ASSERT_EQ(enemies.listEnemyData.size(), 9u);
  // Ties the order in the file to the IDs: kind 1 is row 0 with ID "01", up to kind 9 in row 8
  // with "09".
  for (int kind = 1; kind <= 9; ++kind) {
    const auto& row = enemies.listEnemyData[static_cast<std::size_t>(kind) - 1];
    EXPECT_EQ(row.EnemyID, "0" + std::to_string(kind));
    EXPECT_FALSE(row.EnemyName.empty()) << row.EnemyID;
    EXPECT_FALSE(row.Ability.empty()) << row.EnemyID;
    EXPECT_GT(row.Health, 0) << row.EnemyID;
    EXPECT_GT(row.MoveSpeed, 0) << row.EnemyID;
    EXPECT_TRUE(IsCommaListOfWholeNumbers(row.CoinDrop)) << row.EnemyID << ": " << row.CoinDrop;
    // The battle copy must leave a positive pause between strikes.
    const auto scaled = enemies.UpgradeEnemy(row.EnemyID, 0);
    // A scaled AttackSpeed of 45 gives 4.5 and passes; 70 or more would fail.
    EXPECT_LT(scaled.AttackSpeed * 0.1f, 7.0f) << row.EnemyID;
  }
}

TEST_F(EnemyDataControllerTest, ShippedKindsPlayTheirRoles) {
  const auto& enemies = Start(nullptr);
  // The return type is written out so the lambda hands back a reference to the row and not a copy.
  // The ID must exist, because the pointer is not checked.
  const auto& row = [&](const char* id) -> const EnemyDataController::EnemyData& {
    return *enemies.GetEnemyDataByID(id);
  };
  EXPECT_GT(row("02").Health, row("01").Health);
  // Comparing with the largest value lets another kind tie with "04" in speed or with "08" in
  // health. The loop below is strict and allows no tie.
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::MoveSpeed), row("04").MoveSpeed);
  EXPECT_FLOAT_EQ(enemies.GetBiggestValueStats(StatsType::Health), row("08").Health);
  // Kind "05" must outreach all others and "08" must be the slowest. Each is left out of its own
  // comparison, as a strict test of a row against itself would fail.
  for (const auto& other : enemies.listEnemyData) {
    if (other.EnemyID != "05") {
      EXPECT_GT(row("05").Range, other.Range) << other.EnemyID;
    }
    if (other.EnemyID != "08") {
      EXPECT_GT(other.MoveSpeed, row("08").MoveSpeed) << other.EnemyID;
    }
  }
  EXPECT_FLOAT_EQ(row("09").Damage, 0);
}

}  // namespace
}  // namespace lanehold
