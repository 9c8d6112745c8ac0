#include <gtest/gtest.h>

#include "support/TableText.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::EnemyTableWith;
using test::LevelTableWith;
using test::RunGame;
using test::ScratchDir;

std::vector<std::string> HeadlessArguments(const ScratchDir& data, const ScratchDir& overlay,
                                           std::vector<std::string> extra = {}) {
  std::vector<std::string> arguments{"--headless",           "--max-seconds",      "0.5",
                                     "--data-dir",           data.Path().string(), "--resources",
                                     overlay.Path().string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(HeadlessRunTest, RunsTheFirstSceneAndExitsCleanly) {
  const ScratchDir data;
  const ScratchDir overlay;
  const auto run = RunGame(HeadlessArguments(data, overlay, {"--seed", "7", "--level", "2"}));
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_TRUE(run.output.empty()) << run.output;
}

struct BadInput : test::Named {
  const char* file;  // written into the overlay, empty for none
  std::string content;
  std::vector<std::string> extra;
  const char* message;  // must appear in the output
};

class HeadlessBadInputTest : public testing::TestWithParam<BadInput> {};

TEST_P(HeadlessBadInputTest, GivesOneMessageAndExitStatusTwo) {
  const auto& c = GetParam();
  const ScratchDir data;
  const ScratchDir overlay;
  if (*c.file) overlay.Write(c.file, c.content);
  EXPECT_TRUE(
      test::EndedWithOneMessage(RunGame(HeadlessArguments(data, overlay, c.extra)), c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessBadInputTest,
    testing::Values(
        BadInput{"MalformedTable",
                 "Data/Levels/LevelData.xml",
                 "<LevelDataCollection>\n<Levels>\n<Level><InitialGold>x</InitialGold></Level>",
                 {},
                 "LevelData.xml:3: expected"},
        BadInput{"TableWithABadNumber",
                 "Data/Levels/LevelData.xml",
                 "<LevelDataCollection>\n<Levels><Level>\n<NumberOfLanes>three</NumberOfLanes>"
                 "</Level></Levels></LevelDataCollection>",
                 {},
                 "LevelData.xml:3: expected an integer in <NumberOfLanes>"},
        BadInput{"MissingScene", "", "", {"--scene", "Nowhere"}, "Scenes/Nowhere.scene"},
        BadInput{"MalformedScene",
                 "Scenes/Broken.scene",
                 "<Scene>\n  <Object name=\"A\">\n</Scene>",
                 {"--scene", "Broken"},
                 "Broken.scene:3: expected well-formed XML"},
        BadInput{
            "UnknownComponent",
            "Scenes/Odd.scene",
            "<Scene>\n<Object name=\"A\">\n<Component type=\"NoSuchThing\"/>\n</Object>\n</Scene>",
            {"--scene", "Odd"},
            "Odd.scene:3: expected a known component type"},
        BadInput{"MissingNestedTemplate",
                 "Scenes/Nest.scene",
                 "<Scene>\n<Instance template=\"Nowhere/Thing\"/>\n</Scene>",
                 {"--scene", "Nest"},
                 "Nest.scene:2: expected a template at \"Prefabs/Nowhere/Thing\""},
        BadInput{"LevelOutOfRange", "", "", {"--level", "99"}, "expected a level from 1 to"},
        BadInput{"UnknownOption", "", "", {"--fly"}, "--fly"},
        BadInput{"NegativeTime", "", "", {"--max-seconds", "-1"}, "--max-seconds"}),
    test::CaseName());

// Tables whose values the battle cannot show or carry.
constexpr const char* kLevels = "Data/Levels/LevelData.xml";
constexpr const char* kEnemies = "Data/Characters/EnemyData.xml";

INSTANTIATE_TEST_SUITE_P(
    TableLimits, HeadlessBadInputTest,
    testing::Values(
        BadInput{"GoldAtTheEndOfAnInt",
                 kLevels,
                 LevelTableWith("<InitialGold>150<", "<InitialGold>2147483647<"),
                 {"--level", "1"},
                 "LevelData.xml:7: expected an integer from 0 to 99999 in <InitialGold>"},
        BadInput{"TwentyThousandZombiesInOneSequence",
                 kLevels,
                 LevelTableWith("<Enemies>",
                                "<Enemies>" + test::Repeated(test::kOneEnemyAtSequence, 20000)),
                 {"--scene", "Play"},
                 "LevelData.xml:10: expected from 0 to 200 <Enemy> elements in <Enemies>"},
        BadInput{"HundredThousandBuildPositions",
                 kLevels,
                 LevelTableWith(">5</NumberOfPositions", ">100000</NumberOfPositions"),
                 {"--scene", "Play"},
                 "LevelData.xml:5: expected an integer from 1 to 10 in "
                 "<NumberOfPositionsCanBuildUnitInLane>"},
        BadInput{"NoLanes",
                 kLevels,
                 LevelTableWith("<NumberOfLanes>3<", "<NumberOfLanes>0<"),
                 {"--scene", "Play"},
                 "LevelData.xml:4: expected an integer from 1 to 5 in <NumberOfLanes>"},
        BadInput{"MinusOneLane",
                 kLevels,
                 LevelTableWith("<NumberOfLanes>3<", "<NumberOfLanes>-1<"),
                 {"--scene", "Play"},
                 "LevelData.xml:4: expected an integer from 1 to 5 in <NumberOfLanes>"},
        BadInput{"EmptyLevelTable",
                 kLevels,
                 "<LevelDataCollection>\n<Levels/>\n</LevelDataCollection>",
                 {"--level", "1"},
                 "LevelData.xml:2: expected from 1 to 40 <Level> elements in <Levels>, found 0"},
        BadInput{"InfiniteWait",
                 kLevels,
                 LevelTableWith("<Time>2<", "<Time>INF<"),
                 {"--scene", "Play"},
                 "LevelData.xml:9: expected a number from 0 to 3600 in <Time>"},
        BadInput{"EnemyWalkingBackwards",
                 kEnemies,
                 EnemyTableWith("<MoveSpeed>8<", "<MoveSpeed>-8<"),
                 {"--scene", "Play"},
                 "EnemyData.xml:7: expected a number from 0 to 500 in <MoveSpeed>"}),
    test::CaseName());

TEST(HeadlessRunTest, HelpListsTheOptionsAndExitsZero) {
  const auto run = RunGame({"--help"});
  EXPECT_EQ(run.exitStatus, 0);
  for (const char* option : {"--headless", "--scene", "--max-seconds", "--data-dir", "--resources",
                             "--seed", "--level"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace lanehold
