/*
 * Checks how XmlDocument parses XML text, keeps the text of elements and ties each element to the
 * line it starts on. The cases parse a literal under a file name, walk from Root() with pugixml
 * handles and compare LineOf() or the text found. Bad input must raise a DataError that carries
 * the file name, the line and a message opening with both, as in "a.xml:2: expected ...".
 */
#include "platform/data/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/TestSupport.h"

namespace lanehold {
namespace {

constexpr const char* kLevels =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<LevelDataCollection>\n"
    "  <Levels>\n"
    "    <Level><InitialGold>300</InitialGold></Level>\n"
    "\n"
    "    <Level>\n"
    "      <InitialGold>500</InitialGold>\n"
    "    </Level>\n"
    "  </Levels>\n"
    "</LevelDataCollection>\n";

using test::ThrowsDataError;

TEST(XmlDocumentTest, LineOfNamesTheLineWhereEachElementStarts) {
  const XmlDocument document = XmlDocument::Parse(kLevels, "LevelData.xml");
  const pugi::xml_node levels = document.Root().child("Levels");
  const pugi::xml_node first = levels.child("Level");
  const pugi::xml_node second = first.next_sibling("Level");

  EXPECT_EQ(document.FileName(), "LevelData.xml");
  EXPECT_EQ(document.LineOf(document.Root()), 2);
  EXPECT_EQ(document.LineOf(levels), 3);
  EXPECT_EQ(document.LineOf(first.child("InitialGold")), 4);
  EXPECT_EQ(document.LineOf(second), 6);
  EXPECT_EQ(document.LineOf(second.child("InitialGold")), 7);
  // A null node gives 0, which no real element can have since lines count from 1.
  EXPECT_EQ(document.LineOf(pugi::xml_node()), 0);
}

TEST(XmlDocumentTest, WindowsLineEndsCountOnce) {
  const XmlDocument document = XmlDocument::Parse("<A>\r\n<B>x\r\ny</B>\r\n<C/>\r\n</A>", "a.xml");
  EXPECT_EQ(document.LineOf(document.Root().child("C")), 4);
  EXPECT_STREQ(document.Root().child("B").text().get(), "x\ny");
}

TEST(XmlDocumentTest, TextValuesAreKeptAsWritten) {
  // The text opens with a UTF-8 byte order mark, which must not end up in the name of the root.
  const XmlDocument document = XmlDocument::Parse(
      "\xEF\xBB\xBF<A><Spaces>   </Spaces><Padded>  a b  </Padded><Escaped>&lt;&amp;&gt;</Escaped>"
      "<Data><![CDATA[<raw>]]></Data></A>",
      "a.xml");
  const pugi::xml_node root = document.Root();
  EXPECT_STREQ(root.name(), "A");
  EXPECT_STREQ(root.child("Spaces").text().get(), "   ");
  EXPECT_STREQ(root.child("Padded").text().get(), "  a b  ");
  EXPECT_STREQ(root.child("Escaped").text().get(), "<&>");
  EXPECT_STREQ(root.child("Data").text().get(), "<raw>");
}

TEST(XmlDocumentTest, NodesAndLinesSurviveAMove) {
  XmlDocument original = XmlDocument::Parse(kLevels, "LevelData.xml");
  // Taken before the move and used after it, so the move must hand over the node tree itself
  // rather than rebuild it.
  const pugi::xml_node levels = original.Root().child("Levels");
  const XmlDocument moved = std::move(original);

  EXPECT_STREQ(moved.Root().name(), "LevelDataCollection");
  EXPECT_STREQ(levels.first_child().child_value("InitialGold"), "300");
  EXPECT_EQ(moved.LineOf(levels), 3);
  EXPECT_EQ(moved.FileName(), "LevelData.xml");
}

struct MalformedCase : test::Named {
  const char* text;
  int line;
};

class XmlDocumentMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(XmlDocumentMalformedTest, NamesFileAndLine) {
  const MalformedCase& given = GetParam();
  // The expected text stops after "expected ", so these cases fix the file and line and leave the
  // reason open.
  EXPECT_TRUE(
      ThrowsDataError([&] { XmlDocument::Parse(given.text, "Data/Levels/LevelData.xml"); },
                      {"Data/Levels/LevelData.xml", given.line,
                       "Data/Levels/LevelData.xml:" + std::to_string(given.line) + ": expected "}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlDocumentMalformedTest,
    testing::Values(MalformedCase{"UnclosedTag", "<A>\n  <B>1</B>\n  <C>\n</A>\n", 4},
                    MalformedCase{"UnclosedAtEnd", "<A>\n<B>1</B>\n", 2},
                    MalformedCase{"UnquotedAttribute", "<A>\n\n<B x=1/></A>", 3},
                    MalformedCase{"Empty", "", 1},
                    MalformedCase{"OnlyComment", "<!-- nothing -->\n", 2},
                    MalformedCase{"SecondRoot", "<A/>\n<B/>\n", 2}),
    test::CaseName());

TEST(XmlDocumentTest, ParseErrorsSayWellFormedXml) {
  EXPECT_TRUE(ThrowsDataError([] { XmlDocument::Parse("<A>\n<B></A>", "a.xml"); },
                              {"a.xml", 2, "a.xml:2: expected well-formed XML: "}));
}

TEST(XmlDocumentTest, ExpectRootNamesBothElements) {
  const XmlDocument document = XmlDocument::Parse("<?xml version=\"1.0\"?>\n<Levels/>", "a.xml");
  EXPECT_NO_THROW(document.ExpectRoot("Levels"));
  EXPECT_TRUE(ThrowsDataError([&] { document.ExpectRoot("LevelDataCollection"); },
                              {"a.xml", 2,
                               "a.xml:2: expected root element <LevelDataCollection>, found "
                               "<Levels>"}));
}

TEST(XmlDocumentTest, FailNamesTheLineOfTheNode) {
  const XmlDocument document = XmlDocument::Parse(kLevels, "LevelData.xml");
  const pugi::xml_node level = document.Root().child("Levels").last_child();
  EXPECT_TRUE(ThrowsDataError([&] { document.Fail(level, "expected a lane"); },
                              {"LevelData.xml", 6, "LevelData.xml:6: expected a lane"}));
}

}  // namespace
}  // namespace lanehold
