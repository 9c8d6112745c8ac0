// The battlefield's layout as the levels build it: every build position shows on the screen,
// clear of the card row and of its neighbours, left of where the jamming zombie stops, the
// zombies of every lane come in at a height on the screen, and what floats over a unit (its bars
// and badges) stays on the field and off the units of the other lanes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LaneController.h"
#include "battle/flow/LevelController.h"
#include "battle/units/UnitController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Widget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Local x of the enemies root where the jamming zombie stops; every unit stands left of it.
constexpr float kJammerStopX = 490;

// A rectangle in screen pixels (y down).
struct ScreenBox {
  float left, top, right, bottom;
  bool Overlaps(const ScreenBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// "Lane_2/*[3]", as a script names the position.
std::string Describe(const GameObject& position) {
  const auto& siblings = position.Parent()->Children();
  const auto index = std::find_if(siblings.begin(), siblings.end(),
                                  [&](const auto& child) { return child.get() == &position; }) -
                     siblings.begin();
  return position.Parent()->Name() + "/*[" + std::to_string(index) + "]";
}

class BattlefieldLayoutTest : public testing::Test {
 protected:
  // Builds the battlefield of the level of the table in the resources.
  void Build(int level) {
    engine_.Restart();
    engine_.WriteResource("Scenes/Battlefield.scene",
                          R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
    engine_.AddStartupObjects();
    Tables::LevelData->currentLevel = level;
    engine_->AddScene("Battlefield");
    engine_.Frames(1);
  }

  int LevelCount() {
    Build(1);
    return static_cast<int>(Tables::LevelData->levelDataCollection.ListLevelData.size());
  }

  ScreenBox OnScreen(const Collider& collider) const {
    const Camera& camera = *Battle::Gameplay->myCamera;
    const ColliderShape shape = collider.Shape();
    const Vec2 center = collider.WorldCenter();
    const Vec2 topLeft =
        camera.WorldToScreen(center + Vec2{-shape.halfExtents.x, shape.halfExtents.y});
    const Vec2 bottomRight =
        camera.WorldToScreen(center + Vec2{shape.halfExtents.x, -shape.halfExtents.y});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }

  // The band of the screen the unit cards' row takes.
  ScreenBox CardRow() const {
    GameObject* grid =
        Master::GetChildByName(Battle::Gameplay->gameplayRoot.Get(), "UnitSelectGrid");
    const float halfHeight = grid->GetComponent<Grid>()->cellHeight / 2;
    const Camera& camera = *Battle::Gameplay->myCamera;
    const float top = camera.WorldToScreen(grid->TransformPoint({0, halfHeight})).y;
    const float bottom = camera.WorldToScreen(grid->TransformPoint({0, -halfHeight})).y;
    return {0, top, Camera::kScreenWidth, bottom};
  }

  // Checks the layout the level built; `lanes` and `positions` are the level's counts.
  void ExpectFits(int lanes, int positions) {
    const LaneController& lane = *Battle::Lane;
    ASSERT_EQ(lane.listUnitAtPosition.size(), static_cast<std::size_t>(lanes * positions));
    const GameObject& enemies = *Battle::Gameplay->enemiesRoot;
    const ScreenBox cards = CardRow();
    std::vector<ScreenBox> boxes;
    for (const auto& [position, unit] : lane.listUnitAtPosition) {
      const Collider& collider = *position->GetComponent<Collider>();
      const ColliderShape shape = collider.Shape();
      const float rightEdge =
          enemies.InverseTransformPoint(collider.WorldCenter() + Vec2{shape.halfExtents.x, 0}).x;
      EXPECT_LT(rightEdge, kJammerStopX) << Describe(*position);
      const ScreenBox box = OnScreen(collider);
      EXPECT_GE(box.left, 0) << Describe(*position);
      EXPECT_LE(box.right, Camera::kScreenWidth) << Describe(*position);
      EXPECT_GE(box.top, 0) << Describe(*position);
      EXPECT_LE(box.bottom, Camera::kScreenHeight) << Describe(*position);
      EXPECT_FALSE(box.Overlaps(cards)) << Describe(*position);
      for (const ScreenBox& other : boxes) EXPECT_FALSE(box.Overlaps(other)) << Describe(*position);
      boxes.push_back(box);
    }
    const Camera& camera = *Battle::Gameplay->myCamera;
    for (const auto& [number, laneObject] : lane.positionOfLane) {
      const float feet = laneObject->LocalPosition().y - LevelController::kSpawnDropBelowLane;
      const float y = camera.WorldToScreen(laneObject->Parent()->TransformPoint({0, feet})).y;
      // The zombie is placed in the enemies root at its lane's local height: the two frames
      // must agree, or zombies walk above or below the units they fight.
      EXPECT_NEAR(enemies.TransformPoint({0, feet}).y,
                  laneObject->Parent()->TransformPoint({0, feet}).y, 1e-6f)
          << "zombies of lane " << number;
      EXPECT_GT(y, cards.bottom) << "zombies of lane " << number;
      EXPECT_LT(y, Camera::kScreenHeight) << "zombies of lane " << number;
    }
  }

  ScreenBox OnScreen(const Widget& widget) const {
    const Camera& camera = *Battle::Gameplay->myCamera;
    ScreenBox box{Camera::kScreenWidth, Camera::kScreenHeight, 0, 0};
    for (const Vec2 corner : widget.WorldCorners()) {
      const Vec2 screen = camera.WorldToScreen(corner);
      box = {std::min(box.left, screen.x), std::min(box.top, screen.y),
             std::max(box.right, screen.x), std::max(box.bottom, screen.y)};
    }
    return box;
  }

  // A unit of the kind on every build position, with every cue it can show turned on at once.
  struct PlacedUnit {
    int lane;
    ScreenBox body;
    std::vector<std::pair<std::string, ScreenBox>> cues;
  };
  std::vector<PlacedUnit> PlaceEverywhere(const std::string& unitId) {
    std::vector<PlacedUnit> placed;
    const auto blueprint = Master::GetUnitPrefabByID(unitId);
    if (!blueprint) return placed;
    for (const auto& [position, unused] : Battle::Lane->listUnitAtPosition) {
      const Ref<GameObject> unit =
          engine_->Instantiate(*blueprint, Battle::Gameplay->unitsRoot.Get());
      unit->SetPosition(position->Position());
      PlacedUnit shown{
          LaneController::LaneOfPosition(*position), OnScreen(*unit->GetComponent<Collider>()), {}};
      for (const char* cue : kCues) {
        GameObject* part = Master::GetChildByName(unit.Get(), cue);
        if (!part) continue;
        for (GameObject* up = part; up && up != unit.Get(); up = up->Parent()) up->SetActive(true);
        if (const auto* widget = part->GetComponent<Widget>()) {
          shown.cues.emplace_back(cue, OnScreen(*widget));
        }
      }
      placed.push_back(std::move(shown));
    }
    return placed;
  }

  void ExpectCuesInTheirLanes(const std::string& unitId) {
    const ScreenBox cards = CardRow();
    const auto units = PlaceEverywhere(unitId);
    ASSERT_FALSE(units.empty());
    for (const PlacedUnit& unit : units) {
      ASSERT_EQ(unit.cues.size(), std::size(kCues)) << "unit " << unitId;
      for (const auto& [cue, box] : unit.cues) {
        SCOPED_TRACE(std::string(cue) + " of unit " + unitId + " in lane " +
                     std::to_string(unit.lane));
        EXPECT_FALSE(box.Overlaps(cards));
        EXPECT_GE(box.top, cards.bottom);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.bottom, Camera::kScreenHeight);
        for (const PlacedUnit& other : units) {
          if (other.lane == unit.lane) continue;
          EXPECT_FALSE(box.Overlaps(other.body)) << "covers a unit of lane " << other.lane;
        }
      }
    }
  }

  static constexpr const char* kCues[] = {"HealthBar",   "ShootBar",     "UpgradeBar",
                                          "ReloadAlert", "UpgradeAlert", "UpgradePrice"};

  test::TestEngine engine_;
};

TEST_F(BattlefieldLayoutTest, EveryShippedLevelFitsItsPositionsOnTheScreenLeftOfTheJammer) {
  const int levels = LevelCount();
  ASSERT_GT(levels, 0);
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Build(level);
    const auto& data = Battle::Level->currentLevelData;
    ExpectFits(data.NumberOfLanes, data.NumberOfPositionsCanBuildUnitInLane);
  }
}

TEST_F(BattlefieldLayoutTest, EveryCueOfAUnitStaysOnTheFieldAndOffTheOtherLanesUnits) {
  const int levels = LevelCount();
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Build(level);
    ExpectCuesInTheirLanes("01");
  }
}

TEST_F(BattlefieldLayoutTest, FiveLanesOfSevenPositionsFit) {
  engine_.WriteResource(
      "Data/Levels/LevelData.xml",
      "<LevelDataCollection><Levels><Level><NumberOfLanes>5</NumberOfLanes>"
      "<NumberOfPositionsCanBuildUnitInLane>7</NumberOfPositionsCanBuildUnitInLane>"
      "<NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>0</InitialGold>"
      "<Waves><Wave><Sequences><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
      "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>"
      "</Level></Levels></LevelDataCollection>");
  Build(1);
  ExpectFits(5, 7);
}

}  // namespace
}  // namespace lanehold
