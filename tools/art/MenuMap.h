#pragma once

#include <array>
#include <vector>

#include "art/Svg.h"

// The main menu's level map: one picture 3600 x 720 wide, a winding path through the farm, the
// town and the graveyard of the three battle stages (levels 1-15, 16-29, 30-40), with a stepping
// stone for each of the 40 levels. It is written as three tiles of 1200 x 720 ("map_1" to
// "map_3"), so no picture is wider than the game's rasters allow at large window sizes.
namespace lanehold::art {

inline constexpr double kMapWidth = 3600;
inline constexpr double kMapHeight = 720;
inline constexpr double kMapTileWidth = 1200;
inline constexpr int kMapTiles = 3;
inline constexpr int kMapLevels = 40;
// Where the farm gives way to the town (a river), and the town to the graveyard (a wall).
inline constexpr double kFarmEnd = 1270;
inline constexpr double kTownEnd = 2500;

// The stepping stone of each level, in map pixels (y down), level 1 first. The menu scene's
// level slots stand on the same points.
const std::array<Vec2, kMapLevels>& MapLevelSpots();

// A part of the map and the strip of x it covers, so each tile takes only what shows on it.
struct MapPiece {
  double left = 0;
  double right = 0;
  std::vector<Element> elements;
};

// The scenery of the three stages, drawn around the path (which is given as a dense line).
std::vector<MapPiece> FarmScenery(const std::vector<Vec2>& path);
std::vector<MapPiece> TownScenery(const std::vector<Vec2>& path);
std::vector<MapPiece> GraveyardScenery(const std::vector<Vec2>& path);
// The distance from a point to the path's centre line.
double DistanceToPath(const std::vector<Vec2>& path, Vec2 point);

// Tile `index` (0 to 2) of the map.
Document MapTile(int index);

}  // namespace lanehold::art
