/*
 * Checks the scene decorations that drift, travel, spin, pulse and expire, and the battle backdrop
 * with its picture per level. Decorations go through the real loader: each is written as a scene
 * file with its settings as attributes, added to the engine, and then watched while a counted
 * number of frames passes. Expected places are in world units and follow from speed times time,
 * with tolerances that allow for the frame step. The backdrop tests set the current level first
 * and load the scene afterwards, because the picture is chosen during loading.
 */
#include "battle/flow/Battle.h"
#include "core/MoveObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/flow/BackgroundController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/DataError.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

// A decoration inside a root scaled 1/360 like every scene's, so its settings are read from a
// file and its moves are in world units while its position is written in design pixels.
class MoveObjectTest : public testing::Test {
 protected:
  void SetUp() override { engine_.AddStartupObjects(); }

  // Adds a scene of its own holding one decoration "Thing_<n>" with the given MoveObject
  // settings, beside a target "Goal" at (360, 720) px, i.e. (1, 2) world units.
  GameObject& Add(const std::string& settings, const std::string& objectAttributes = "") {
    // Scenes pile up within a test, since adding one leaves the earlier ones loaded. A fresh
    // number keeps both the file name and the object name unique, so the lookup below finds the
    // new decoration and not an old one.
    const std::string number = std::to_string(++added_);
    engine_.WriteResource("Scenes/Deco_" + number + ".scene", R"(<Scene>
      <Object name="Deco Root" scale="0.00277777778">
        <Object name="Goal" x="360" y="720"/>
        <Object name="Thing_)" + number + "\" " + objectAttributes +
                                                                  R"(>
          <Component type="MoveObject" )" + settings + R"(/>
        </Object>
      </Object>
    </Scene>)");
    engine_->AddScene("Deco_" + number);
    // From here on thing_ and Mover() mean the newest decoration; a test that adds a second one
    // must be done with the first one's mover. If loading throws, this line is not reached and
    // thing_ stays as it was.
    thing_ = engine_->Find("Thing_" + number);
    return *thing_;
  }

  // Turns seconds into whole frames at 60 a second. The added half rounds to the nearest frame
  // instead of cutting off, so 0.95 gives 57 and a product just under 36 still gives 36.
  void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Needs a decoration that has been added and is still alive, as neither pointer is checked.
  MoveObject& Mover() { return *thing_->GetComponent<MoveObject>(); }

  test::TestEngine engine_;
  Ref<GameObject> thing_;
  int added_ = 0;
};

// Settings are attributes of the MoveObject component, while objectAttributes go on the object
// that carries it, such as its rotation.
struct DriftCase : test::Named {
  std::string settings;
  std::string objectAttributes;
  Vec2 afterOneSecond;  // world units
};

class DriftTest : public MoveObjectTest, public testing::WithParamInterface<DriftCase> {};

// Movement is measured from the place the object had after loading, so its position in the scene
// does not matter. A speed of 100 is 100 hundredths, or one world unit, after a second.
TEST_P(DriftTest, MovesItsSpeedInHundredthsOfAWorldUnitPerSecond) {
  GameObject& thing = Add(GetParam().settings, GetParam().objectAttributes);
  const Vec2 start = thing.Position();
  Seconds(1);
  const Vec2 moved = thing.Position() - start;
  EXPECT_NEAR(moved.x, GetParam().afterOneSecond.x, 1e-3);
  EXPECT_NEAR(moved.y, GetParam().afterOneSecond.y, 1e-3);
}

// Both loop rows turn back only after 5 seconds, so a single second shows nothing but the first
// direction. In the turned row a rotation of 90 degrees points the object's own x axis along world
// y, and a horizontal move of one unit ends at (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Modes, DriftTest,
    testing::Values(
        DriftCase{"Horizontal", R"(move="Horizontal" moveSpeed="100")", "", {1, 0}},
        DriftCase{"Vertical", R"(move="Vertical" moveSpeed="50")", "", {0, 0.5f}},
        DriftCase{"LoopLeftFirst",
                  R"(move="LoopHorizontal" moveSpeed="100" timeToMoveReverse="5")",
                  "",
                  {-1, 0}},
        DriftCase{"LoopUpFirst",
                  R"(move="LoopVertical" moveSpeed="100" timeToMoveReverse="5" isMoveUp="true")",
                  "",
                  {0, 1}},
        DriftCase{"AlongItsOwnTurnedAxis",
                  R"(move="Horizontal" moveSpeed="100")",
                  R"(rotation="90")",
                  {0, 1}},
        DriftCase{"SwitchedOff", R"(isMove="false" moveSpeed="100")", "", {0, 0}}),
    test::CaseName());

TEST_F(MoveObjectTest, NothingMovesSpinsOrPulsesWhileTimeStands) {
  // Time is stopped before the decoration exists, so it never sees a frame with time in it. Two
  // seconds of frames would otherwise cover four reverse times and outlast its lifetime of half a
  // second.
  engine_->GetClock().SetTimeScale(0);
  GameObject& thing = Add(R"(move="LoopHorizontal" moveSpeed="100" timeToMoveReverse="0.5"
      isRotation="true" rotateDirection="Z" rotateSpeed="5" isScale="true" maxSize="2" minSize="1" time="0.5"
      isAutoDestroy="true" timeToDestroy="0.5")");
  const Vec2 start = thing.Position();
  Seconds(2);
  ASSERT_TRUE(thing_);
  EXPECT_EQ(thing.Position(), start);
  EXPECT_EQ(thing.LocalRotation(), 0);
  EXPECT_EQ(thing.LocalScale(), (Vec2{1, 1}));
}

// At speed 50 it covers half a unit a second and turns every 2 seconds: one unit left, back to the
// start, then left again. One frame covers about 0.008, so a turn that comes a frame late shifts
// the result by about 0.017, still within the tolerance.
TEST_F(MoveObjectTest, LoopHorizontalTurnsBackEveryReverseTime) {
  GameObject& thing = Add(R"(move="LoopHorizontal" moveSpeed="50" timeToMoveReverse="2")");
  const float startX = thing.Position().x;
  const float expected[] = {-0.5f, -1, -0.5f, 0, -0.5f, -1};  // half a unit a second, left first
  for (float x : expected) {
    Seconds(1);
    EXPECT_NEAR(thing.Position().x - startX, x, 0.02)
        << "at " << engine_->GetClock().Time() << " s";
  }
}

// A speed of 60 is 0.01 units a frame. With the direction flipping each frame the steps cancel
// out, and the limit of 0.03 leaves room for three of them.
TEST_F(MoveObjectTest, ZeroReverseTimeFlipsEveryFrameAndLeavesOneWayDriftsAlone) {
  GameObject& looping = Add(R"(move="LoopHorizontal" moveSpeed="60" timeToMoveReverse="0")");
  const float startX = looping.Position().x;
  // Two frames pass before the direction is first sampled, so the comparison begins once the
  // flipping is under way.
  engine_.Frames(2);
  bool previous = Mover().isMoveRight;
  for (int frame = 0; frame < 6; ++frame) {
    engine_.Frames(1);
    EXPECT_NE(Mover().isMoveRight, previous) << "frame " << frame;
    previous = Mover().isMoveRight;
  }
  EXPECT_LT(std::abs(looping.Position().x - startX), 0.03) << "it shuffles on the spot";

  // The same zero reverse time on a one-way mode must change nothing: a second at speed 60 still
  // gives 0.6 units.
  GameObject& oneWay = Add(R"(move="Horizontal" moveSpeed="60" timeToMoveReverse="0")");
  const float oneWayStart = oneWay.Position().x;
  Seconds(1);
  EXPECT_NEAR(oneWay.Position().x - oneWayStart, 0.6, 1e-3);
}

TEST_F(MoveObjectTest, ToPositionArrivesOnceAndIgnoresALaterTarget) {
  GameObject& thing = Add(R"(move="ToPosition" toPosition="../Goal" timeToMoveToPosition="1")");
  Seconds(0.5f);
  EXPECT_TRUE(Mover().isMovingToPosition);
  EXPECT_GT(thing.Position().x, 0.5f) << "eases out: more than half way at half time";
  EXPECT_LT(thing.Position().x, 1);
  // Brings the total to 1.1 seconds, past the travel time of 1, so the object must stand on the
  // goal at (1, 2).
  Seconds(0.6f);
  EXPECT_NEAR(thing.Position().x, 1, 1e-4);
  EXPECT_NEAR(thing.Position().y, 2, 1e-4);

  // Moving the target after arrival shows that the finished run does not go on following it.
  Mover().toPosition->SetPosition({-3, -3});
  Seconds(1);
  EXPECT_NEAR(thing.Position().x, 1, 1e-4);
  EXPECT_NEAR(thing.Position().y, 2, 1e-4);
}

TEST_F(MoveObjectTest, ToPositionLoopStartsEachRunFromWhereTheFirstBegan) {
  GameObject& thing = Add(R"(move="ToPositionLoop" toPosition="../Goal" timeToMoveToPosition="1")");
  const Vec2 goal{1, 2};
  Seconds(0.95f);
  EXPECT_LT((thing.Position() - goal).Length(), 0.01);
  Seconds(0.1f);
  EXPECT_GT((thing.Position() - goal).Length(), 1) << "back near the start for the next run";
  Seconds(0.9f);
  EXPECT_LT((thing.Position() - goal).Length(), 0.01);
}

TEST_F(MoveObjectTest, ToPositionLoopFromStartStepsOnceThenStays) {
  GameObject& thing = Add(R"(move="ToPositionLoopFromStart" moveSpeed="100")");
  const float startX = thing.Position().x;
  Seconds(1);
  // Speed 100 is one unit a second, so a single step is a sixtieth of a unit; the other 59 frames
  // add nothing.
  EXPECT_NEAR(thing.Position().x - startX, 1.0f / 60.0f, 1e-5);
}

TEST_F(MoveObjectTest, ToPositionWithoutATargetSaysSoAndStays) {
  test::LogCapture log;
  GameObject& thing = Add(R"(move="ToPosition" timeToMoveToPosition="1")");
  const Vec2 start = thing.Position();
  Seconds(0.5f);
  EXPECT_EQ(thing.Position(), start);
  // Thirty frames passed, so a count of one means the missing target is reported once and not on
  // each frame. The log is captured before the scene is added, so an error raised while loading
  // would count too.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("\"Thing_1\""));
}

TEST_F(MoveObjectTest, SpinsTwentyDegreesASecondPerUnitOfSpeed) {
  GameObject& aroundZ =
      Add(R"(isMove="false" isRotation="true" rotateDirection="Z" rotateSpeed="1")");
  Seconds(1);
  EXPECT_NEAR(aroundZ.LocalRotation(), 20, 1e-3);

  // About x the turn shows edge-on: a quarter turn flattens it, half a turn shows it upside down.
  GameObject& aroundX =
      Add(R"(isMove="false" isRotation="true" rotateDirection="X" rotateSpeed="4.5")");
  // A speed of 4.5 times 20 is 90 degrees a second. The height shown is the cosine of the angle: 0
  // after one second, -1 after two, while the width stays 1.
  Seconds(1);
  EXPECT_NEAR(aroundX.LocalScale().y, 0, 1e-3);
  Seconds(1);
  EXPECT_NEAR(aroundX.LocalScale().y, -1, 1e-3);
  EXPECT_FLOAT_EQ(aroundX.LocalScale().x, 1);
}

// Each half second ends at one of the two sizes, the larger first. The size changes by 1.5 over 30
// frames, about 0.05 a frame on average, so the tolerance of 0.06 allows for being roughly one
// frame off.
TEST_F(MoveObjectTest, PulsesBetweenItsTwoSizes) {
  GameObject& thing = Add(R"(isMove="false" isScale="true" maxSize="2" minSize="0.5" time="0.5")");
  const float expected[] = {2, 0.5f, 2, 0.5f};
  for (float size : expected) {
    Seconds(0.5f);
    EXPECT_NEAR(thing.LocalScale().x, size, 0.06) << "at " << engine_->GetClock().Time() << " s";
    EXPECT_FLOAT_EQ(thing.LocalScale().y, thing.LocalScale().x);
  }
}

// Checked at 57 and 63 frames, on either side of the lifetime of 60. The reference turns empty
// once the object is gone.
TEST_F(MoveObjectTest, AutoDestroyRemovesTheObjectAfterItsLifetime) {
  Add(R"(isAutoDestroy="true" timeToDestroy="1")");
  Seconds(0.95f);
  EXPECT_TRUE(thing_);
  Seconds(0.1f);
  EXPECT_FALSE(thing_);
}

// Caught by hand and not with EXPECT_THROW, because the message matters: it must name the scene
// file, the names that are allowed and the one that was written.
TEST_F(MoveObjectTest, AnUnknownModeNameIsRefusedWithTheNamesThatFit) {
  try {
    Add(R"(move="Sideways")");
    FAIL() << "expected a DataError";
  } catch (const DataError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Deco_1.scene"), std::string::npos) << message;
    EXPECT_NE(message.find("Horizontal, LoopHorizontal"), std::string::npos) << message;
    EXPECT_NE(message.find("Sideways"), std::string::npos) << message;
  }
  EXPECT_THROW(Add(R"(rotateDirection="W")"), DataError);
}

// The shipped backdrop, as the battle scene instances it.
class BackgroundTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.WriteResource("Scenes/Backdrop.scene",
                          R"(<Scene><Instance template="Background"/></Scene>)");
    engine_.AddStartupObjects();
  }

  // The level has to be set before the scene loads. LoadScene replaces the previous scene, which
  // frees the slot for the new backdrop; AddScene would leave the first one in it, as the last
  // test here shows. The check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  BackgroundController& Load(int level) {
    Tables::LevelData->currentLevel = level;
    engine_->LoadScene("Backdrop");
    engine_.Frames(2);
    EXPECT_TRUE(Battle::Background);
    return *Battle::Background;
  }

  test::TestEngine engine_;
};

TEST_F(BackgroundTest, FindsItsRootCameraAndPicture) {
  BackgroundController& background = Load(1);
  ASSERT_TRUE(background.backgroudRoot);
  EXPECT_EQ(background.backgroudRoot->Name(), "Background Root");
  ASSERT_TRUE(background.myCamera);
  EXPECT_TRUE(background.myCamera->DrawsLayer("Background"));
  ASSERT_TRUE(background.backgroundTexture);
  EXPECT_EQ(background.backgroundTexture->Object().Name(), "BG");
}

TEST_F(BackgroundTest, PictureFollowsTheLevelRange) {
  // The pairs sit on both sides of each change: level 15 still has picture 1 and 16 has picture 2;
  // level 29 has picture 2 and 30 has picture 3.
  const std::pair<int, int> stages[] = {{1, 1}, {15, 1}, {16, 2}, {29, 2}, {30, 3}, {40, 3}};
  for (const auto& [level, stage] : stages) {
    EXPECT_EQ(Load(level).backgroundTexture->texture,
              "Textures/Background/bg_stage_" + std::to_string(stage))
        << "level " << level;
  }
}

TEST_F(BackgroundTest, ASecondBackdropLeavesTheSlotToTheFirst) {
  engine_->AddScene("Backdrop");
  // Read with no frame in between, so the backdrop must take the slot while its scene is being
  // added.
  const BackgroundController* first = Battle::Background.Get();
  ASSERT_NE(first, nullptr);
  engine_->AddScene("Backdrop");
  EXPECT_EQ(Battle::Background.Get(), first);
}

}  // namespace
}  // namespace lanehold
