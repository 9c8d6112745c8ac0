/*
 * Checks reading and writing of records as XML: a document is parsed, ReadRecordDocument fills a
 * record from it, and WriteRecordDocument turns a record back into text. Each record describes its
 * elements once in a static Map, which serves both directions. The small records below cover value
 * types, nested lists, limits, and required or unique fields. The Read helpers wrap a body in a
 * root element, which fixes the line numbers that the expected error messages name, so a change to
 * a wrapper changes those too.
 */
#include "platform/data/XmlRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/DataError.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

struct Point {
  float X = 0;
  float Y = 0;
  // Floats compare by value here: -0.0f equals 0.0f, and a NaN equals nothing, itself included.
  bool operator==(const Point&) const = default;

  // Self is a template parameter so that one body serves both a record being filled and a const
  // one being written; RoundTrip passes a const reference.
  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("X", self.X);
    m.Field("Y", self.Y);
  }
};

// Many defaults differ from zero or empty, so a field the reader left alone can be told from one
// it set to 0, false or "".
struct AllTypes {
  int Count = 7;
  std::int64_t Big = 0;
  float Ratio = 0.25f;
  double Precise = 0;
  bool Enabled = true;
  std::string Name = "none";
  Point Position{1, 2};
  std::vector<std::string> Tags{"default"};
  std::vector<int> Lanes;
  std::vector<Point> Path;
  bool operator==(const AllTypes&) const = default;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("Count", self.Count);
    m.Field("Big", self.Big);
    m.Field("Ratio", self.Ratio);
    m.Field("Precise", self.Precise);
    m.Field("Enabled", self.Enabled);
    m.Field("Name", self.Name);
    m.Field("Position", self.Position);
    // A list takes two names, the wrapper element and then the item element:
    // <Tags><Tag>a</Tag></Tags>.
    m.List("Tags", "Tag", self.Tags);
    m.List("Lanes", "Lane", self.Lanes);
    m.List("Path", "Point", self.Path);
  }
};

// The shape of the level table: lists three levels deep.
struct Enemy {
  std::string EnemyID;
  int Lane = 0;
  bool operator==(const Enemy&) const = default;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("EnemyID", self.EnemyID);
    m.Field("Lane", self.Lane);
  }
};

struct Sequence {
  float Time = 0;
  std::vector<Enemy> ListEnemyAtSequence;
  bool operator==(const Sequence&) const = default;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("Time", self.Time);
    // The names in the XML come from these strings, not from the members, so a member can be
    // renamed without touching the data, while a change to a string changes the format.
    m.List("Enemies", "Enemy", self.ListEnemyAtSequence);
  }
};

struct Wave {
  std::vector<Sequence> ListSequences;
  bool operator==(const Wave&) const = default;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.List("Sequences", "Sequence", self.ListSequences);
  }
};

struct Level {
  int NumberOfLanes = 0;
  int InitialGold = 0;
  std::vector<Wave> ListWaves;
  bool operator==(const Level&) const = default;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("NumberOfLanes", self.NumberOfLanes);
    m.Field("InitialGold", self.InitialGold);
    m.List("Waves", "Wave", self.ListWaves);
  }
};

struct LevelCollection {
  std::vector<Level> ListLevelData;
  bool operator==(const LevelCollection&) const = default;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.List("Levels", "Level", self.ListLevelData);
  }
};

AllTypes ReadAllTypes(const std::string& body) {
  const XmlDocument document = XmlDocument::Parse(
      "<?xml version=\"1.0\"?>\n<AllTypes>\n" + body + "\n</AllTypes>\n", "values.xml");
  return ReadRecordDocument<AllTypes>(document, "AllTypes");
}

// The record read back starts from its defaults, so a value the writer dropped shows up only if it
// differs from the default. Tests should therefore use values that do.
template <class T>
T RoundTrip(const T& record, const char* rootName) {
  const XmlDocument document = XmlDocument::Parse(WriteRecordDocument(record, rootName), "out.xml");
  return ReadRecordDocument<T>(document, rootName);
}

// Elements are looked up by name among the direct children, in no set order. Of two <Count>
// elements the first wins, so 12 stays and 13 is ignored, and the 99 inside <Unknown> is never
// seen. <Comment> is skipped because it is not a <Lane>, and <Position> without child elements
// keeps its default {1, 2}.
TEST(XmlRecordTest, MissingElementsKeepDefaultsAndExtrasAreIgnored) {
  const AllTypes read = ReadAllTypes(
      "<Lanes><Lane>3</Lane><Comment>not a lane</Comment><Lane>1</Lane></Lanes>\n"
      "<Unknown><Count>99</Count></Unknown>\n"
      "<Position>plain text where fields belong</Position>\n"
      "<Name>Archer</Name>\n"
      "<Count>12</Count>\n"
      "<Count>13</Count>");

  AllTypes expected;
  expected.Count = 12;
  expected.Name = "Archer";
  expected.Lanes = {3, 1};
  EXPECT_EQ(read, expected);
}

// Three states are kept apart: a list with items replaces the default instead of adding to it, an
// empty wrapper gives an empty list, and a missing wrapper leaves {"default"}. An empty <Tag>
// still counts as an item, the empty string.
TEST(XmlRecordTest, PresentListReplacesDefaultAndEmptyWrapperEmptiesIt) {
  EXPECT_EQ(ReadAllTypes("<Tags><Tag>a</Tag><Tag></Tag></Tags>").Tags,
            (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(ReadAllTypes("<Tags />").Tags.empty());
  EXPECT_EQ(ReadAllTypes("").Tags, (std::vector<std::string>{"default"}));
}

// The document departs from the Map order on purpose: <Waves> comes before <InitialGold>, and the
// second enemy has <Lane> before <EnemyID>. The items of a list do keep their document order. An
// empty <Wave /> is still an item, and the IDs are texts, so "01" keeps its zero.
TEST(XmlRecordTest, ReadsListsNestedInListsInLevelOrder) {
  const XmlDocument document = XmlDocument::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<LevelDataCollection>
  <Levels>
    <Level>
      <NumberOfLanes>3</NumberOfLanes>
      <Waves>
        <Wave>
          <Sequences>
            <Sequence>
              <Time>1.5</Time>
              <Enemies>
                <Enemy><EnemyID>01</EnemyID><Lane>2</Lane></Enemy>
                <Enemy><Lane>3</Lane><EnemyID>02</EnemyID></Enemy>
              </Enemies>
            </Sequence>
            <Sequence><Time>4</Time></Sequence>
          </Sequences>
        </Wave>
        <Wave />
      </Waves>
      <InitialGold>250</InitialGold>
    </Level>
    <Level><InitialGold>400</InitialGold></Level>
  </Levels>
</LevelDataCollection>
)",
                                                  "LevelData.xml");
  const auto read = ReadRecordDocument<LevelCollection>(document, "LevelDataCollection");

  // The braces fill members by position, in declaration order: Level{3, 250, ...} is lanes, gold,
  // waves. Moving a member of these structs changes what the literals mean.
  const LevelCollection expected{{
      Level{3,
            250,
            {Wave{{Sequence{1.5f, {Enemy{"01", 2}, Enemy{"02", 3}}}, Sequence{4, {}}}}, Wave{}}},
      Level{0, 400, {}},
  }};
  EXPECT_EQ(read, expected);
}

// The values sit at the edges of their types. 0.1f and 0.1 have no exact binary form, so enough
// digits must be written to read back the same number. The name holds markup characters, quotes, a
// line break and outer spaces, which must survive although numbers are read with the space around
// them ignored.
TEST(XmlRecordTest, RoundTripKeepsEveryValue) {
  AllTypes all;
  all.Count = std::numeric_limits<int>::min();
  all.Big = std::numeric_limits<std::int64_t>::max();
  all.Ratio = 0.1f;
  all.Precise = 0.1;
  all.Enabled = false;
  all.Name = "  <Knight & \"Squire\">\n ";
  all.Position = {1e-7f, -3.4e38f};
  all.Tags = {"", "   ", "a b"};
  all.Lanes = {std::numeric_limits<int>::max(), 0, -1};
  all.Path = {{0.3f, 1e10f}, {std::numeric_limits<float>::denorm_min(), -0.0f}};
  EXPECT_EQ(RoundTrip(all, "AllTypes"), all);

  // The cleared name and tags differ from their defaults, "none" and {"default"}. If the writer
  // left empty values out, the defaults would come back in their place.
  AllTypes empty;
  empty.Name.clear();
  empty.Tags.clear();
  EXPECT_EQ(RoundTrip(empty, "AllTypes"), empty);

  // Sequence{}, Wave{} and Level{} hold only defaults, yet each must be written as an element, or
  // its list would come back shorter.
  const LevelCollection levels{{
      Level{2, 300, {Wave{{Sequence{0.1f, {Enemy{"07", 1}}}, Sequence{}}}, Wave{}}},
      Level{},
  }};
  EXPECT_EQ(RoundTrip(levels, "LevelDataCollection"), levels);
}

// The fields are compared one by one because a record holding a NaN is not equal even to itself.
TEST(XmlRecordTest, RoundTripKeepsInfinitiesAndNaN) {
  AllTypes special;
  special.Ratio = std::numeric_limits<float>::infinity();
  special.Precise = -std::numeric_limits<double>::infinity();
  special.Position.X = std::numeric_limits<float>::quiet_NaN();
  const AllTypes read = RoundTrip(special, "AllTypes");
  EXPECT_EQ(read.Ratio, special.Ratio);
  EXPECT_EQ(read.Precise, special.Precise);
  EXPECT_TRUE(std::isnan(read.Position.X));
}

// The whole text is compared, so indentation, line breaks and number format are all part of what
// is fixed here. Elements follow the order of the calls in Map, two spaces deeper for each level,
// and 2.5 is written without trailing zeros.
TEST(XmlRecordTest, WriterFollowsDeclarationOrderWithOneElementPerLine) {
  Sequence sequence{2.5f, {Enemy{"03", 2}}};
  EXPECT_EQ(WriteRecordDocument(sequence, "Sequence"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<Sequence>\n"
            "  <Time>2.5</Time>\n"
            "  <Enemies>\n"
            "    <Enemy>\n"
            "      <EnemyID>03</EnemyID>\n"
            "      <Lane>2</Lane>\n"
            "    </Enemy>\n"
            "  </Enemies>\n"
            "</Sequence>\n");
}

// Space around a number, a leading plus, a missing digit before or after the point and leading
// zeros are all accepted. The smallest 64-bit value needs its sign read together with its digits,
// since 9223372036854775808 alone is one more than the type holds. A boolean may be 0 or 1 as well
// as a word.
TEST(XmlRecordTest, AcceptsSurroundingSpaceAndPlusSigns) {
  const AllTypes read = ReadAllTypes(
      "<Count> +42\n</Count><Big>\t-9223372036854775808 </Big><Ratio> +.5 </Ratio>"
      "<Precise>1e-300</Precise><Enabled> 0 </Enabled><Position><X>-INF</X><Y>2.</Y></Position>"
      "<Lanes><Lane>007</Lane><Lane>-0</Lane></Lanes>");
  EXPECT_EQ(read.Count, 42);
  EXPECT_EQ(read.Big, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(read.Ratio, 0.5f);
  EXPECT_EQ(read.Precise, 1e-300);
  EXPECT_FALSE(read.Enabled);
  EXPECT_EQ(read.Position, (Point{-std::numeric_limits<float>::infinity(), 2}));
  EXPECT_EQ(read.Lanes, (std::vector<int>{7, 0}));
  EXPECT_TRUE(ReadAllTypes("<Enabled>1</Enabled>").Enabled);
  EXPECT_TRUE(ReadAllTypes("<Enabled>true</Enabled>").Enabled);
}

// The base is initialised first in an aggregate, so the first string of each case goes to
// test::Named and the other two to the members below.
struct BadValueCase : test::Named {
  const char* body;  // starts on line 3 of the document
  const char* message;
};

class XmlRecordBadValueTest : public testing::TestWithParam<BadValueCase> {};

// The whole message is compared, not a part of it. FAIL() returns from the test when nothing was
// thrown, and an exception of another type would pass the handler and fail the test as well.
TEST_P(XmlRecordBadValueTest, NamesFileLineElementAndValue) {
  const BadValueCase& given = GetParam();
  try {
    ReadAllTypes(given.body);
    FAIL() << "read without error";
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), given.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlRecordBadValueTest,
    testing::Values(
        BadValueCase{"Word", "<Count>abc</Count>",
                     "values.xml:3: expected an integer in <Count>, found \"abc\""},
        BadValueCase{"Fraction", "<Count>1.5</Count>",
                     "values.xml:3: expected an integer in <Count>, found \"1.5\""},
        BadValueCase{"EmptyInt", "<Count></Count>",
                     "values.xml:3: expected an integer in <Count>, found \"\""},
        BadValueCase{"SelfClosedInt", "<Count />",
                     "values.xml:3: expected an integer in <Count>, found \"\""},
        BadValueCase{"ElementsInInt", "<Count><Value>1</Value></Count>",
                     "values.xml:3: expected an integer in <Count>, found \"\""},
        BadValueCase{"TwoSigns", "<Count>+-5</Count>",
                     "values.xml:3: expected an integer in <Count>, found \"+-5\""},
        BadValueCase{"SpaceInside", "<Count>1 2</Count>",
                     "values.xml:3: expected an integer in <Count>, found \"1 2\""},
        BadValueCase{"IntTooLarge", "<Count>2147483648</Count>",
                     "values.xml:3: expected an integer from -2147483648 to 2147483647 in "
                     "<Count>, found \"2147483648\""},
        BadValueCase{"Int64TooLarge", "<Big>9223372036854775808</Big>",
                     "values.xml:3: expected an integer from -9223372036854775808 to "
                     "9223372036854775807 in <Big>, found \"9223372036854775808\""},
        BadValueCase{"TrailingLetter", "<Ratio>2x</Ratio>",
                     "values.xml:3: expected a number in <Ratio>, found \"2x\""},
        BadValueCase{"DecimalComma", "<Ratio>1,5</Ratio>",
                     "values.xml:3: expected a number in <Ratio>, found \"1,5\""},
        BadValueCase{"Hexadecimal", "<Ratio>0x10</Ratio>",
                     "values.xml:3: expected a number in <Ratio>, found \"0x10\""},
        BadValueCase{"LowercaseInfinity", "<Ratio>inf</Ratio>",
                     "values.xml:3: expected a number in <Ratio>, found \"inf\""},
        BadValueCase{"EmptyFloat", "<Ratio/>",
                     "values.xml:3: expected a number in <Ratio>, found \"\""},
        BadValueCase{"FloatTooLarge", "<Ratio>1e39</Ratio>",
                     "values.xml:3: expected a number in float range in <Ratio>, found \"1e39\""},
        BadValueCase{"DoubleWord", "<Precise>one</Precise>",
                     "values.xml:3: expected a number in <Precise>, found \"one\""},
        BadValueCase{"BoolWord", "<Enabled>yes</Enabled>",
                     "values.xml:3: expected true or false in <Enabled>, found \"yes\""},
        BadValueCase{"BoolCase", "<Enabled>True</Enabled>",
                     "values.xml:3: expected true or false in <Enabled>, found \"True\""},
        BadValueCase{"NestedField", "<Position>\n  <X>0</X>\n  <Y>north</Y>\n</Position>",
                     "values.xml:5: expected a number in <Y>, found \"north\""},
        BadValueCase{"ListItem", "<Lanes>\n<Lane>1</Lane>\n<Lane>two</Lane>\n</Lanes>",
                     "values.xml:5: expected an integer in <Lane>, found \"two\""},
        BadValueCase{"RecordInList",
                     "<Path>\n<Point><X>1</X></Point>\n<Point><X>-</X></Point></Path>",
                     "values.xml:5: expected a number in <X>, found \"-\""}),
    test::CaseName());

// A record that names what its fields take: a bounded number, a checked text, a counted list.
struct EvenText {
  // A rule for a text offers Allows, which judges the value, and Expected, whose words are set
  // into the message: "expected an even number of letters in <Code>". The length is counted in
  // bytes, so "abc" with 3 is refused and the default "ab" passes.
  bool Allows(const std::string& text) const { return text.size() % 2 == 0; }
  std::string Expected() const { return "an even number of letters"; }
};

struct Checked {
  int Lanes = 3;
  float Wait = 0;
  std::string Code = "ab";
  std::vector<int> Marks;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    // Both ends belong to the range: 5 is accepted for Lanes and 0 is refused, 2.5 is accepted for
    // Wait and 2.6 is refused.
    m.Field("Lanes", self.Lanes, {1, 5});
    m.Field("Wait", self.Wait, {0, 2.5f});
    m.Field("Code", self.Code, EvenText{});
    // For a list the two numbers limit how many items there are, not their values. The default
    // list is empty and so breaks its own limit, which makes the element necessary in practice.
    m.List("Marks", "Mark", self.Marks, {1, 2});
  }
};

Checked ReadChecked(const std::string& body) {
  const XmlDocument document =
      XmlDocument::Parse("<Checked>\n" + body + "\n</Checked>\n", "checked.xml");
  return ReadRecordDocument<Checked>(document, "Checked");
}

// Lanes and Wait are read at the very top of their ranges, and Code is left out because its
// default satisfies its rule. Writing runs the same Map, limits included.
TEST(XmlRecordLimitsTest, ValuesWithinTheirLimitsReadAndWriteBack) {
  const Checked read = ReadChecked("<Lanes>5</Lanes><Wait>2.5</Wait><Marks><Mark>1</Mark></Marks>");
  EXPECT_EQ(read.Lanes, 5);
  EXPECT_FLOAT_EQ(read.Wait, 2.5f);
  EXPECT_EQ(read.Code, "ab");
  const std::string written = WriteRecordDocument(read, "Checked");
  EXPECT_NE(written.find("<Lanes>5</Lanes>"), std::string::npos) << written;
  EXPECT_NE(written.find("<Mark>1</Mark>"), std::string::npos) << written;
}

struct CheckCase : test::Named {
  const char* body;  // starts on line 2 of the document
  const char* message;
};

class XmlRecordCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(XmlRecordCheckTest, RefusesWhatTheFieldDoesNotTake) {
  const std::string marks = "\n<Marks><Mark>1</Mark></Marks>";
  EXPECT_TRUE(test::ThrowsDataError([&] { ReadChecked(GetParam().body + marks); },
                                    {"checked.xml", 2, GetParam().message}));
}

// NaN is read as a number but compares false with both limits, so a check that only asked "below
// the least or above the most" would let it through. The expected result is a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlRecordCheckTest,
    testing::Values(
        CheckCase{"BelowTheLeast", "<Lanes>0</Lanes>",
                  "checked.xml:2: expected an integer from 1 to 5 in <Lanes>, found \"0\""},
        CheckCase{"AboveTheMost", "<Wait>2.6</Wait>",
                  "checked.xml:2: expected a number from 0 to 2.5 in <Wait>, found \"2.6\""},
        CheckCase{"NotANumber", "<Wait>NaN</Wait>",
                  "checked.xml:2: expected a number from 0 to 2.5 in <Wait>, found \"NaN\""},
        CheckCase{"RuleOfAText", "<Code>abc</Code>",
                  "checked.xml:2: expected an even number of letters in <Code>, found \"abc\""},
        CheckCase{"TooManyItems", "<Marks><Mark>1</Mark><Mark>2</Mark><Mark>3</Mark></Marks>",
                  "checked.xml:2: expected from 1 to 2 <Mark> elements in <Marks>, found 3"}),
    test::CaseName());

TEST(XmlRecordLimitsTest, AMissingElementOrListIsJudgedByItsDefault) {
  EXPECT_TRUE(test::ThrowsDataError(
      [] { ReadChecked("<Wait>1</Wait>"); },
      {"checked.xml", 1,
       "checked.xml:1: expected from 1 to 2 <Mark> elements in <Marks>, found no <Marks> in "
       "<Checked>"}));
}

// A table whose rows have a required key, told apart by it, and a text naming one of a few
// things; its gold must be written even though 0 is a value it takes.
struct KeyedRow {
  std::string Id;
  std::string Currency;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("Id", self.Id, kRequired);
    // The flag after the names lets the empty text through as well, which the message words as "or
    // nothing". A row without a <Currency> therefore reads as "".
    m.Field("Currency", self.Currency, OneOf{{"Gem", "Star"}, true});
  }
};

struct KeyedTable {
  int Gold = 0;
  std::vector<KeyedRow> Rows;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    // The default 0 lies within 0 to 9, so the limits alone would accept a table without <Gold>;
    // kRequired is what refuses it.
    m.Field("Gold", self.Gold, {0, 9}, kRequired);
    // UniqueBy is given the element name, used in the message, and the member whose values are
    // compared between the rows.
    m.List("Rows", "Row", self.Rows, {0, 9}, UniqueBy("Id", &KeyedRow::Id));
  }
};

KeyedTable ReadKeyed(const std::string& body) {
  const XmlDocument document = XmlDocument::Parse("<Table>\n" + body + "\n</Table>\n", "keyed.xml");
  return ReadRecordDocument<KeyedTable>(document, "Table");
}

TEST(XmlRecordRequiredTest, WrittenDefaultsAndLeftOutOptionalTextsRead) {
  const KeyedTable read = ReadKeyed(
      "<Gold>0</Gold><Rows><Row><Id>a</Id></Row><Row><Id>b</Id><Currency>Star</Currency></Row>"
      "</Rows>");
  EXPECT_EQ(read.Gold, 0);
  ASSERT_EQ(read.Rows.size(), 2u);
  EXPECT_EQ(read.Rows[0].Currency, "");
  EXPECT_EQ(read.Rows[1].Currency, "Star");
  // Gold equals its default here, yet it must be written out: a text without <Gold> could not be
  // read back.
  const std::string written = WriteRecordDocument(read, "Table");
  EXPECT_NE(written.find("<Gold>0</Gold>"), std::string::npos) << written;
}

struct KeyedCase : test::Named {
  const char* body;  // starts on line 2 of the document
  // The line the error has to carry; the message repeats it after the file name, so the two must
  // be changed together.
  int line;
  const char* message;
};

class XmlRecordRequiredTest : public testing::TestWithParam<KeyedCase> {};

TEST_P(XmlRecordRequiredTest, RefusesNamingTheLineAndWhatWasExpected) {
  const auto& c = GetParam();
  EXPECT_TRUE(test::ThrowsDataError([&] { ReadKeyed(c.body); }, {"keyed.xml", c.line, c.message}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlRecordRequiredTest,
    testing::Values(
        KeyedCase{"MissingRequiredNumber", "<Rows/>", 1,
                  "keyed.xml:1: expected an integer from 0 to 9 in <Gold>, found no <Gold> in "
                  "<Table>"},
        KeyedCase{"MissingRequiredText",
                  "<Gold>1</Gold>\n<Rows>\n<Row><Currency>Gem</Currency></Row>\n</Rows>", 4,
                  "keyed.xml:4: expected a <Id> in <Row>, found none"},
        KeyedCase{"KeyTwice",
                  "<Gold>1</Gold>\n<Rows>\n<Row><Id>a</Id></Row>\n<Row><Id>b</Id></Row>\n"
                  "<Row>\n<Id>a</Id></Row>\n</Rows>",
                  7, "keyed.xml:7: expected each <Id> once in <Rows>, found \"a\" again"},
        KeyedCase{
            "UnknownText",
            "<Gold>1</Gold>\n<Rows>\n<Row><Id>a</Id><Currency>Banana</Currency></Row>\n</Rows>", 4,
            "keyed.xml:4: expected \"Gem\", \"Star\" or nothing in <Currency>, found "
            "\"Banana\""}),
    test::CaseName());

// <Levels> is the name of the list inside the expected root, but the root is compared by name
// before anything is read from it, so this is an error and not an empty collection.
TEST(XmlRecordTest, WrongRootIsADataError) {
  const XmlDocument document = XmlDocument::Parse("<Levels>\n</Levels>", "LevelData.xml");
  try {
    ReadRecordDocument<LevelCollection>(document, "LevelDataCollection");
    FAIL() << "read without error";
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(),
                 "LevelData.xml:1: expected root element <LevelDataCollection>, found <Levels>");
  }
}

// Switches the global locale (and the C locale) to one with a decimal comma while it lives.
class CommaLocale {
 public:
  // Tries the names in turn, since systems spell them differently and std::locale throws for one
  // that is not installed. The decimal point is checked as well, because a name alone does not
  // prove a comma. If no candidate fits, nothing is switched and previous_ stays empty.
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      try {
        const std::locale candidate(name);
        if (std::use_facet<std::numpunct<char>>(candidate).decimal_point() != ',') continue;
        // global() returns the locale it replaces, which is kept for the destructor.
        previous_ = std::locale::global(candidate);
        return;
      } catch (const std::runtime_error&) {
        // not installed here; try the next one
      }
    }
  }
  ~CommaLocale() {
    if (previous_) std::locale::global(*previous_);
  }
  // A copy would put the old locale back at its own end, while the first object still counts as
  // active.
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const { return previous_.has_value(); }

 private:
  // Has a value only after a switch, so it tells both what to restore and whether there is
  // anything to restore.
  std::optional<std::locale> previous_;
};

TEST(XmlRecordTest, NumbersIgnoreTheGlobalLocale) {
  // Must stay alive to the end of the test, so that both writing and reading back happen under the
  // comma locale.
  const CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";

  AllTypes all;
  all.Ratio = 1.5f;
  all.Precise = -2.25;
  // Seven digits would also show grouping: a German locale could write 1.234.567.
  all.Count = 1234567;
  const std::string text = WriteRecordDocument(all, "AllTypes");
  EXPECT_NE(text.find("<Ratio>1.5</Ratio>"), std::string::npos) << text;
  EXPECT_NE(text.find("<Precise>-2.25</Precise>"), std::string::npos) << text;
  EXPECT_NE(text.find("<Count>1234567</Count>"), std::string::npos) << text;
  EXPECT_EQ(ReadRecordDocument<AllTypes>(XmlDocument::Parse(text, "out.xml"), "AllTypes"), all);
}

}  // namespace
}  // namespace lanehold
