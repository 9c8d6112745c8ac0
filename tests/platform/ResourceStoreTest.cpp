/*
 * Checks how resource names without an extension are resolved against an ordered list of root
 * folders. Every test starts from two roots, an overlay before the shipped files, which share some
 * names. From there the tests cover which root and extension win, how listings merge, that paths
 * leading out of the roots find nothing, and that only successful loads are cached.
 */
#include "platform/data/ResourceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::ScratchDir;
using ::testing::ElementsAre;

class ResourceStoreTest : public ::testing::Test {
 protected:
  // Levels and gem exist in both roots to show precedence; Notes and gold exist only in the later
  // root to show fallback.
  ResourceStoreTest() {
    overlay_.Write("Data/Levels.xml", "overlay levels");
    overlay_.Write("Textures/Icons/gem.png", "overlay gem");
    shipped_.Write("Data/Levels.xml", "shipped levels");
    shipped_.Write("Data/Notes.txt", "shipped notes");
    shipped_.Write("Data/Notes.xml", "shipped notes as xml");
    shipped_.Write("Textures/Icons/gem.png", "shipped gem");
    shipped_.Write("Textures/Icons/gold.png", "shipped gold");
    shipped_.Write("Textures/Icons/readme.txt", "not an image");
  }

  ScratchDir overlay_;
  ScratchDir shipped_;
  ResourceStore store_{{overlay_.Path(), shipped_.Path()}};
};

TEST_F(ResourceStoreTest, EarlierRootWinsAndLaterRootsFillIn) {
  EXPECT_EQ(*store_.LoadText("Data/Levels"), "overlay levels");
  EXPECT_EQ(*store_.LoadText("Data/Notes"), "shipped notes as xml")
      << "extensions in the order given";
  // Reversing the extensions picks the other Notes file, so the order comes from the caller and
  // not from the folder.
  EXPECT_EQ(store_.Find("Data/Notes", {".txt", ".xml"}), shipped_.Path() / "Data/Notes.txt");
  EXPECT_EQ(store_.LoadText("Data/Missing"), nullptr);
}

TEST_F(ResourceStoreTest, ListMergesRootsWithTheEarlierFileHidingTheLater) {
  // gem is in both roots but listed once, readme.txt is dropped by the extension filter, and names
  // come back without their extension.
  EXPECT_THAT(store_.List("Textures/Icons", {".png"}),
              ElementsAre("Textures/Icons/gem", "Textures/Icons/gold"));
  // A folder that no root holds gives an empty list, not an error.
  EXPECT_TRUE(store_.List("Textures/None", {".png"}).empty());
}

// "{out}" stands for the name of a folder beside the roots, "{abs}" for its full path.
struct UnsafePath : test::Named {
  const char* pattern;
};

class ResourceStoreUnsafePathTest : public ResourceStoreTest,
                                    public ::testing::WithParamInterface<UnsafePath> {};

std::string Expand(std::string pattern, const std::string& key, const std::string& value) {
  // Replaces the first occurrence only and returns a pattern without the key unchanged, so the two
  // calls can be nested for every case.
  if (const auto at = pattern.find(key); at != std::string::npos)
    pattern.replace(at, key.size(), value);
  return pattern;
}

TEST_P(ResourceStoreUnsafePathTest, NamesNothingEvenWhereAFileWouldBeReached) {
  const ScratchDir outside;
  // The file really exists at the place the path leads to, so finding nothing means the path was
  // refused and not merely that the target was absent.
  outside.Write("secret.xml", "secret");
  const std::string path =
      Expand(Expand(GetParam().pattern, "{out}", outside.Path().filename().string()), "{abs}",
             outside.Path().string());

  EXPECT_EQ(store_.Find(path, {".xml"}), std::nullopt) << path;
  EXPECT_EQ(store_.LoadText(path), nullptr) << path;
  EXPECT_TRUE(store_.List(path, {".xml"}).empty()) << path;
}

// In InThenUpAndOut, Data/.. leads back to the root and the second .. leaves it, so checking only
// the start of a path would miss it.
INSTANTIATE_TEST_SUITE_P(Paths, ResourceStoreUnsafePathTest,
                         ::testing::Values(UnsafePath{"UpAndOut", "../{out}/secret"},
                                           UnsafePath{"InThenUpAndOut", "Data/../../{out}/secret"},
                                           UnsafePath{"Absolute", "{abs}/secret"},
                                           UnsafePath{"Backslashes", "..\\{out}\\secret"},
                                           UnsafePath{"TheFolderBeside", "../{out}"},
                                           UnsafePath{"Empty", ""}),
                         test::CaseName());

TEST_F(ResourceStoreTest, CachesWhatLoadedAndNothingThatFailed) {
  int loads = 0;
  // Counts before throwing, so the total shows that the second call ran the loader again instead
  // of remembering the failure.
  const auto failing = [&](const std::filesystem::path&) -> std::shared_ptr<const int> {
    ++loads;
    throw std::runtime_error("malformed");
  };
  EXPECT_THROW(store_.LoadCached<int>("number", "Data/Levels", {".xml"}, failing),
               std::runtime_error);
  EXPECT_THROW(store_.LoadCached<int>("number", "Data/Levels", {".xml"}, failing),
               std::runtime_error);
  EXPECT_EQ(loads, 2);

  const auto working = [&](const std::filesystem::path&) {
    ++loads;
    return std::make_shared<const int>(7);
  };
  EXPECT_EQ(*store_.LoadCached<int>("number", "Data/Levels", {".xml"}, working), 7);
  EXPECT_EQ(*store_.LoadCached<int>("number", "Data/Levels", {".xml"}, working), 7);
  // Two failed loads and one good one: the second working call was answered from the cache.
  EXPECT_EQ(loads, 3);
}

}  // namespace
}  // namespace lanehold
