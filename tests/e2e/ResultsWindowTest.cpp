// The results of a won and of a lost battle in a real window under Xvfb, on levels of their own:
// a level without zombies is won at once, and one fast zombie escapes in the next; the
// screenshots stay in the build tree.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/TableText.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::WindowRun;

bool IsButtonGreen(const RgbaImage::Pixel& p) {
  return p[1] > 150 && p[0] < 190 && p[2] < 130;
}

bool IsStarGold(const RgbaImage::Pixel& p) {
  return p[0] > 200 && p[1] > 150 && p[2] < 120;
}

// The defeat banner's dusk purple.
bool IsBannerPurple(const RgbaImage::Pixel& p) {
  return p[2] > p[1] + 15 && p[0] > p[1] + 5 && p[2] > 60;
}

class ResultsWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string level =
        "<NumberOfLanes>3</NumberOfLanes>"
        "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
        "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>";
    overlay_.Write("Data/Levels/LevelData.xml",
                   "<LevelDataCollection><Levels><Level>" + level + "</Level><Level>" + level +
                       "<Waves><Wave><Sequences><Sequence><Time>0.5</Time><Enemies><Enemy>"
                       "<EnemyID>04</EnemyID><Lane>2</Lane></Enemy></Enemies></Sequence>"
                       "</Sequences></Wave></Waves></Level><Level>" +
                       level + "</Level></Levels></LevelDataCollection>");
    // The shipped zombies, the runner made fast enough to escape within a second.
    std::string enemies =
        test::ReadFile(test::ShippedResources() / "Data/Characters/EnemyData.xml");
    const auto runner = enemies.find("<EnemyID>04</EnemyID>");
    ASSERT_NE(runner, std::string::npos);
    const auto speed = enemies.find("<MoveSpeed>", runner);
    const auto end = enemies.find("</MoveSpeed>", speed);
    ASSERT_NE(end, std::string::npos);
    enemies.replace(speed, end - speed, "<MoveSpeed>400");
    overlay_.Write("Data/Characters/EnemyData.xml", enemies);
    // Winning the first level announces nothing: the farmer of level 2 comes with the first unit.
    overlay_.Write(
        "Data/Characters/UnitData.xml",
        test::ShippedWith("Data/Characters/UnitData.xml", "<UnlockAtLevel>2</UnlockAtLevel>",
                          "<UnlockAtLevel>1</UnlockAtLevel>"));
  }

  std::vector<std::string> Level(int level) const {
    return {"--scene",     "Play",
            "--level",     std::to_string(level),
            "--resources", overlay_.Path().string()};
  }

  test::ScratchDir overlay_;
};

TEST_F(ResultsWindowTest, AWonBattleShowsThreeStarsAndItsRewardThenNextLeadsOn) {
  WindowRun run("victory");
  // The results open about 4 s in (the title, the first end test, 2 s) and their buttons have
  // arrived 3.3 s later; the script leaves room for slow first frames, which hold game time back.
  const auto result = run.Play("at 10 screenshot " + run.Shot("results.png").string() +
                                   "\nat 10.3 tap @NextButton\nat 13 quit\n",
                               Level(1));
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  const auto outcome = FindEvent(events, "level_result");
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->Field("victory"), "true");
  EXPECT_EQ(outcome->Field("stars"), "3");
  EXPECT_EQ(outcome->Field("gems"), "9");
  EXPECT_EQ(outcome->Field("starReward"), "187");
  EXPECT_TRUE(FindEvent(events, "sound", "name", "snd_victory_2"));
  EXPECT_EQ(test::EventsNamed(events, "camera_shake").size(), 3u);
  EXPECT_TRUE(FindEvent(events, "effect_created", "effect", "Effect_Star"));

  // Three gold stars over their slots, the next-level button on the right.
  const RgbaImage shot = run.Image("results.png");
  EXPECT_GT(test::CountPixels(shot, 430, 250, 420, 140, IsStarGold), 4000);
  EXPECT_GT(test::CountPixels(shot, 790, 570, 180, 60, IsButtonGreen), 3000);

  // Next: the dialog slides away, the curtain closes and the second level loads.
  EXPECT_TRUE(FindEvent(events, "dialog_closed", "dialog", "LevelCompleteDialog"));
  int battles = 0;
  for (const auto& loaded : test::EventsNamed(events, "scene_loaded")) {
    battles += loaded.Field("scene") == "Play";
  }
  EXPECT_EQ(battles, 2);
}

TEST_F(ResultsWindowTest, ALostBattleShowsTheDefeatBannerWithoutStarsOrNextButton) {
  WindowRun run("defeat");
  const auto result = run.Play("at 8.5 screenshot " + run.Shot("results.png").string() +
                                   "\nat 8.8 tap @MenuButton\nat 11 quit\n",
                               Level(2));
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  ASSERT_TRUE(FindEvent(events, "enemy_escaped"));
  const auto outcome = FindEvent(events, "level_result");
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->Field("victory"), "false");
  EXPECT_EQ(outcome->Field("stars"), "0");
  EXPECT_TRUE(FindEvent(events, "sound", "name", "snd_defeat"));
  EXPECT_TRUE(test::EventsNamed(events, "camera_shake").empty());

  const RgbaImage shot = run.Image("results.png");
  EXPECT_GT(test::CountPixels(shot, 430, 110, 420, 60, IsBannerPurple), 8000);
  EXPECT_LT(test::CountPixels(shot, 430, 250, 420, 140, IsStarGold), 200);
  EXPECT_LT(test::CountPixels(shot, 640, 560, 640, 80, IsButtonGreen), 200);
  EXPECT_TRUE(FindEvent(events, "scene_loaded", "scene", "Menu"));
}

}  // namespace
}  // namespace lanehold
