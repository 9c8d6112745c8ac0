// The tables refuse what the game cannot read, show or carry, naming the file, the line, the
// element and what it takes; values at the very limits still load.
#include <gtest/gtest.h>

#include <string>

#include "core/Master.h"
#include "data/EnemyDataController.h"
#include "data/LevelDataController.h"
#include "data/ProductDataController.h"
#include "data/QuestDataController.h"
#include "data/Tables.h"
#include "support/TableText.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Each path serves twice in a row of the tables below: it is the place where the test writes the
// bad text, and the file that the error has to name. One constant keeps the two from drifting
// apart.
constexpr const char* kLevelFile = "Data/Levels/LevelData.xml";
constexpr const char* kEnemyFile = "Data/Characters/EnemyData.xml";
constexpr const char* kQuestFile = "Data/Quests/QuestData.xml";
constexpr const char* kProductFile = "Data/Products/ProductsData.xml";

using test::kLevelTable;
using test::Repeated;
using test::Replaced;

// These four shorthands keep a row down to its one edit. The text to find usually runs up to the
// next "<", as in "<Time>2<", so it matches the whole value and not the start of a longer one such
// as 20. Most edits add no line break, which keeps the expected line numbers those of the unedited
// table.
std::string Level(const std::string& from, const std::string& to) {
  return test::LevelTableWith(from, to);
}

std::string Enemy(const std::string& from, const std::string& to) {
  return test::EnemyTableWith(from, to);
}

std::string Quest(const std::string& from, const std::string& to) {
  return test::QuestTableWith(from, to);
}

std::string Product(const std::string& from, const std::string& to) {
  return test::ProductTableWith(from, to);
}

// The order of these constants matters: objects at namespace scope in one source file are built
// from top to bottom, and kOneSequence, then kOneLevel and kFiveLaneLevel, copy text out of the
// ones above. Moved below its users, this string would be read before it was constructed.
const std::string kOneEnemy = test::kOneEnemyAtSequence;
const std::string kOneSequence =
    "<Sequence><Time>1</Time><Enemies>" + kOneEnemy + "</Enemies></Sequence>";

// A level of `lanes` lanes with one enemy in the first.
std::string LevelOfLanes(int lanes) {
  // The whole level is written without a line break of its own, so copies can be put into a table
  // without pushing later elements down. InitialGold is 0, which also tells these filler levels
  // from the table's own level, whose gold is 150 before any edit.
  return "<Level><NumberOfLanes>" + std::to_string(lanes) +
         "</NumberOfLanes><NumberOfPositionsCanBuildUnitInLane>1"
         "</NumberOfPositionsCanBuildUnitInLane><NumberOfUnitsAllowedDead>1"
         "</NumberOfUnitsAllowedDead><InitialGold>0</InitialGold><Waves><Wave><Sequences>" +
         kOneSequence + "</Sequences></Wave></Waves></Level>";
}

const std::string kOneLevel = LevelOfLanes(1);
// Five is the highest lane count the table accepts, so an enemy in lane 5 is valid here while the
// same lane is refused in the table's three-lane level.
const std::string kFiveLaneLevel = LevelOfLanes(5);

// The table's first element that starts with `open`, written again after it.
std::string WithFirstTwice(const std::string& table, const std::string& open,
                           const std::string& close) {
  const std::string element = test::FirstElement(table, open, close);
  return Replaced(table, element, element + element);
}

// Shared by the four rows that take away the waves, the wave, the sequence or the enemy. Whichever
// level of nesting is empty, the complaint is about the <Level> as a whole, so those rows all
// expect its line, 3, and not the line of the emptied element.
constexpr const char* kNothingToSpawn =
    "expected at least one <Enemy> in the <Waves> of <Level>, found none";

// One refused table. It is an aggregate, so the first string in a row's braces initialises the
// Named base and the others follow in the order of the fields; a field added in the middle would
// shift the values of the existing rows.
struct BadTable : test::Named {
  const char* file;
  // Held as a std::string because most rows build it at run time from a good table. The other
  // texts are pointers to literals or constants that live as long as the program, so copying a row
  // is harmless to them.
  std::string text;
  // Counted from 1. A wrong value is expected at its own line; an element that was left out has
  // none, so the line of the element that should contain it is expected instead.
  int line;
  // Rows give anything from a full sentence to a fragment such as "from 1 to 5". Where one row of
  // a limit spells out the whole message, its neighbours can check just the part that differs.
  const char* expected;
};

// The fixture holds no state. It exists to tie the one test body below to the four sets of rows,
// one for each table.
class TableBadInputTest : public testing::TestWithParam<BadTable> {};

TEST_P(TableBadInputTest, IsRefusedNamingTheFileTheLineAndWhatWasExpected) {
  const auto& c = GetParam();
  // A new engine for each row, so that a file written for one bad table is not carried over by
  // this object into the next case.
  test::TestEngine engine;
  // Has to come before AddStartupObjects, because the tables are read during startup and that is
  // where the refusal is thrown.
  engine.WriteResource(c.file, c.text);
  // Only startup is inside the lambda. A failure while writing the file would therefore surface as
  // an error of the test itself and not pass for the expected refusal.
  EXPECT_TRUE(
      test::ThrowsDataError([&] { engine.AddStartupObjects(); }, {c.file, c.line, c.expected}));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TableBadInputTest,
    testing::Values(
        BadTable{"Unclosed", kLevelFile, "<LevelDataCollection>\n<Levels>\n<Level>\n</Levels>", 4,
                 "well-formed XML"},
        BadTable{"WrongRoot", kLevelFile, "<?xml version=\"1.0\"?>\n<Levels/>", 2,
                 "root element <LevelDataCollection>"},
        BadTable{"GoldNotANumber", kLevelFile, Level("<InitialGold>150<", "<InitialGold>lots<"), 7,
                 "expected an integer in <InitialGold>"},
        BadTable{"TimeWithADecimalComma", kLevelFile, Level("<Time>2<", "<Time>2,5<"), 9, "<Time>"},
        BadTable{"NoLevels", kLevelFile, "<LevelDataCollection>\n<Levels/>\n</LevelDataCollection>",
                 2, "expected from 1 to 40 <Level> elements in <Levels>, found 0"},
        BadTable{"NoLevelList", kLevelFile, "<LevelDataCollection/>", 1,
                 "found no <Levels> in <LevelDataCollection>"},
        BadTable{"MoreLevelsThanTheMapHolds", kLevelFile,
                 Level("<Levels>", "<Levels>" + Repeated(kOneLevel, 40)), 2,
                 "expected from 1 to 40 <Level> elements in <Levels>, found 41"},
        BadTable{"NoLanes", kLevelFile, Level("<NumberOfLanes>3<", "<NumberOfLanes>0<"), 4,
                 "expected an integer from 1 to 5 in <NumberOfLanes>, found \"0\""},
        BadTable{"NegativeLanes", kLevelFile, Level("<NumberOfLanes>3<", "<NumberOfLanes>-1<"), 4,
                 "expected an integer from 1 to 5 in <NumberOfLanes>"},
        BadTable{"MoreLanesThanTheScreenShows", kLevelFile,
                 Level("<NumberOfLanes>3<", "<NumberOfLanes>6<"), 4, "from 1 to 5"},
        BadTable{"MissingLanes", kLevelFile, Level("<NumberOfLanes>3</NumberOfLanes>", ""), 3,
                 "expected an integer from 1 to 5 in <NumberOfLanes>, found no <NumberOfLanes> "
                 "in <Level>"},
        BadTable{"NoBuildPositions", kLevelFile,
                 Level(">5</NumberOfPositions", ">0</NumberOfPositions"), 5,
                 "expected an integer from 1 to 10 in <NumberOfPositionsCanBuildUnitInLane>"},
        BadTable{"MoreBuildPositionsThanALaneShows", kLevelFile,
                 Level(">5</NumberOfPositions", ">100000</NumberOfPositions"), 5, "from 1 to 10"},
        BadTable{"NoDeathAllowed", kLevelFile,
                 Level("<NumberOfUnitsAllowedDead>5<", "<NumberOfUnitsAllowedDead>0<"), 6,
                 "expected an integer from 1 to 99 in <NumberOfUnitsAllowedDead>"},
        BadTable{"NegativeGold", kLevelFile, Level("<InitialGold>150<", "<InitialGold>-1<"), 7,
                 "expected an integer from 0 to 99999 in <InitialGold>"},
        BadTable{"GoldAtTheEndOfAnInt", kLevelFile,
                 Level("<InitialGold>150<", "<InitialGold>2147483647<"), 7,
                 "from 0 to 99999 in <InitialGold>, found \"2147483647\""},
        BadTable{"NegativeTime", kLevelFile, Level("<Time>2<", "<Time>-0.5<"), 9,
                 "expected a number from 0 to 3600 in <Time>"},
        BadTable{"InfiniteTime", kLevelFile, Level("<Time>2<", "<Time>INF<"), 9,
                 "from 0 to 3600 in <Time>, found \"INF\""},
        BadTable{"TimeThatIsNotANumber", kLevelFile, Level("<Time>2<", "<Time>NaN<"), 9,
                 "from 0 to 3600 in <Time>, found \"NaN\""},
        BadTable{"MoreEnemiesThanAFrameCarries", kLevelFile,
                 Level("<Enemies>", "<Enemies>" + Repeated(kOneEnemy, 200)), 10,
                 "expected from 0 to 200 <Enemy> elements in <Enemies>, found 201"},
        BadTable{"TooManySequences", kLevelFile,
                 Level("<Sequences>", "<Sequences>" + Repeated(kOneSequence, 100)), 8,
                 "expected from 0 to 100 <Sequence> elements in <Sequences>, found 101"},
        BadTable{"TooManyWaves", kLevelFile, Level("<Waves>", "<Waves>" + Repeated("<Wave/>", 50)),
                 8, "expected from 0 to 50 <Wave> elements in <Waves>, found 51"},
        // Left out, these would read as 0 or as nothing to spawn: a level won, and paid, at once.
        BadTable{"GoldLeftOut", kLevelFile, Level("<InitialGold>150</InitialGold>", ""), 3,
                 "expected an integer from 0 to 99999 in <InitialGold>, found no <InitialGold> in "
                 "<Level>"},
        BadTable{"TimeLeftOut", kLevelFile, Level("<Time>2</Time>", ""), 8,
                 "expected a number from 0 to 3600 in <Time>, found no <Time> in <Sequence>"},
        BadTable{"WavesLeftOut", kLevelFile,
                 Replaced(Level("<Waves>", "<!--<Waves>"), "</Waves>", "</Waves>-->"), 3,
                 kNothingToSpawn},
        BadTable{"NoWave", kLevelFile,
                 Replaced(Level("<Waves><Wave>", "<Waves><!--<Wave>"), "</Wave>", "</Wave>-->"), 3,
                 kNothingToSpawn},
        BadTable{"NoSequence", kLevelFile,
                 Replaced(Level("<Sequences><Sequence>", "<Sequences><!--<Sequence>"),
                          "</Sequence>", "</Sequence>-->"),
                 3, kNothingToSpawn},
        BadTable{
            "EmptySequence", kLevelFile,
            Replaced(Level("<Enemies><Enemy>", "<Enemies><!--<Enemy>"), "</Enemy>", "</Enemy>-->"),
            3, kNothingToSpawn},
        BadTable{"EnemyKindLeftOut", kLevelFile, Level("<EnemyID>01</EnemyID>", ""), 10,
                 "expected a <EnemyID> in <Enemy>, found none"},
        BadTable{"LaneZero", kLevelFile, Level("<Lane>3<", "<Lane>0<"), 11,
                 "expected an integer from 1 to 5 in <Lane>"},
        BadTable{"LaneBeyondTheLevel", kLevelFile, Level("<Lane>3<", "<Lane>4<"), 11,
                 "expected a lane from 1 to the level's NumberOfLanes 3 in <Lane>, found \"4\""},
        // The lanes of one level do not count for another, and the line found is the enemy's.
        BadTable{"LaneBeyondALaterLevel", kLevelFile,
                 Replaced(Level("<Lane>3<", "<Lane>5<"), "<Levels>\n",
                          "<Levels>\n" +
                              Replaced(kFiveLaneLevel, "</Enemies>",
                                       Replaced(kOneEnemy, ">1<", ">5<") + "</Enemies>") +
                              "\n"),
                 12, "NumberOfLanes 3 in <Lane>, found \"5\""}),
    test::CaseName());

// Upper limits are tried with the next whole number, such as 501 against 500 for MoveSpeed, so a
// limit moved by accident shows up here. CoinDrop is a list, and its entries are judged one by
// one: "1,two" fails on a word, "1,,2" on an empty entry, "1,2000000000" on an entry above 10 and
// "-1" on one below 0. A valid first entry does not excuse the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Enemies, TableBadInputTest,
    testing::Values(
        BadTable{"Unclosed", kEnemyFile, "<EnemyDataCollection>\n<Enemies>\n<Enemy>\n</Enemies>", 4,
                 "well-formed XML"},
        BadTable{"WrongRoot", kEnemyFile, "<?xml version=\"1.0\"?>\n<Enemies/>", 2,
                 "root element <EnemyDataCollection>"},
        BadTable{"HealthNotANumber", kEnemyFile, Enemy("<Health>60<", "<Health>lots<"), 5,
                 "<Health>"},
        BadTable{"SpeedWithADecimalComma", kEnemyFile, Enemy("<MoveSpeed>8<", "<MoveSpeed>4,5<"), 7,
                 "<MoveSpeed>"},
        BadTable{"NoKinds", kEnemyFile, "<EnemyDataCollection>\n<Enemies/>\n</EnemyDataCollection>",
                 2, "expected from 1 to 100 <Enemy> elements in <Enemies>, found 0"},
        BadTable{"NegativeHealth", kEnemyFile, Enemy("<Health>60<", "<Health>-1<"), 5,
                 "expected a number from 0 to 1000000 in <Health>"},
        BadTable{"HealthBeyondWhatAFloatCounts", kEnemyFile,
                 Enemy("<Health>60<", "<Health>1000001<"), 5, "from 0 to 1000000 in <Health>"},
        // Left out, it would read as 0: a zombie that its first hit kills.
        BadTable{"HealthLeftOut", kEnemyFile, Enemy("<Health>60</Health>", ""), 3,
                 "expected a number from 0 to 1000000 in <Health>, found no <Health> in <Enemy>"},
        BadTable{"KindLeftOut", kEnemyFile, Enemy("<EnemyID>01</EnemyID>", ""), 3,
                 "expected a <EnemyID> in <Enemy>, found none"},
        BadTable{"SameKindTwice", kEnemyFile,
                 WithFirstTwice(test::kEnemyTable, "<Enemy>", "</Enemy>\n"), 13,
                 "expected each <EnemyID> once in <Enemies>, found \"01\" again"},
        BadTable{"NegativeDamage", kEnemyFile, Enemy("<Damage>8<", "<Damage>-8<"), 6,
                 "expected a number from 0 to 1000000 in <Damage>"},
        BadTable{"DamageThatIsNotANumber", kEnemyFile, Enemy("<Damage>8<", "<Damage>NaN<"), 6,
                 "in <Damage>, found \"NaN\""},
        BadTable{"WalkingBackwards", kEnemyFile, Enemy("<MoveSpeed>8<", "<MoveSpeed>-8<"), 7,
                 "expected a number from 0 to 500 in <MoveSpeed>"},
        BadTable{"FasterThanTheWallHolds", kEnemyFile, Enemy("<MoveSpeed>8<", "<MoveSpeed>501<"), 7,
                 "from 0 to 500 in <MoveSpeed>"},
        BadTable{"AttackSpeedBeyondTheShortestPause", kEnemyFile,
                 Enemy("<AttackSpeed>30<", "<AttackSpeed>101<"), 8,
                 "expected a number from 0 to 100 in <AttackSpeed>"},
        BadTable{"EndlessReach", kEnemyFile, Enemy("<Range>40<", "<Range>INF<"), 9,
                 "expected a number from 0 to 10000 in <Range>, found \"INF\""},
        BadTable{"CoinDropWord", kEnemyFile, Enemy("<CoinDrop>1,2<", "<CoinDrop>1,two<"), 10,
                 "expected nothing or a comma list of whole numbers from 0 to 10 in <CoinDrop>, "
                 "found \"1,two\""},
        BadTable{"CoinDropEmptyEntry", kEnemyFile, Enemy("<CoinDrop>1,2<", "<CoinDrop>1,,2<"), 10,
                 "in <CoinDrop>"},
        BadTable{"MoreCoinsThanAFrameCarries", kEnemyFile,
                 Enemy("<CoinDrop>1,2<", "<CoinDrop>1,2000000000<"), 10, "in <CoinDrop>"},
        BadTable{"NegativeCoins", kEnemyFile, Enemy("<CoinDrop>1,2<", "<CoinDrop>-1<"), 10,
                 "in <CoinDrop>"}),
    test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Quests, TableBadInputTest,
    testing::Values(
        BadTable{"WrongRoot", kQuestFile, "<?xml version=\"1.0\"?>\n<Quests/>", 2,
                 "root element <QuestDataCollection>"},
        BadTable{"NoQuests", kQuestFile, "<QuestDataCollection>\n<Quests/>\n</QuestDataCollection>",
                 2, "expected from 1 to 99 <Quest> elements in <Quests>, found 0"},
        BadTable{"OneDigitID", kQuestFile, Quest("<QuestID>01<", "<QuestID>1<"), 4,
                 "expected two digits (\"01\") in <QuestID>, found \"1\""},
        BadTable{"WordID", kQuestFile, Quest("<QuestID>01<", "<QuestID>ab<"), 4,
                 "two digits (\"01\") in <QuestID>"},
        BadTable{"NoID", kQuestFile, Quest("<QuestID>01</QuestID>", ""), 3,
                 "found no <QuestID> in <Quest>"},
        BadTable{"SameIDTwice", kQuestFile,
                 WithFirstTwice(test::kQuestTable, "<Quest>", "</Quest>\n"), 17,
                 "expected each <QuestID> once in <Quests>, found \"01\" again"},
        BadTable{"RewardLeftOut", kQuestFile,
                 Replaced(Quest("<Reward>", "<!--<Reward>"), "</Reward>", "</Reward>-->"), 3,
                 "expected a <Reward> in <Quest>, found none"},
        BadTable{"NoRequirement", kQuestFile,
                 Quest("<RequireValue>\n<Value>10</Value>\n<PercentIncreasePerStep>10"
                       "</PercentIncreasePerStep>\n</RequireValue>",
                       ""),
                 3, "expected a <RequireValue> in <Quest>, found none"},
        BadTable{"NothingToReach", kQuestFile, Quest("<Value>10<", "<Value>0<"), 7,
                 "expected an integer from 1 to 1000000 in <Value>, found \"0\""},
        BadTable{"RequirementBeyondTheLabel", kQuestFile, Quest("<Value>10<", "<Value>1000001<"), 7,
                 "from 1 to 1000000 in <Value>"},
        BadTable{"RequirementThatNeverGrows", kQuestFile,
                 Quest(">10</PercentIncreasePerStep>", ">0</PercentIncreasePerStep>"), 8,
                 "expected a number from 1 to 100 in <PercentIncreasePerStep>, found \"0\""},
        BadTable{"RequirementGrowingTooFast", kQuestFile,
                 Quest(">10</PercentIncreasePerStep>", ">100.5</PercentIncreasePerStep>"), 8,
                 "from 1 to 100 in <PercentIncreasePerStep>"},
        BadTable{"NegativeStars", kQuestFile, Quest("<Star>20<", "<Star>-20<"), 11,
                 "expected an integer from 0 to 1000 in <Star>"},
        BadTable{"TooManyGems", kQuestFile, Quest("<Gem>2<", "<Gem>1001<"), 12,
                 "expected an integer from 0 to 1000 in <Gem>"},
        BadTable{"RewardShrinking", kQuestFile,
                 Quest(">5</PercentIncreasePerStep>", ">-5</PercentIncreasePerStep>"), 13,
                 "expected a number from 0 to 100 in <PercentIncreasePerStep>"},
        BadTable{"RewardGrowthNotANumber", kQuestFile,
                 Quest(">5</PercentIncreasePerStep>", ">NaN</PercentIncreasePerStep>"), 13,
                 "in <PercentIncreasePerStep>, found \"NaN\""},
        BadTable{"StepWithADecimalComma", kQuestFile,
                 Quest("</Reward>", "</Reward><CurrentStep>1,5</CurrentStep>"), 14,
                 "<CurrentStep>"}),
    test::CaseName());

// The root is <ProductsCollection>, unlike the pattern of the other three tables, and the first
// row pins that down by trying the name the pattern would suggest. Price may be 0 but not missing:
// PriceLeftOut expects a refusal at the <Product> line, so a forgotten price cannot pass for a
// free product. <Type> takes two words or nothing, and an unknown word is refused instead of being
// read as nothing.
INSTANTIATE_TEST_SUITE_P(
    Products, TableBadInputTest,
    testing::Values(
        BadTable{"RootNamedAfterTheRecord", kProductFile,
                 "<?xml version=\"1.0\"?>\n<ProductDataCollection/>", 2,
                 "root element <ProductsCollection>"},
        BadTable{"NoProducts", kProductFile,
                 "<ProductsCollection>\n<Products/>\n</ProductsCollection>", 2,
                 "expected from 1 to 50 <Product> elements in <Products>, found 0"},
        BadTable{"ConsumableWord", kProductFile,
                 Product("<IsConsumable>true<", "<IsConsumable>yes<"), 6, "<IsConsumable>"},
        BadTable{"EmptyPack", kProductFile, Product("<Value>50<", "<Value>0<"), 8,
                 "expected an integer from 1 to 999999 in <Value>, found \"0\""},
        BadTable{"PackBeyondTheLabel", kProductFile, Product("<Value>50<", "<Value>1000000<"), 8,
                 "from 1 to 999999 in <Value>"},
        BadTable{"PriceWithADecimalComma", kProductFile, Product("<Price>0.99<", "<Price>0,99<"), 9,
                 "<Price>"},
        BadTable{"NegativePrice", kProductFile, Product("<Price>0.99<", "<Price>-0.99<"), 9,
                 "expected a number from 0 to 999.99 in <Price>"},
        BadTable{"InfinitePrice", kProductFile, Product("<Price>0.99<", "<Price>INF<"), 9,
                 "in <Price>, found \"INF\""},
        BadTable{"PriceLeftOut", kProductFile, Product("<Price>0.99</Price>", ""), 3,
                 "expected a number from 0 to 999.99 in <Price>, found no <Price> in <Product>"},
        BadTable{"UnknownCurrency", kProductFile, Product("<Type>Gem<", "<Type>Banana<"), 7,
                 "expected \"Gem\", \"Star\" or nothing in <Type>, found \"Banana\""},
        BadTable{"SameIDTwice", kProductFile,
                 WithFirstTwice(test::kProductTable, "<Product>", "</Product>\n"), 12,
                 "expected each <ProductID> once in <Products>, found \"gem_pack_1\" again"}),
    test::CaseName());

// The counterpart of the refusals: the first quest and the last product sit at one end of their
// ranges, the filler rows mostly at the other, and both lists are filled to their largest size.
TEST(TableLimitsTest, QuestsAndProductsAtTheLimitsLoad) {
  test::TestEngine engine;
  // A copy that the following edits change in turn. Each searches for the table's original value,
  // so they have to run before the filler quests are added, while there is a single quest to
  // match.
  std::string quests = test::kQuestTable;
  quests = Replaced(quests, "<Value>10<", "<Value>1000000<");
  quests = Replaced(quests, ">10</PercentIncreasePerStep>", ">1</PercentIncreasePerStep>");
  quests = Replaced(quests, "<Star>20<", "<Star>1000<");
  quests = Replaced(quests, "<Gem>2<", "<Gem>0<");
  quests = Replaced(quests, ">5</PercentIncreasePerStep>", ">100</PercentIncreasePerStep>");
  std::string more;
  // Starts at 2 because the table already holds quest 01, and ends at 99, which makes 98 new rows
  // and 99 in all. IDs need exactly two digits, so 2 is written as "02" while 10 stays "10". These
  // rows have no <CurrentStep>, which shows that it may be left out.
  for (int id = 2; id <= 99; ++id) {
    more += "<Quest><QuestID>" + std::string(id < 10 ? "0" : "") + std::to_string(id) +
            "</QuestID><RequireValue><Value>1</Value><PercentIncreasePerStep>100"
            "</PercentIncreasePerStep></RequireValue><Reward><Star>0</Star><Gem>0</Gem>"
            "<PercentIncreasePerStep>0</PercentIncreasePerStep></Reward></Quest>";
  }
  // Added before the closing tag, so the edited quest stays first and is found at rows[0].
  quests = Replaced(quests, "</Quests>", more + "</Quests>");
  engine.WriteResource(kQuestFile, quests);
  std::string products = test::kProductTable;
  products = Replaced(products, "<Value>50<", "<Value>999999<");
  products = Replaced(products, "<Price>0.99<", "<Price>999.99<");
  // Takes the whole element out, to show that a missing <Type> is accepted just as an empty one
  // would be.
  products = Replaced(products, "<Type>Gem</Type>", "");
  std::string moreProducts;
  // 49 fillers and the table's own product reach the limit of 50. They carry neither <Type> nor
  // <IsConsumable>, so a product has to load without them.
  for (int id = 1; id <= 49; ++id) {
    moreProducts += "<Product><ProductID>pack_" + std::to_string(id) +
                    "</ProductID><Value>1</Value><Price>0</Price></Product>";
  }
  // Added after the opening tag, the other way round from the quests, so the edited product ends
  // up last, at shop[49].
  products = Replaced(products, "<Products>", "<Products>" + moreProducts);
  engine.WriteResource(kProductFile, products);
  engine.AddStartupObjects();

  const auto& rows = QuestDataController::Registered()->questDataCollection.ListQuestData;
  // ASSERT and not EXPECT: with fewer rows the test must stop here, since rows[98] below would
  // read past the end.
  ASSERT_EQ(rows.size(), 99u);
  // After startup the row no longer holds the number in the file: 1000000 was written and 1500000
  // is expected, and the 1000 stars below likewise become 1500. The limit of 1000000 thus applies
  // to the text of the table and not to the value in memory.
  EXPECT_EQ(rows[0].RequireValue.Value, 1500000);
  EXPECT_EQ(rows[0].Reward.Star, 1500);
  EXPECT_EQ(rows[98].QuestID, "99");
  const auto& shop = Tables::ProductData->listProductData;
  ASSERT_EQ(shop.size(), 50u);
  EXPECT_EQ(shop[49].Value, 999999);
  // 999.99 has no exact binary form, so the comparison allows for float rounding.
  EXPECT_FLOAT_EQ(shop[49].Price, 999.99f);
  EXPECT_EQ(shop[49].Type, "");
}

TEST(TableLimitsTest, ValuesAtTheLimitsLoad) {
  test::TestEngine engine;
  std::string level = kLevelTable;
  // Goes together with the edit to lane 5 below. With the original 3 lanes that enemy would be
  // refused.
  level = Replaced(level, "<NumberOfLanes>3<", "<NumberOfLanes>5<");
  level = Replaced(level, ">5</NumberOfPositions", ">10</NumberOfPositions");
  level = Replaced(level, "<NumberOfUnitsAllowedDead>5<", "<NumberOfUnitsAllowedDead>99<");
  level = Replaced(level, "<InitialGold>150<", "<InitialGold>99999<");
  level = Replaced(level, "<Time>2<", "<Time>3600<");
  level = Replaced(level, "<Lane>3<", "<Lane>5<");
  // 199 copies and the enemy already there make exactly 200.
  level = Replaced(level, "<Enemies>", "<Enemies>" + Repeated(kOneEnemy, 199));
  // Has to be the last edit. The filler levels contain <Enemies> too, so adding them earlier would
  // leave the enemy edit with more than one place to match. 39 fillers go in front of the edited
  // level, which becomes number 40.
  level = Replaced(level, "<Levels>", "<Levels>" + Repeated(kOneLevel, 39));
  engine.WriteResource(kLevelFile, level);
  // A boss of a million and a reach far beyond the screen are the modder's to choose.
  engine.WriteResource(kEnemyFile, R"(<EnemyDataCollection><Enemies>
    <Enemy><EnemyID>01</EnemyID><Health>1000000</Health><Damage>1000000</Damage>
      <MoveSpeed>500</MoveSpeed><AttackSpeed>100</AttackSpeed><Range>10000</Range>
      <CoinDrop>0, 10</CoinDrop></Enemy>
    <Enemy><EnemyID>02</EnemyID><Health>0</Health><Damage>0</Damage><MoveSpeed>0</MoveSpeed>
      <AttackSpeed>0</AttackSpeed><Range>0</Range></Enemy>
  </Enemies></EnemyDataCollection>)");
  // Both files are in place by now. Startup also has to accept "0, 10", the two ends of the coin
  // range with a space after the comma, and a second enemy with zero for every number and no
  // <CoinDrop>.
  engine.AddStartupObjects();

  // Stops the test if levels are missing, before the next line dereferences the pointer to level
  // 40.
  ASSERT_EQ(Tables::LevelData->totalLevel, 40);
  // Levels are counted from 1, so 40 is the last one and the one that was edited. The gold checked
  // next proves it, as the fillers have 0.
  const auto& last = *Tables::LevelData->GetLevelDataByIndex(40);
  EXPECT_EQ(last.InitialGold, 99999);
  EXPECT_EQ(last.ListWaves.at(0).ListSequences.at(0).ListEnemyAtSequence.size(), 200u);
  ASSERT_EQ(Tables::EnemyData->listEnemyData.size(), 2u);
  EXPECT_FLOAT_EQ(Tables::EnemyData->listEnemyData[0].Health, 1000000);
  EXPECT_FLOAT_EQ(Tables::EnemyData->listEnemyData[0].Range, 10000);
  // A <CoinDrop> that was left out loads as an empty string, which the table accepts as "nothing".
  EXPECT_EQ(Tables::EnemyData->listEnemyData[1].CoinDrop, "");
}

}  // namespace
}  // namespace lanehold
