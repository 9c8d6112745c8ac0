// Tables the program cannot run without: the build settings and the game's tables are read from
// whichever accepted file a root holds, and a missing or broken one names its file.
#include "platform/data/RequiredTable.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

struct Pair {
  int A = 0;
  int B = 0;

  template <class Self, class Mapper>
  static void Map(Self& self, Mapper& m) {
    m.Field("A", self.A);
    // B accepts 0 to 9 with both ends included, while A has no range. B may be left out, as the
    // files holding only A show.
    m.Field("B", self.B, {0, 9});
  }
};

class RequiredTableTest : public testing::Test {
 protected:
  test::ScratchDir root_;
  // Built from the path of root_, which must therefore be declared first.
  ResourceStore resources_{{root_.Path()}};
};

TEST_F(RequiredTableTest, ReadsATextFileUnderEitherNameTheFirstOneFirst) {
  root_.Write("Data/Pair.txt", "<Pair><A>1</A></Pair>");
  EXPECT_EQ(ReadRequiredRecord<Pair>(resources_, "Data/Pair", "Pair", "the pair").A, 1);

  const test::ScratchDir both;
  both.Write("Data/Pair.txt", "<Pair><A>1</A></Pair>");
  both.Write("Data/Pair.xml", "<Pair><A>2</A></Pair>");
  ResourceStore store({both.Path()});
  // With both files present the .xml one wins, giving 2; the .txt file is read only when it stands
  // alone, as above.
  EXPECT_EQ(ReadRequiredRecord<Pair>(store, "Data/Pair", "Pair", "the pair").A, 2);
}

TEST_F(RequiredTableTest, AMissingTableNamesThePathAndWhatItIs) {
  EXPECT_TRUE(test::ThrowsDataError([&] { LoadRequiredXml(resources_, "Data/Pair", "the pair"); },
                                    {"Data/Pair.xml", 0, "expected the pair in the resources"}));
}

TEST_F(RequiredTableTest, ABadValueNamesTheFileReadAndItsLine) {
  const auto file = root_.Write("Data/Pair.txt", "<Pair>\n<B>10</B>\n</Pair>");
  EXPECT_TRUE(test::ThrowsDataError(
      [&] { ReadRequiredRecord<Pair>(resources_, "Data/Pair", "Pair", "the pair"); },
      {file.string(), 2, "expected an integer from 0 to 9 in <B>, found \"10\""}));
}

TEST(BuildSettingsTest, AreReadFromASettingsTextFileWhenThereIsNoXmlFile) {
  const test::ScratchDir root;
  const test::ScratchDir data;
  root.Write("Settings.txt",
             "<BuildSettings><PackageIdentifier>com.example.txt</PackageIdentifier>"
             "</BuildSettings>");
  Engine engine({.resourceRoots = {root.Path()}, .seed = 1, .dataDirectory = data.Path()});
  EXPECT_EQ(engine.Settings().PackageIdentifier, "com.example.txt");
}

TEST(BuildSettingsTest, MissingSettingsNameTheFile) {
  const test::ScratchDir root;
  const test::ScratchDir data;
  // Building the engine does not need the settings; the error comes only when Settings() is
  // called.
  Engine engine({.resourceRoots = {root.Path()}, .seed = 1, .dataDirectory = data.Path()});
  EXPECT_TRUE(test::ThrowsDataError([&] { engine.Settings(); },
                                    {"Settings.xml", 0, "expected the build settings file"}));
}

}  // namespace
}  // namespace lanehold
