/*
 * Follows the quests from the XML table through the protected preferences to the rows the game
 * reads. A row's requirement and reward are worked out from the file's values and the stored step
 * when the table is loaded, while counters and steps change in the preferences, so a test calls
 * Reloaded before it looks at a changed row. Later tests feed quests from the level table and a
 * battle, restart the engine to see what persists, and alter the saved entries to see them
 * rejected.
 */
#include "battle/flow/Battle.h"
#include "data/QuestDataController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/flow/GameplayController.h"
#include "battle/zombies/EnemyController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/save/CheatingDetector.h"
#include "platform/save/Preferences.h"
#include "support/ScriptedRun.h"
#include "support/TableText.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::TestEngine;
using QuestData = QuestDataController::QuestData;

// "01" needs 15 at step 0 (10 × 1.5) and grows 10 % a step, paying 30 stars and 3 gems; "02"
// needs 3 (2 × 1.5, truncated) and doubles; "05" has no reward growth.
constexpr const char* kThreeQuests = R"(<?xml version="1.0"?>
<QuestDataCollection>
  <Quests>
    <Quest>
      <QuestID>01</QuestID><QuestName>Kill zombies</QuestName>
      <RequireValue><Value>10</Value><PercentIncreasePerStep>10</PercentIncreasePerStep></RequireValue>
      <Reward><Star>20</Star><Gem>2</Gem><PercentIncreasePerStep>50</PercentIncreasePerStep></Reward>
      <CurrentProgressValue>99</CurrentProgressValue><CurrentStep>7</CurrentStep>
    </Quest>
    <Quest>
      <QuestID>02</QuestID><QuestName>Clear new levels</QuestName>
      <RequireValue><Value>2</Value><PercentIncreasePerStep>100</PercentIncreasePerStep></RequireValue>
      <Reward><Star>100</Star><Gem>6</Gem><PercentIncreasePerStep>10</PercentIncreasePerStep></Reward>
    </Quest>
    <Quest>
      <QuestID>05</QuestID><QuestName>Call in air strikes</QuestName>
      <RequireValue><Value>3</Value><PercentIncreasePerStep>30</PercentIncreasePerStep></RequireValue>
      <Reward><Star>70</Star><Gem>5</Gem><PercentIncreasePerStep>0</PercentIncreasePerStep></Reward>
    </Quest>
  </Quests>
</QuestDataCollection>
)";

class QuestDataControllerTest : public testing::Test {
 protected:
  // Null means the table already in the resources: the shipped one at first, or the one an earlier
  // Start wrote, since written resources outlast engine_.Restart().
  QuestDataController& Start(const char* table = kThreeQuests) {
    if (table) engine_.WriteResource("Data/Quests/QuestData.xml", table);
    engine_.AddStartupObjects();
    QuestDataController* quests = QuestDataController::Registered();
    EXPECT_NE(quests, nullptr);
    return *quests;
  }

  // The row as the table shows it after reading itself again.
  const QuestData& Reloaded(QuestDataController& quests, const char* id) {
    // The row is looked up after the load, so the returned reference belongs to the fresh rows.
    // The id must have a row, as the result is dereferenced unchecked.
    quests.LoadQuestData();
    return *quests.GetQuestDataByID(id);
  }

  TestEngine engine_;
};

TEST_F(QuestDataControllerTest, RegistersInTheHubAndKeepsRowsInFileOrder) {
  const auto& quests = Start();
  EXPECT_EQ(Master::QuestData.Get(), &quests);
  const auto& rows = quests.questDataCollection.ListQuestData;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].QuestID, "02");
  EXPECT_EQ(rows[1].QuestName, "Clear new levels");
  EXPECT_EQ(quests.GetQuestDataByID("05"), &rows[2]);
  // Ids are compared as text, so the leading zero counts.
  EXPECT_EQ(quests.GetQuestDataByID("5"), nullptr);
  EXPECT_EQ(quests.GetQuestDataByID("03"), nullptr);
}

TEST_F(QuestDataControllerTest, AFreshInstallStartsAtStepZeroWithTheFileCountsIgnored) {
  auto& quests = Start();
  // The file gives this quest a counter of 99 and step 7. Were they used, the quest would start
  // complete; the stored values, absent here, read as 0 instead.
  const QuestData& kills = *quests.GetQuestDataByID("01");
  EXPECT_EQ(kills.CurrentProgressValue, 0);
  EXPECT_EQ(kills.CurrentStep, 0);
  EXPECT_EQ(kills.RequireValue.Value, 15);
  EXPECT_EQ(kills.Reward.Star, 30);
  EXPECT_EQ(kills.Reward.Gem, 3);
  EXPECT_FALSE(quests.isHaveQuestComplete());
}

// One quest at a stored step, with the whole numbers its row should then show. Each is the file's
// value × (1 + percent / 100) ^ step × 1.5, with the fraction dropped.
struct StepCase : test::Named {
  const char* quest;
  int step;
  int require;
  int star;
  int gem;
};

class QuestStepTest : public QuestDataControllerTest,
                      public testing::WithParamInterface<StepCase> {};

// Each claim grows the requirement and the reward by their percentages, from the file's values
// every time, so reading the table again never compounds a step.
TEST_P(QuestStepTest, RequirementAndRewardGrowWithTheStoredStep) {
  const auto& c = GetParam();
  auto& quests = Start();
  quests.SetStep(c.quest, c.step);
  // The second load catches growth applied to an already grown row: quest "01" at step 1 would go
  // from 16 to 16 × 1.1 × 1.5 = 26.
  for (int load = 0; load < 2; ++load) {
    const QuestData& quest = Reloaded(quests, c.quest);
    EXPECT_EQ(quest.CurrentStep, c.step);
    EXPECT_EQ(quest.RequireValue.Value, c.require);
    EXPECT_EQ(quest.Reward.Star, c.star);
    EXPECT_EQ(quest.Reward.Gem, c.gem);
  }
}

// Quest "02" at step 3 needs 2 × 8 × 1.5 = 24 and pays 100 × 1.331 × 1.5 = 199.65, expected as
// 199. Its gems come to 6 × 1.331 × 1.5 = 11.979 yet 12 is expected, so the fraction is not simply
// cut: rounding to one decimal first, then truncating, fits both. At step 40 the requirement would
// be about 3.3 × 10^12, far over the int limit, while the stars, 100 × 45.259 × 1.5, still fit.
INSTANTIATE_TEST_SUITE_P(
    Steps, QuestStepTest,
    testing::Values(StepCase{"StepZeroIsOneAndAHalfTimesTheFile", "01", 0, 15, 30, 3},
                    // 10 × 1.1 × 1.5 = 16.5; 20 × 1.5 × 1.5 = 45; 2 × 1.5 × 1.5 = 4.5
                    StepCase{"OneClaimTruncates", "01", 1, 16, 45, 4},
                    // 10 × 1.21 × 1.5 = 18.15
                    StepCase{"TwoClaimsCompound", "01", 2, 18, 67, 6},
                    StepCase{"DoublingRequirement", "02", 3, 24, 199, 12},
                    StepCase{"RewardWithoutGrowth", "05", 4, 12, 105, 7},
                    // The requirement has long passed what an int holds: it stays there.
                    StepCase{"GrownPastAnInt", "02", 40, std::numeric_limits<int>::max(), 6788,
                             407}),
    test::CaseName());

// A call to IncreaseProgressValue from a given counter. A value below 1 counts as one, and the
// flag says whether a counter that has already reached the requirement may still grow.
struct CountCase : test::Named {
  int before;
  int value;
  bool isAllowLargerThanRequireValue;
  int after;
};

class QuestCountTest : public QuestDataControllerTest,
                       public testing::WithParamInterface<CountCase> {};

// Quest "01" requires 15 at step 0.
TEST_P(QuestCountTest, AddsTheValueOrOneAndStopsAtTheRequirementOnlyWhenAsked) {
  const auto& c = GetParam();
  auto& quests = Start();
  // Sets the stored counter directly, so a case can begin at, below or beyond the requirement of
  // 15.
  quests.SetProgressValue("01", c.before);
  quests.IncreaseProgressValue("01", c.value, c.isAllowLargerThanRequireValue);
  EXPECT_EQ(quests.GetCurrentProgressValue("01"), c.after);
  // Reading the preference itself shows that the count was stored by the call, not just held in
  // memory.
  EXPECT_EQ(engine_->SecurePrefs().GetInt("CurrentProgressValueQuest_01"), c.after);
}

// Without the flag the check looks at the counter before adding and does not clip the sum: 15
// stays 15, but 14 + 5 gives 19. The last case would overflow a signed int, so the sum has to stop
// at the largest value.
INSTANTIATE_TEST_SUITE_P(
    Counts, QuestCountTest,
    testing::Values(CountCase{"ZeroCountsOne", 0, 0, true, 1},
                    CountCase{"OneCountsOne", 4, 1, true, 5},
                    CountCase{"NegativeCountsOne", 4, -7, true, 5},
                    CountCase{"FiveAddsFive", 4, 5, true, 9},
                    CountCase{"PastTheRequirementWhenAllowed", 15, 3, true, 18},
                    CountCase{"AtTheRequirementStays", 15, 3, false, 15},
                    CountCase{"BeyondTheRequirementStays", 20, 1, false, 20},
                    CountCase{"BelowTheRequirementMayOvershoot", 14, 5, false, 19},
                    CountCase{"StopsAtTheLargestInt", std::numeric_limits<int>::max() - 2, 5, true,
                              std::numeric_limits<int>::max()}),
    test::CaseName());

TEST_F(QuestDataControllerTest, AQuestWithoutARowStillCounts) {
  auto& quests = Start();
  // With no row there is no requirement to stop at, so the false flag does not block the count: 0
  // counts as one, then 4 makes 5.
  quests.IncreaseProgressValue("07", 0, false);
  quests.IncreaseProgressValue("07", 4, true);
  EXPECT_EQ(quests.GetCurrentProgressValue("07"), 5);
}

TEST_F(QuestDataControllerTest, ClaimingRaisesTheStepAndKeepsTheCounter) {
  auto& quests = Start();
  quests.SetProgressValue("01", 40);
  // The table has no other quest with progress, so this answer depends on "01" alone.
  EXPECT_TRUE(quests.isHaveQuestComplete());

  // 15, 16, 18, 20, 22, 24, 26, 29, 32, 35, 38, 42: ten claims stay within a counter of 40.
  for (int claim = 1; claim <= 10; ++claim) {
    quests.IncreaseStep("01");
    EXPECT_TRUE(quests.isHaveQuestComplete()) << "after claim " << claim;
  }
  // The eleventh claim lifts the requirement from 38 to 42, over the counter of 40. Claiming
  // spends nothing: the counter stays and the bar moves.
  quests.IncreaseStep("01");
  EXPECT_FALSE(quests.isHaveQuestComplete());
  // The row is read without Reloaded; the isHaveQuestComplete call just above has brought it up to
  // date.
  const QuestData& kills = *quests.GetQuestDataByID("01");
  EXPECT_EQ(kills.CurrentStep, 11);
  EXPECT_EQ(kills.RequireValue.Value, 42);
  EXPECT_EQ(kills.CurrentProgressValue, 40);
  EXPECT_EQ(engine_->SecurePrefs().GetInt("CurrentStepQuest_01"), 11);
}

TEST_F(QuestDataControllerTest, RowsReadEarlierKeepTheirValuesUntilTheTableIsReadAgain) {
  auto& quests = Start();
  // Taken as a copy, because a reference would follow the row when the table is read again.
  const QuestData before = *quests.GetQuestDataByID("01");
  quests.IncreaseProgressValue("01", 3, true);
  quests.IncreaseStep("01");
  EXPECT_EQ(quests.GetQuestDataByID("01")->CurrentProgressValue, before.CurrentProgressValue);
  // After the reload both changes show: the counter of 3, and 10 × 1.1 × 1.5 = 16.5 cut to 16.
  const QuestData& after = Reloaded(quests, "01");
  EXPECT_EQ(after.CurrentProgressValue, 3);
  EXPECT_EQ(after.RequireValue.Value, 16);
}

TEST_F(QuestDataControllerTest, CountersAndStepsSurviveARestart) {
  auto& quests = Start();
  quests.IncreaseProgressValue("02", 3, true);
  quests.IncreaseStep("02");
  quests.IncreaseProgressValue("05", 0, true);

  engine_.Restart();
  // Null keeps the same table, so the requirement of 6 below comes from 2 × 2 × 1.5 with the step
  // of 1 read back from the preferences.
  auto& restarted = Start(nullptr);
  const QuestData& levels = *restarted.GetQuestDataByID("02");
  EXPECT_EQ(levels.CurrentProgressValue, 3);
  EXPECT_EQ(levels.CurrentStep, 1);
  EXPECT_EQ(levels.RequireValue.Value, 6);
  EXPECT_EQ(restarted.GetCurrentProgressValue("05"), 1);
}

TEST_F(QuestDataControllerTest, AHandEditedCounterReadsAsNothingAndIsReported) {
  auto& quests = Start();
  quests.SetProgressValue("01", 12);
  quests.SetStep("01", 2);
  // The detector's count is shared beyond this engine, so it is cleared here to count just the
  // edits below, and again at the end so that later tests start from zero.
  CheatingDetector::Reset();
  // Hand edits: a plain number, and the step's scrambled value copied onto another quest.
  engine_->Prefs().SetString("CurrentProgressValueQuest_01", "9999");
  engine_->Prefs().SetString("CurrentStepQuest_05",
                             engine_->Prefs().GetString("CurrentStepQuest_01"));
  // The edits must be on disk before the restart, which reads the preferences anew.
  ASSERT_TRUE(engine_->Prefs().Save());

  engine_.Restart();
  test::LogCapture quiet;
  auto& restarted = Start(nullptr);
  EXPECT_EQ(restarted.GetQuestDataByID("01")->CurrentProgressValue, 0);
  // The step of "01" was left alone and still reads 2. Its copy under the key of "05" is rejected,
  // so a scrambled value holds good just for the key it was written under.
  EXPECT_EQ(restarted.GetQuestDataByID("01")->CurrentStep, 2);
  EXPECT_EQ(restarted.GetQuestDataByID("05")->CurrentStep, 0);
  EXPECT_GE(CheatingDetector::Detections(), 2);
  CheatingDetector::Reset();
}

TEST_F(QuestDataControllerTest, TheStarsOnLevelsAreQuest06FromTheFirstFrame) {
  Start();
  engine_.Frames(1);
  EXPECT_TRUE(engine_->SecurePrefs().HasKey("CurrentProgressValueQuest_06"));
  auto& levels = *Tables::LevelData;
  levels.SetStarAtLevel(1, 3);
  levels.SetStarAtLevel(2, 2);
  levels.SetStarAtLevel(3, 3);  // not completed: does not count
  levels.SetLastLevel(2);

  engine_.Restart();
  auto& restarted = Start(nullptr);
  // Setting stars does not touch the quest counter, so the old 0 is still stored. The first frame
  // after the restart works it out again: 3 + 2 = 5, without level 3, which lies beyond the last
  // completed level.
  EXPECT_EQ(restarted.GetCurrentProgressValue("06"), 0);
  engine_.Frames(1);
  EXPECT_EQ(restarted.GetCurrentProgressValue("06"), 5);
}

TEST_F(QuestDataControllerTest, ANewHighestLevelIsQuest02) {
  auto& quests = Start();
  auto& levels = *Tables::LevelData;
  // The quest is fed by the level table: the test never calls the quest controller to count.
  levels.SetLastLevel(3);
  EXPECT_EQ(quests.GetCurrentProgressValue("02"), 3);
  levels.SetLastLevel(2);  // not a new highest level
  EXPECT_EQ(quests.GetCurrentProgressValue("02"), 3);
  levels.SetLastLevel(4);
  EXPECT_EQ(quests.GetCurrentProgressValue("02"), 4);
  EXPECT_TRUE(quests.isHaveQuestComplete());  // 4 of the 3 needed
}

TEST_F(QuestDataControllerTest, ASecondTableStaysOutOfTheSlot) {
  auto& quests = Start();
  const Ref<GameObject> holder = engine_->CreateObject("Second quest table");
  auto& second = holder->AddComponent<QuestDataController>();
  engine_.Frames(1);
  // Unlike the second product table, this one keeps its object and loads its own three rows; it
  // just does not take over the registered slot.
  EXPECT_TRUE(holder);
  EXPECT_EQ(QuestDataController::Registered(), &quests);
  EXPECT_EQ(second.questDataCollection.ListQuestData.size(), 3u);
}

TEST_F(QuestDataControllerTest, EveryChangeIsLoggedWithTheQuestsCounterAndStep) {
  test::ScratchDir logs;
  // Opened before Start, so that the entry made in the first frame is caught too.
  ASSERT_TRUE(engine_->Events().Open(logs.Path() / "events.jsonl"));
  auto& quests = Start();
  engine_.Frames(1);  // quest "06" is set to the stars on levels, 0
  quests.IncreaseProgressValue("01", 0, true);
  quests.IncreaseProgressValue("01", 4, true);
  quests.IncreaseStep("01");
  quests.SetStep("02", 3);

  const auto events =
      test::EventsNamed(test::ReadEventLog(logs.Path() / "events.jsonl"), "quest_progress");
  struct Logged {
    std::string quest;
    double value;
    double step;
  };
  // In the order of the calls above. Each entry carries both numbers as they stand after the
  // change, so a claim repeats the counter (5) and a step set on an uncounted quest shows 0.
  const std::vector<Logged> expected = {
      {"06", 0, 0}, {"01", 1, 0}, {"01", 5, 0}, {"01", 5, 1}, {"02", 0, 3}};
  // Has to stop the test on a mismatch, since the loop indexes events by the expected size.
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(events[i].Field("quest"), expected[i].quest) << events[i].line;
    EXPECT_EQ(events[i].Number("value"), expected[i].value) << events[i].line;
    EXPECT_EQ(events[i].Number("step"), expected[i].step) << events[i].line;
  }
}

TEST_F(QuestDataControllerTest, SaveWritesATableThatReadsBackTheSame) {
  auto& quests = Start();
  test::LogCapture log;
  quests.Save(quests.questDataCollection);
  const auto file = engine_.DataDirectory() / "Resources/Data/Quests/QuestData.xml";
  EXPECT_TRUE(log.Contains("Saved XML to " + file.string()));

  engine_.Restart();
  // The saved text is put into the resources by hand, so the next start reads exactly what Save
  // wrote.
  engine_.WriteResource("Data/Quests/QuestData.xml", test::ReadFile(file));
  const auto& reread = Start(nullptr);
  // The saved requirement of "01" is 15, and a load multiplies it again: 15 × 1.5 = 22.5, cut to
  // 22.
  ASSERT_EQ(reread.questDataCollection.ListQuestData.size(), 3u);
  // What was saved is the scaled step-0 row, which reads as its own base.
  EXPECT_EQ(reread.GetQuestDataByID("01")->RequireValue.Value, 22);
  EXPECT_EQ(reread.GetQuestDataByID("05")->QuestName, "Call in air strikes");
}

// The shipped quests: the ten ids every deed of the game feeds, each claim raising the next
// requirement (so no run of deeds pays twice) for as many claims as a long campaign gives.
TEST_F(QuestDataControllerTest, ShippedQuestsAreTheTenFedByTheGameAndEveryClaimRaisesTheBar) {
  auto& quests = Start(nullptr);
  const auto& rows = quests.questDataCollection.ListQuestData;
  ASSERT_EQ(rows.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Pads to two digits: i = 0 gives "01" and i = 9 gives "10".
    const std::string id = (i < 9 ? "0" : "") + std::to_string(i + 1);
    const QuestData& quest = rows[static_cast<std::size_t>(i)];
    EXPECT_EQ(quest.QuestID, id);
    EXPECT_FALSE(quest.QuestName.empty()) << id;
    EXPECT_GT(quest.Reward.Star + quest.Reward.Gem, 0) << id;
    int previous = 0;
    for (int step = 0; step < 40; ++step) {
      quests.SetStep(id, step);
      const int require = Reloaded(quests, id.c_str()).RequireValue.Value;
      // Strictly greater, because truncation can hide slow growth: a base of 2 at 10 % would need
      // 3 at step 0 and 3.3, again 3, at step 1. A requirement stuck at the largest int would fail
      // as well.
      EXPECT_GT(require, previous) << id << " at step " << step;
      previous = require;
    }
  }
}

// The zombies were counting before the table existed: now each death lands on quest "01".
TEST_F(QuestDataControllerTest, AKilledZombieCountsForTheKillQuest) {
  // The level table and the scene are written before Start and AddScene read them. With the time
  // set to 0, one zombie is out within the three frames below.
  std::string level = test::LevelTableWith("<Time>2</Time>", "<Time>0</Time>");
  engine_.WriteResource("Data/Levels/LevelData.xml", level);
  engine_.WriteResource("Scenes/Battlefield.scene",
                        R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
  auto& quests = Start(nullptr);
  engine_->AddScene("Battlefield");
  engine_.Frames(3);
  ASSERT_EQ(Battle::Gameplay->enemiesRoot->ChildCount(), 1);
  auto& zombie = *Battle::Gameplay->enemiesRoot->Child(0)->GetComponent<EnemyController>();
  zombie.GetHit(10000, false);
  engine_.Frames(60);  // its checks run every 0.2 s
  // Exactly 1: the checks go on running during the 60 frames, and the death must not be counted
  // again.
  EXPECT_EQ(quests.GetCurrentProgressValue("01"), 1);
}

TEST_F(QuestDataControllerTest, AStepTakenOutOfTheSavesMakesNoFreshQuestToClaimAgain) {
  auto& quests = Start();
  quests.SetProgressValue("01", 40);
  quests.IncreaseStep("01");
  quests.IncreaseStep("01");
  // A second store on the same file removes the step behind the engine's back. Taken at face
  // value, step 0 needs 15, so the counter of 40 would let the early claims be paid again.
  Preferences store(engine_.DataDirectory() / "preferences.xml");
  store.Load();
  store.DeleteKey(QuestDataController::StepKey("01"));
  ASSERT_TRUE(store.Save());

  engine_.Restart();
  test::LogCapture log;
  auto& again = Start(nullptr);
  EXPECT_TRUE(engine_->QuitRequested()) << "the counter no longer matches its step";
  // The counter is dropped along with the missing step, which leaves nothing to claim.
  EXPECT_EQ(again.GetCurrentProgressValue("01"), 0);
  EXPECT_FALSE(again.isHaveQuestComplete());
  EXPECT_TRUE(log.Contains("protected preference \"CurrentProgressValueQuest_01\""));
}

TEST_F(QuestDataControllerTest, AStepBeyondAnyClaimIsABadEntryAndTheTableLoadsAtOnce) {
  // Written through the protected store, so the entry passes as genuine and is turned down for its
  // size alone. Raising the requirement one step at a time would take over two billion rounds.
  engine_->SecurePrefs().SetInt(QuestDataController::StepKey("01"),
                                std::numeric_limits<int>::max());
  // Set up before Start because the bad entry is reported while the table loads.
  test::LogCapture log;
  auto& quests = Start();
  EXPECT_EQ(quests.GetCurrentStep("01"), 0);
  EXPECT_EQ(quests.GetQuestDataByID("01")->RequireValue.Value, 15);
  EXPECT_TRUE(log.Contains("bad entry \"CurrentStepQuest_01\""));
}

}  // namespace
}  // namespace lanehold
