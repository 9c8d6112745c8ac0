// The tables must fit together before a battle can start: a level's enemies need a row of the
// enemy table and a template, and a unit kind needs a template.
#include "data/TableLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TableText.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

constexpr const char* kLevelFile = "Data/Levels/LevelData.xml";
constexpr const char* kEnemyFile = "Data/Characters/EnemyData.xml";
constexpr const char* kUnitFile = "Data/Characters/UnitData.xml";

// A template any kind of enemy or unit can take.
constexpr const char* kTemplate = "<Template><Object name=\"Kind\"/></Template>";

// The line of the shipped file where `text` first appears.
int ShippedLineOf(const std::string& path, const std::string& text) {
  const std::string file = test::ReadFile(test::ShippedResources() / path);
  const auto end = file.begin() + static_cast<std::ptrdiff_t>(file.find(text));
  return 1 + static_cast<int>(std::count(file.begin(), end, '\n'));
}

struct Planted {
  std::string path;
  std::string content;
};

struct LinkCase : test::Named {
  std::vector<Planted> planted;
  const char* file;
  int line;
  const char* expected;
};

class TableLinksTest : public testing::TestWithParam<LinkCase> {};

TEST_P(TableLinksTest, AKindNamedWithoutItsRowOrTemplateIsRefusedWhereItIsNamed) {
  const auto& c = GetParam();
  test::TestEngine engine;
  for (const Planted& planted : c.planted) engine.WriteResource(planted.path, planted.content);
  engine.AddStartupObjects();
  EXPECT_TRUE(test::ThrowsDataError([&] { CheckTableLinks(engine->Resources()); },
                                    {c.file, c.line, c.expected}));
}

// The level table's enemy "01" is on line 10 (test::kLevelTable).
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLinksTest,
    testing::Values(
        LinkCase{"EnemyWithoutARow",
                 {{kLevelFile, test::LevelTableWith("<EnemyID>01<", "<EnemyID>42<")}},
                 kLevelFile,
                 10,
                 "expected an enemy kind with a row in Data/Characters/EnemyData.xml in "
                 "<EnemyID>, found \"42\""},
        LinkCase{"EnemyWithoutATemplate",
                 {{kLevelFile, test::LevelTableWith("<EnemyID>01<", "<EnemyID>42<")},
                  {kEnemyFile, test::EnemyTableWith("<EnemyID>01<", "<EnemyID>42<")}},
                 kLevelFile,
                 10,
                 "expected an enemy kind with a template \"Prefabs/Characters/Enemies/Enemy_42\" "
                 "in <EnemyID>, found \"42\""},
        // The shipped levels name kinds beyond the one row of this enemy table.
        LinkCase{"ShippedLevelsWithAShortEnemyTable",
                 {{kEnemyFile, test::kEnemyTable}},
                 kLevelFile,
                 ShippedLineOf(kLevelFile, "<EnemyID>02<"),
                 "expected an enemy kind with a row in Data/Characters/EnemyData.xml in "
                 "<EnemyID>, found \"02\""},
        LinkCase{"UnitWithoutATemplate",
                 {{kUnitFile, test::ShippedWith(kUnitFile, "<UnitID>08<", "<UnitID>09<")}},
                 kUnitFile,
                 ShippedLineOf(kUnitFile, "<UnitID>08<"),
                 "expected a unit kind with a template \"Prefabs/Characters/Units/Unit_09\" in "
                 "<UnitID>, found \"09\""}),
    test::CaseName());

TEST(TableLinksTest, KindsWithRowsAndTemplatesPass) {
  test::TestEngine engine;
  engine.WriteResource(kLevelFile, test::LevelTableWith("<EnemyID>01<", "<EnemyID>42<"));
  engine.WriteResource(kEnemyFile, test::EnemyTableWith("<EnemyID>01<", "<EnemyID>42<"));
  engine.WriteResource("Prefabs/Characters/Enemies/Enemy_42.prefab", kTemplate);
  engine.AddStartupObjects();
  EXPECT_NO_THROW(CheckTableLinks(engine->Resources()));
}

TEST(TableLinksTest, TheShippedTablesFitTogether) {
  test::TestEngine engine;
  engine.AddStartupObjects();
  EXPECT_NO_THROW(CheckTableLinks(engine->Resources()));
}

}  // namespace
}  // namespace lanehold
