// The physics settings' collision matrix: which categories meet, read from its file.
#include "platform/physics/CollisionMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/data/ResourceStore.h"
#include "platform/data/XmlDocument.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// The name given here is the one that errors report; the bad file tests compare it with
// error.File().
CollisionMatrix ParseMatrix(const std::string& text) {
  return CollisionMatrix::Parse(XmlDocument::Parse(text, "Physics.xml"));
}

// Both names must be in the matrix, since the results of Find are dereferenced without a check.
bool Meets(const CollisionMatrix& matrix, const char* a, const char* b) {
  return matrix.Meets(*matrix.Find(a), *matrix.Find(b));
}

// The directory is empty, so Load falls back to a matrix with the single category "Default", which
// meets itself. An unknown name gives an empty result and not an error.
TEST(CollisionMatrixTest, WithoutAFileEveryBodyMeetsEveryOther) {
  const test::ScratchDir empty;
  ResourceStore resources({empty.Path()});
  const CollisionMatrix matrix = CollisionMatrix::Load(resources);
  EXPECT_EQ(matrix.NameList(), "Default");
  EXPECT_TRUE(Meets(matrix, "Default", "Default"));
  EXPECT_FALSE(matrix.Find("Enemy"));
}

// Only Enemy lists Edge, yet both directions must hold. "Default" is not declared here: it still
// comes first in the list, but unlike the case without a file it meets nothing, not even itself.
TEST(CollisionMatrixTest, APairListedOnEitherSideMeetsBothWays) {
  const CollisionMatrix matrix = ParseMatrix(R"(<Physics>
    <Category name="Enemy" meets="Edge, Unit"/>
    <Category name="Edge"/>
    <Category name="Unit" meets="Unit"/>
    <Category name="Coin"/>
  </Physics>)");

  EXPECT_EQ(matrix.NameList(), "Default, Enemy, Edge, Unit, Coin");
  struct PairCase {
    const char* a;
    const char* b;
    bool meets;
  };
  for (const auto& [a, b, meets] : std::vector<PairCase>{{"Enemy", "Edge", true},
                                                         {"Edge", "Enemy", true},
                                                         {"Unit", "Enemy", true},
                                                         {"Unit", "Unit", true},
                                                         {"Enemy", "Enemy", false},
                                                         {"Edge", "Unit", false},
                                                         {"Coin", "Coin", false},
                                                         {"Coin", "Enemy", false},
                                                         {"Default", "Default", false},
                                                         {"Default", "Enemy", false}}) {
    // Names the pair in a failure message, as all pairs share the same checks.
    SCOPED_TRACE(std::string(a) + " " + b);
    EXPECT_EQ(Meets(matrix, a, b), meets);
    // Box2D's test: each one's category is in the other's mask.
    const int i = *matrix.Find(a);
    const int j = *matrix.Find(b);
    // Both masks have to agree, so a pair entered in one mask alone would fail here even if Meets
    // were right for it.
    EXPECT_EQ((matrix.MaskBits(i) & matrix.CategoryBits(j)) != 0 &&
                  (matrix.MaskBits(j) & matrix.CategoryBits(i)) != 0,
              meets);
  }
}

// Though declared second, "Default" keeps the first place in the list. Touch lists nothing and
// meets it through the other's entry.
TEST(CollisionMatrixTest, DefaultMayBeDeclaredToSayWhatItMeets) {
  const CollisionMatrix matrix = ParseMatrix(
      R"(<Physics><Category name="Touch"/><Category name="Default" meets="Default, Touch"/></Physics>)");
  EXPECT_EQ(matrix.NameList(), "Default, Touch");
  EXPECT_TRUE(Meets(matrix, "Default", "Default"));
  EXPECT_TRUE(Meets(matrix, "Touch", "Default"));
}

// The message is searched for within the whole error text, so a case may give just a part of it.
struct BadFileCase : test::Named {
  std::string text;
  int line;
  std::string message;
};

class CollisionMatrixBadFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(CollisionMatrixBadFileTest, NamesTheFileTheLineAndWhatWasExpected) {
  try {
    ParseMatrix(GetParam().text);
    // Without this line a file that parses without complaint would pass the test.
    FAIL() << "no DataError thrown";
  } catch (const DataError& error) {
    EXPECT_EQ(error.File(), "Physics.xml");
    EXPECT_EQ(error.Line(), GetParam().line);
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << error.what();
  }
}

std::string ManyCategories(int count) {
  std::string text = "<Physics>";
  for (int i = 0; i < count; ++i) text += "\n<Category name=\"C" + std::to_string(i) + "\"/>";
  return text + "\n</Physics>";
}

// The line expected is that of the faulty element, for a repeated name the second one. In the
// UnknownMeets case B is declared after A and is accepted, so names in "meets" may refer forward;
// only Zombie is refused. TooMany has 16 names and "Default" makes 17, one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, CollisionMatrixBadFileTest,
    testing::Values(
        BadFileCase{"WrongRoot", "<Settings/>", 1, "expected root element <Physics>"},
        BadFileCase{"WrongElement", "<Physics>\n<Kind name=\"A\"/>\n</Physics>", 2,
                    "expected <Category>, found <Kind>"},
        BadFileCase{"NoName", "<Physics>\n<Category meets=\"Default\"/>\n</Physics>", 2,
                    "expected a category name without spaces or commas, found \"\""},
        BadFileCase{"NameWithSpace", "<Physics>\n\n<Category name=\"Zombie Body\"/>\n</Physics>", 3,
                    "found \"Zombie Body\""},
        BadFileCase{"Twice",
                    "<Physics>\n<Category name=\"A\"/>\n<Category name=\"A\"/>\n</Physics>", 3,
                    "expected each category once, found \"A\" again"},
        BadFileCase{"UnknownMeets",
                    "<Physics>\n<Category name=\"A\" meets=\"B, Zombie\"/>\n"
                    "<Category name=\"B\"/>\n</Physics>",
                    2,
                    "expected categories of this file in \"meets\" (Default, A, B), found "
                    "\"Zombie\""},
        BadFileCase{"TooMany", ManyCategories(16), 17,
                    "expected at most 16 categories (\"Default\" included), found \"C15\""}),
    test::CaseName());

// The largest file that is allowed: C0 to C14 and "Default" make exactly 16.
TEST(CollisionMatrixTest, FifteenCategoriesBesideDefaultFit) {
  EXPECT_TRUE(ParseMatrix(ManyCategories(15)).Find("C14"));
}

// The battle's pairs in the shipped settings: each pair a handler listens to, and none else.
TEST(CollisionMatrixTest, TheShippedSettingsLetOnlyTheBattlesListenedPairsMeet) {
  ResourceStore resources({test::ShippedResources()});
  const CollisionMatrix matrix = CollisionMatrix::Load(resources);
  // Each pair is written once, in either order. A category that meets nothing, such as Coin,
  // appears only among the kinds below.
  const std::vector<std::string> meeting = {"Enemy Edge",  "Enemy Unit",       "Enemy Bullet",
                                            "Enemy Skill", "WeaponEnemy Unit", "Default Default"};
  const std::vector<std::string> kinds = {"Default", "Enemy", "WeaponEnemy",  "Unit", "Bullet",
                                          "Skill",   "Edge",  "UnitPosition", "Coin", "Touch"};
  // Runs through all 100 ordered pairs, so a pair that meets without being listed fails just as a
  // missing one does.
  for (const auto& a : kinds) {
    for (const auto& b : kinds) {
      SCOPED_TRACE(a + " " + b);
      // Stops the test when a category is missing from the settings, before the lines below
      // dereference the results of Find.
      ASSERT_TRUE(matrix.Find(a) && matrix.Find(b));
      // Looks for the pair both ways round, as "Enemy Edge" also stands for "Edge Enemy".
      const bool listed = std::find(meeting.begin(), meeting.end(), a + " " + b) != meeting.end() ||
                          std::find(meeting.begin(), meeting.end(), b + " " + a) != meeting.end();
      EXPECT_EQ(matrix.Meets(*matrix.Find(a), *matrix.Find(b)), listed);
    }
  }
}

}  // namespace
}  // namespace lanehold
