// Units in a real window under Xvfb: a first level of three lanes played through the whole life
// of a unit (support/UnitsBattle.h) to victory, and the card row over the cues of the top lane's
// units on a five-lane level of the test's own. The tests check what happens, in which order, and
// what the screenshots show; the headless battle tests pin the game-time windows. The screenshots
// stay in the build tree.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/MenuProgress.h"
#include "support/TableText.h"
#include "support/UnitsBattle.h"

namespace lanehold {
namespace {

using test::CountPixels;
using test::WindowRun;

// The cream of a cue's bubble.
bool IsCueCream(const RgbaImage::Pixel& p) {
  return p[0] > 235 && p[1] > 225 && p[2] > 180 && p[2] < 235;
}

// A coin's gold, lit or shaded.
bool IsCoinGold(const RgbaImage::Pixel& p) {
  return p[0] > 180 && p[1] > 100 && p[1] < 210 && p[2] < 110 && p[0] > p[2] + 100;
}

// The twin gunner's shirt.
bool IsShirtRed(const RgbaImage::Pixel& p) {
  return p[0] > 150 && p[1] < 80 && p[2] < 80;
}

// The pale ring of a free build position over the grass.
bool IsPositionRing(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 200 && p[2] > 150;
}

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

ScreenPoint PointOf(const test::LoggedEvent& touch) {
  return {static_cast<int>(touch.Number("x")), static_cast<int>(touch.Number("y"))};
}

// Where a finger went down on the object, at or after `from`; the test stops when it never did.
ScreenPoint TouchedAt(const std::vector<test::LoggedEvent>& events, const std::string& name,
                      std::size_t from = 0) {
  const auto touch = test::TouchOn(events, name, from);
  EXPECT_TRUE(touch) << "no touch on " << name;
  return touch ? PointOf(events[*touch]) : ScreenPoint{};
}

// A unit's badges sit behind its head, inside its own lane: their bubble 32 px wide, its middle
// 16 px left of and 28 px above the unit's.
constexpr int kCueBack = 16;
constexpr int kCueRise = 28;
constexpr int kCueSize = 32;

// What of a bubble's cream a shown badge leaves visible at least.
constexpr int kCueCream = 60;

int CueCreamOver(const RgbaImage& image, ScreenPoint unit) {
  return CountPixels(image, unit.x - kCueBack - kCueSize / 2, unit.y - kCueRise - kCueSize / 2,
                     kCueSize, kCueSize, IsCueCream);
}

TEST(UnitsBattleWindowTest, ThreeKindsFightAreReloadedAndOneIsUpgradedUntilTheFirstLevelIsWon) {
  WindowRun run("battle");
  const test::UnitsBattle battle(run.DataDirectory());
  const auto result =
      run.Play(battle.Script({run.Shot("dragging.png").string(),
                              run.Shot("full_swing.png").string(), run.Shot("won.png").string()}),
               battle.Arguments());
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  test::ExpectTheWholeLifeOfUnits(events);

  // While the rifleman is dragged, the free positions show, his own among them.
  const ScreenPoint dropped = TouchedAt(events, "Unit_03");
  EXPECT_GT(CountPixels(run.Image("dragging.png"), dropped.x - 32, dropped.y - 20, 64, 40,
                        IsPositionRing),
            100);
  EXPECT_LT(CountPixels(run.Image("full_swing.png"), dropped.x - 32, dropped.y - 20, 64, 40,
                        IsPositionRing),
            30);

  // In full swing the rifleman waits for his reload under his cue, and a coin lies where the
  // next tap found it (spinning: seen edge on, it shows about a third of its face).
  const auto rifleman = test::FindEvent(events, "unit_placed", "unit", "03");
  ASSERT_TRUE(rifleman);
  const auto dry = test::PositionOf(events, {"unit_needs_reload", "id", rifleman->Field("id")});
  ASSERT_TRUE(dry);
  const RgbaImage swing = run.Image("full_swing.png");
  EXPECT_GT(CueCreamOver(swing, TouchedAt(events, "Unit_03", *dry)), kCueCream);
  const ScreenPoint coin = TouchedAt(events, "GoldDrop", *dry);
  EXPECT_GT(CountPixels(swing, coin.x - 20, coin.y - 20, 40, 40, IsCoinGold), 60);
}

// Five lanes: the top lane's units stand just under the card row; their cues stay under it.
class TopLaneWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    overlay_.Write(
        "Data/Levels/LevelData.xml",
        "<LevelDataCollection><Levels><Level><NumberOfLanes>5</NumberOfLanes>"
        "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
        "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>500</InitialGold>"
        "<Waves><Wave><Sequences><Sequence><Time>0.5</Time><Enemies>"
        "<Enemy><EnemyID>01</EnemyID><Lane>1</Lane></Enemy>"
        "<Enemy><EnemyID>01</EnemyID><Lane>3</Lane></Enemy>"
        "</Enemies></Sequence></Sequences></Wave></Waves></Level></Levels>"
        "</LevelDataCollection>");
    // The twin gunner reaches across the lane and runs dry after one shot, so that his reload
    // cue shows at once.
    overlay_.Write("Data/Characters/UnitData.xml",
                   test::Replaced(test::ShippedWith("Data/Characters/UnitData.xml",
                                                    "<Range>100</Range>", "<Range>300</Range>"),
                                  "<NumberOfAmmoToReload>8</NumberOfAmmoToReload>",
                                  "<NumberOfAmmoToReload>1</NumberOfAmmoToReload>"));
  }

  std::vector<std::string> Arguments() const {
    return {"--scene", "Play", "--level", "1", "--resources", overlay_.Path().string()};
  }

  test::ScratchDir overlay_;
};

TEST_F(TopLaneWindowTest, TheTopLaneCuesShowUnderTheCardRowAndADraggedUnitAboveIt) {
  WindowRun run("top_lane");
  // The tutorials would dim the battle in the screenshots.
  test::SaveEveryTutorialDone(run.DataDirectory());
  const auto result = run.Play(
      "at 4 drag @UnitSelectGrid/*[0] @Lane_1/*[1] 0.5\n"
      "at 8 drag @UnitSelectGrid/*[0] @Lane_3/*[1] 0.5\n"
      "at 9 move @Units/*[0]/General/ReloadAlert\n"
      "at 9.01 move @Units/*[1]/General/ReloadAlert\n"
      "at 9.02 screenshot " +
          run.Shot("cues.png").string() +
          "\n"
          // The card has cooled down; its unit is held over the next card.
          "at 12 down @UnitSelectGrid/*[0]\n"
          "at 12.3 move @UnitSelectGrid/*[1]\n"
          "at 12.7 screenshot " +
          run.Shot("dragging.png").string() +
          "\n"
          "at 12.8 move @Lane_5/*[1]\n"
          "at 13.1 up\n"
          "at 13.5 tap @Units/*[0]\n"
          "at 14 tap @Units/*[1]\n"
          "at 14.5 quit\n",
      Arguments());
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  const auto top = test::TouchOn(events, "Unit_01", 0);
  ASSERT_TRUE(top);
  const ScreenPoint topUnit = PointOf(events[*top]);
  const ScreenPoint lowerUnit = TouchedAt(events, "Unit_01", *top + 1);
  const ScreenPoint card = TouchedAt(events, "UnitSelect_01");

  // The top lane's cue stays below the card row (136 px high) and shows whole, like the third
  // lane's.
  EXPECT_GT(topUnit.y - kCueRise - kCueSize / 2, card.y + 68);
  const RgbaImage cues = run.Image("cues.png");
  EXPECT_GT(CueCreamOver(cues, lowerUnit), kCueCream);
  EXPECT_GT(CueCreamOver(cues, topUnit), kCueCream);

  // The unit held over the next card (a locked one, 110 px further) draws above it.
  const auto shirtOverNextCard = [&](const RgbaImage& image) {
    return CountPixels(image, card.x + 110 - 55, card.y - 68, 110, 136, IsShirtRed);
  };
  EXPECT_GT(shirtOverNextCard(run.Image("dragging.png")), 60);
  EXPECT_LT(shirtOverNextCard(cues), 10);
}

}  // namespace
}  // namespace lanehold
