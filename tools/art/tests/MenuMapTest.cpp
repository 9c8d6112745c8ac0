#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "art/MenuMap.h"

namespace lanehold::art {
namespace {

std::string MenuScene() {
  std::ifstream in(std::string(LANEHOLD_RESOURCE_DIR) + "/Scenes/Menu.scene");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The objects of the scene named like the pattern, as (name, x, y) in design pixels.
struct Placed {
  std::string name;
  double x;
  double y;
};
std::vector<Placed> ObjectsNamed(const std::string& scene, const std::string& namePattern) {
  const std::regex object("<Object name=\"(" + namePattern +
                          ")\" x=\"(-?[0-9.]+)\"(?: y=\"(-?[0-9.]+)\")?");
  std::vector<Placed> found;
  for (auto it = std::sregex_iterator(scene.begin(), scene.end(), object);
       it != std::sregex_iterator(); ++it) {
    const auto& match = *it;
    found.push_back({match[1], std::stod(match[2]), match[3].matched ? std::stod(match[3]) : 0});
  }
  return found;
}

// The scene's origin is the middle of the screen, y up; the map's is its top left, y down, and
// at the start of the scroll its left edge is the screen's.
TEST(MenuMapTest, TheMenuScenesLevelSlotsStandOnTheMapsStones) {
  const auto slots = ObjectsNamed(MenuScene(), "[0-9]+");
  ASSERT_EQ(slots.size(), static_cast<std::size_t>(kMapLevels));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i].name, std::to_string(i + 1));
    EXPECT_DOUBLE_EQ(slots[i].x, MapLevelSpots()[i].x - 640) << "level " << i + 1;
    EXPECT_DOUBLE_EQ(slots[i].y, 360 - MapLevelSpots()[i].y) << "level " << i + 1;
  }
}

TEST(MenuMapTest, TheMenuScenesTilesLieSideBySideFromTheScreensLeftEdge) {
  const auto tiles = ObjectsNamed(MenuScene(), "Map_[0-9]");
  ASSERT_EQ(tiles.size(), static_cast<std::size_t>(kMapTiles));
  for (int i = 0; i < kMapTiles; ++i) {
    EXPECT_DOUBLE_EQ(tiles[i].x, -640 + kMapTileWidth * (i + 0.5)) << tiles[i].name;
  }
}

TEST(MenuMapTest, EachLevelLiesInTheStageOfItsBattleAndClearOfTheOthers) {
  const auto& spots = MapLevelSpots();
  for (int level = 1; level <= kMapLevels; ++level) {
    const Vec2 spot = spots[level - 1];
    // The battles play the farm to level 15, the town to 29, the graveyard after.
    const bool inStage = level <= 15   ? spot.x < kFarmEnd
                         : level <= 29 ? spot.x > kFarmEnd && spot.x < kTownEnd
                                       : spot.x > kTownEnd;
    EXPECT_TRUE(inStage) << "level " << level;
    // Below the menu's top bar, above its bottom row of buttons with the star strip.
    EXPECT_GE(spot.y, 200) << "level " << level;
    EXPECT_LE(spot.y, 520) << "level " << level;
    for (int other = level + 1; other <= kMapLevels; ++other) {
      const Vec2 d = spots[other - 1] - spot;
      EXPECT_GE(std::hypot(d.x, d.y), 100) << "levels " << level << " and " << other;
    }
  }
}

}  // namespace
}  // namespace lanehold::art
