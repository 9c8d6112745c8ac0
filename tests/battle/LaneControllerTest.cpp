// The lanes of a battlefield: their layout, the characters in them and the build positions.
#include <gtest/gtest.h>

#include "battle/flow/Battle.h"
#include "battle/flow/LaneController.h"
#include "battle/flow/LevelController.h"
#include "core/Master.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// Checks the lane controller's bookkeeping on a small battle: how the lanes are laid out, which
// characters stand in them, and which build positions are free, shown or tinted. SetUp writes the
// level, loads the scene and takes the controller from Battle::Lane; the tests then call it
// directly and read the scene objects back. No frame runs after SetUp, so each effect checked has
// to show as soon as the call returns. Lanes are counted from 1, positions within a lane from 0.
class LaneControllerTest : public testing::Test {
 protected:
  // The resources are written first, so that the level and scene loaded afterwards are these. The
  // table does list one wave, but its Time of 1000 lies far beyond the single frame run here. If
  // the closing assertion fails, the test body is skipped and lanes_ is not dereferenced.
  void SetUp() override {
    // Three lanes of seven positions, and no waves: the lanes stay as they were built.
    engine_.WriteResource(
        "Data/Levels/LevelData.xml",
        "<LevelDataCollection><Levels><Level><NumberOfLanes>3</NumberOfLanes>"
        "<NumberOfPositionsCanBuildUnitInLane>7</NumberOfPositionsCanBuildUnitInLane>"
        "<NumberOfUnitsAllowedDead>3</NumberOfUnitsAllowedDead><InitialGold>0</InitialGold>"
        "<Waves><Wave><Sequences><Sequence><Time>1000</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
        "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>"
        "</Level></Levels></LevelDataCollection>");
    engine_.WriteResource("Scenes/Battlefield.scene",
                          R"(<Scene><Instance template="Battle/Gameplay Root"/></Scene>)");
    engine_.AddStartupObjects();
    engine_->AddScene("Battlefield");
    engine_.Frames(1);
    lanes_ = Battle::Lane.Get();
    ASSERT_NE(lanes_, nullptr);
  }

  GameObject& Character(const char* tag, int lane) {
    GameObject& character = *engine_->CreateObject(tag);
    character.SetTag(tag);
    lanes_->SetCharacterAtLane(character, lane);
    return character;
  }
  // at() throws for a lane the level lacks, so a wrong number stops the test instead of adding an
  // empty entry.
  GameObject& Position(int lane, int index) const {
    return *lanes_->positionOfLane.at(lane)->Child(index);
  }
  Color IconColour(int lane, int index) const {
    return Master::GetComponentOfChild<SpriteRenderer>(&Position(lane, index), "Icon")->GetColor();
  }

  test::TestEngine engine_;
  LaneController* lanes_ = nullptr;
};

TEST_F(LaneControllerTest, BuildsNamedLanesWithHiddenPositionsInRows) {
  ASSERT_EQ(lanes_->positionOfLane.size(), 3u);
  // 3 lanes × 7 positions = 21 entries, present before any unit is placed.
  EXPECT_EQ(lanes_->listUnitAtPosition.size(), 21u);
  for (int lane = 1; lane <= 3; ++lane) {
    const GameObject& laneObject = *lanes_->positionOfLane.at(lane);
    EXPECT_EQ(laneObject.Name(), "Lane_" + std::to_string(lane));
    ASSERT_EQ(laneObject.ChildCount(), 7);
    for (int index = 0; index < 7; ++index) {
      EXPECT_FALSE(Position(lane, index).ActiveSelf());
      EXPECT_EQ(LaneController::LaneOfPosition(Position(lane, index)), lane);
    }
    // Positions step rightwards; lanes stack downwards.
    EXPECT_GT(Position(lane, 1).Position().x, Position(lane, 0).Position().x);
    if (lane > 1) {
      EXPECT_LT(laneObject.Position().y, lanes_->positionOfLane.at(lane - 1)->Position().y);
    }
  }
}

TEST_F(LaneControllerTest, QueriesSkipCharactersThatDied) {
  GameObject& dead = Character("Enemy", 2);
  GameObject& alive = Character("Enemy", 2);
  Character("Unit", 2);
  // The dead enemy is not taken out of the lane first, so the query itself has to pass over it: of
  // three characters registered, one is left with the tag.
  engine_->DestroyImmediate(dead.SelfRef());
  const auto enemies = lanes_->GetCharactersInLaneByTag(2, "Enemy");
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0].Get(), &alive);
  EXPECT_TRUE(lanes_->isExistCharacterByTagInLane(2, "Unit"));
  EXPECT_FALSE(lanes_->isExistCharacterByTagInLane(1, "Enemy"));

  // The removed enemy still exists in the scene, so the answer must come from the lanes' own
  // record.
  lanes_->RemoveCharacterAtLane(2, alive);
  EXPECT_FALSE(lanes_->isExistCharacterByTagInAllLane("Enemy"));
}

TEST_F(LaneControllerTest, AllLanesMeansTheLevelsLanesOnly) {
  Character("Enemy", 4);  // a lane the level does not have
  EXPECT_FALSE(lanes_->isExistCharacterByTagInAllLane("Enemy"));
  Character("Enemy", 3);
  EXPECT_TRUE(lanes_->isExistCharacterByTagInAllLane("Enemy"));
}

TEST_F(LaneControllerTest, ShowsOnlyFreePositionsAndADeadUnitFreesItsOwn) {
  GameObject& unit = *engine_->CreateObject("Unit");
  lanes_->SetUnitAtPosition(Position(1, 2), unit);
  lanes_->ShowUnitPositionsAvailable();
  EXPECT_FALSE(Position(1, 2).ActiveSelf());
  EXPECT_TRUE(Position(1, 3).ActiveSelf());

  // Nothing tells the controller of the death; the position shows as free at the next
  // ShowUnitPositionsAvailable.
  engine_->DestroyImmediate(unit.SelfRef());
  lanes_->ShowUnitPositionsAvailable();
  EXPECT_TRUE(Position(1, 2).ActiveSelf());
  lanes_->HideUnitPosition();
  EXPECT_FALSE(Position(1, 3).ActiveSelf());
}

TEST_F(LaneControllerTest, TintsThePositionUnderThePointerAndWhitensTheRest) {
  lanes_->ShowUnitPositionsAvailable();
  lanes_->ChangeColorPosition({Position(2, 4).SelfRef()});
  EXPECT_EQ(IconColour(2, 4), (Color{0, 1, 1, 1}));
  EXPECT_EQ(IconColour(2, 3), Color::White());
  EXPECT_EQ(IconColour(1, 4), Color::White());
  lanes_->ChangeColorPosition({});  // nothing under the pointer: colours stay
  EXPECT_EQ(IconColour(2, 4), (Color{0, 1, 1, 1}));
}

TEST_F(LaneControllerTest, TintKeepsThePositionUnderThePointerAmongOtherObjects) {
  lanes_->ShowUnitPositionsAvailable();
  const Ref<GameObject> dragged = engine_->CreateObject("Unit");
  const Ref<GameObject> lane = lanes_->positionOfLane.at(2);
  const Ref<GameObject> first = Position(2, 4).SelfRef();
  const Ref<GameObject> second = Position(2, 5).SelfRef();
  struct Case {
    const char* name;
    std::vector<Ref<GameObject>> underPointer;
    // Null when no position is under the pointer: it equals no position's address, so white is
    // expected throughout.
    const GameObject* tinted;
  };
  // The cases share one set of lanes, so their order matters. The fourth leaves position 5 tinted,
  // and the last, a list without positions, must whiten it again, whereas an empty list would
  // leave it tinted.
  const std::vector<Case> cases{
      {"position then others", {first, dragged, lane}, first.Get()},
      {"others then position", {dragged, lane, first}, first.Get()},
      {"two positions: the last decides", {second, dragged, first}, first.Get()},
      {"the other order", {first, second, lane}, second.Get()},
      {"no position", {dragged, lane}, nullptr},
  };
  for (const auto& [name, underPointer, tinted] : cases) {
    lanes_->ChangeColorPosition(underPointer);
    // 4 and 5 are the positions the cases list; 3 is a neighbour that must stay white.
    for (int index : {3, 4, 5}) {
      const bool expected = &Position(2, index) == tinted;
      EXPECT_EQ(IconColour(2, index), (expected ? Color{0, 1, 1, 1} : Color::White()))
          << name << ", position " << index;
    }
  }
}

}  // namespace
}  // namespace lanehold
