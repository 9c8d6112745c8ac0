// The results of a won and of a lost battle in a real window under Xvfb, on levels of their own:
// a level without zombies is won at once, and one sprinter escapes in the next. The script
// waits for what it touches, so the test holds however fast the window runs; the screenshots
// stay in the build tree.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/MenuProgress.h"
#include "support/TableText.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::WindowRun;

// The defeat banner's dusk purple.
bool IsBannerPurple(const RgbaImage::Pixel& p) {
  return p[2] > p[1] + 15 && p[0] > p[1] + 5 && p[2] > 60;
}

// The lines that wait for a results button to have slid in, take a screenshot and tap it.
std::string ShotThenTap(const std::string& button, const std::filesystem::path& shot) {
  return test::WhenShown(button) + test::Rest(0.6) + "at +0 screenshot " + shot.string() +
         "\nat +0 tap @" + button + "\n";
}

// Places the first unit in lane 1 before the first level's shambler comes; the results open about
// eight seconds later.
constexpr const char* kWin = "at 3.7 drag @UnitSelectGrid/*[0] @Lane_1/*[1] 0.4\n";

class ResultsWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string level =
        "<NumberOfLanes>3</NumberOfLanes>"
        "<NumberOfPositionsCanBuildUnitInLane>5</NumberOfPositionsCanBuildUnitInLane>"
        "<NumberOfUnitsAllowedDead>5</NumberOfUnitsAllowedDead><InitialGold>150</InitialGold>";
    // The first and the last level: a shambler that the unit the script places first kills
    // with its first shot (kWin); the second: a sprinter.
    const std::string win =
        "<Waves><Wave><Sequences><Sequence><Time>6</Time><Enemies><Enemy><EnemyID>01</EnemyID>"
        "<Lane>1</Lane></Enemy></Enemies></Sequence></Sequences></Wave></Waves>";
    overlay_.Write("Data/Levels/LevelData.xml",
                   "<LevelDataCollection><Levels><Level>" + level + win + "</Level><Level>" +
                       level +
                       "<Waves><Wave><Sequences><Sequence><Time>0.5</Time><Enemies><Enemy>"
                       "<EnemyID>04</EnemyID><Lane>2</Lane></Enemy></Enemies></Sequence>"
                       "</Sequences></Wave></Waves></Level><Level>" +
                       level + win + "</Level></Levels></LevelDataCollection>");
    // The shipped zombies, the sprinter made fast enough to escape within a second.
    std::string enemies =
        test::ReadFile(test::ShippedResources() / "Data/Characters/EnemyData.xml");
    const auto sprinter = enemies.find("<EnemyID>04</EnemyID>");
    ASSERT_NE(sprinter, std::string::npos);
    const auto speed = enemies.find("<MoveSpeed>", sprinter);
    const auto end = enemies.find("</MoveSpeed>", speed);
    ASSERT_NE(end, std::string::npos);
    enemies.replace(speed, end - speed, "<MoveSpeed>400");
    // The shambler comes within reach at once and falls to its first hit.
    const auto shambler = enemies.find("<EnemyID>01</EnemyID>");
    for (const auto& [element, value] : {std::pair{"Health", "0"}, std::pair{"MoveSpeed", "100"}}) {
      const auto start = enemies.find(std::string("<") + element + ">", shambler);
      const auto stop = enemies.find(std::string("</") + element + ">", start);
      enemies.replace(start, stop - start, std::string("<") + element + ">" + value);
    }
    overlay_.Write("Data/Characters/EnemyData.xml", enemies);
    // Winning the first level announces nothing: the farmer of level 2 comes with the first unit.
    overlay_.Write(
        "Data/Characters/UnitData.xml",
        test::ShippedWith("Data/Characters/UnitData.xml", "<UnlockAtLevel>2</UnlockAtLevel>",
                          "<UnlockAtLevel>1</UnlockAtLevel>"));
    // The interstitials are another test's subject: here they would cover the results.
    overlay_.Write("Settings.xml", test::ShippedSettingsWith("AdsEnabled", "false"));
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
  // The tutorials would dim the battle and the results in the screenshots.
  test::SaveEveryTutorialDone(run.DataDirectory());
  // The second level's sprinter shows once its battle runs.
  const auto result = run.Play(std::string(kWin) + test::Rest(6) +
                                   ShotThenTap("NextButton", run.Shot("results.png")) +
                                   test::WhenShown("Enemies/*[0]") + "at +0 quit\n",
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
  EXPECT_GT(test::CountPixels(shot, 430, 250, 420, 140, test::IsStarGold), 4000);
  EXPECT_GT(test::CountPixels(shot, 790, 570, 180, 60, test::IsButtonGreen), 3000);

  // Next: the dialog slides away, the curtain closes and the second level starts.
  EXPECT_TRUE(test::HappenInOrder(events, {{"button_clicked", "button", "NextButton"},
                                           {"dialog_closed", "dialog", "LevelCompleteDialog"},
                                           {"scene_loaded", "scene", "Play"},
                                           {"battle_started", "level", "2"},
                                           {"enemy_spawned"}}));
}

TEST_F(ResultsWindowTest, ALostBattleShowsTheDefeatBannerWithoutStarsOrNextButton) {
  WindowRun run("results");
  const auto result = run.Play(ShotThenTap("MenuButton", run.Shot("defeat.png")) +
                                   test::WhenShown("BackButton") + "at +0 quit\n",
                               Level(2));
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(test::HappenInOrder(events, {{"enemy_escaped"},
                                           {"battle_over", "zombiesEscaped", "1"},
                                           {"sound", "name", "snd_defeat"},
                                           {"level_result", "victory", "false"},
                                           {"dialog_opened", "dialog", "LevelCompleteDialog"},
                                           {"button_clicked", "button", "MenuButton"},
                                           {"dialog_closed", "dialog", "LevelCompleteDialog"},
                                           {"scene_loaded", "scene", "Menu"}}));
  const auto outcome = FindEvent(events, "level_result");
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->Field("stars"), "0");
  EXPECT_EQ(outcome->Field("gems"), "0");
  EXPECT_TRUE(test::EventsNamed(events, "camera_shake").empty());

  // The dusk banner, empty star slots, and only the menu and replay buttons.
  const RgbaImage shot = run.Image("defeat.png");
  EXPECT_GT(test::CountPixels(shot, 430, 110, 420, 60, IsBannerPurple), 8000);
  EXPECT_LT(test::CountPixels(shot, 430, 250, 420, 140, test::IsStarGold), 200);
  EXPECT_LT(test::CountPixels(shot, 640, 560, 640, 80, test::IsButtonGreen), 200);
}

TEST_F(ResultsWindowTest, ReplayWithoutEnergyOpensTheEnergyDialogAndPayingWithGemsPlaysAgain) {
  WindowRun run("results");
  // No energy and 100 gems, the clock where the game was left: no energy comes meanwhile.
  test::SaveProtectedValues(run.DataDirectory(),
                            {{"Energy", 0}, {"Gem", 100}, {"lastTimeRemainingEnergy", 300}},
                            {{"lastTimeInGame", "2030-06-15 12:00:00"}});
  auto arguments = Level(2);
  arguments.insert(arguments.end(), {"--wall-clock", "2030-06-15 12:00:00"});
  // The replayed battle's sprinter shows once it runs.
  const auto result = run.Play(test::TapWhenSettled("ReplayButton") +
                                   ShotThenTap("UseGemButton", run.Shot("energy.png")) +
                                   test::WhenShown("Enemies/*[0]") + "at +0 quit\n",
                               arguments);
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  // The results slide away and hand over to the energy dialog; five energy for 5 × 15 gems,
  // then the replayed battle charges one, once.
  EXPECT_TRUE(test::HappenInOrder(events, {{"button_clicked", "button", "ReplayButton"},
                                           {"dialog_closed", "dialog", "LevelCompleteDialog"}}));
  EXPECT_TRUE(test::HappenInOrder(events, {{"level_result", "victory", "false"},
                                           {"button_clicked", "button", "ReplayButton"},
                                           {"dialog_opened", "dialog", "FillEnergyDialog"},
                                           {"button_clicked", "button", "UseGemButton"},
                                           {"energy", "reason", "gems"},
                                           {"dialog_closed", "dialog", "FillEnergyDialog"},
                                           {"scene_loaded", "scene", "Play"},
                                           {"energy", "reason", "battle"},
                                           {"battle_started", "level", "2"},
                                           {"enemy_spawned"}}));
  const auto paid = test::PositionOf(events, {"energy", "reason", "gems"});
  ASSERT_TRUE(paid);
  EXPECT_EQ(events[*paid].Number("energy"), 5);
  int charges = 0;
  for (std::size_t i = *paid; i < events.size(); ++i) {
    if (events[i].name == "energy" && events[i].Field("reason") == "battle") {
      ++charges;
      EXPECT_EQ(events[i].Number("energy"), 4);
    }
  }
  EXPECT_EQ(charges, 1);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Gem"), 25);

  // The energy dialog over the lost battle: its green gem button (75) left, the video right.
  const RgbaImage shot = run.Image("energy.png");
  EXPECT_GT(test::CountPixels(shot, 380, 425, 220, 60, test::IsButtonGreen), 5000);
  EXPECT_GT(test::CountPixels(shot, 680, 425, 220, 60, test::IsOrange), 5000);
}

}  // namespace
}  // namespace lanehold
