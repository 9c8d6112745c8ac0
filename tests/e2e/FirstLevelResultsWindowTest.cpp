// The shipped first level won in a real window under Xvfb as a player wins it, then its results,
// the new unit's announcement and the way on to the second level. The script waits for what it
// touches and the test checks what happened and in which order; the headless battle test pins
// the game-time windows.
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::WindowRun;

// The campaign's scripted player of the first level, once the first zombie walks in (the battle
// is on), until its battle is over (about 142 s in) and the results cover the field.
std::string WinTheFirstLevel() {
  return "at 4 move @Enemies/*[0]\n" + test::CampaignScript(1, 0, 155);
}

// Where the three stars pop in: the middle one is larger and higher.
struct StarSlot {
  int x, y, width, height;
};
constexpr StarSlot kStarSlots[3] = {{445, 290, 90, 80}, {590, 265, 100, 90}, {745, 290, 90, 80}};

TEST(FirstLevelResultsWindowTest,
     AWonFirstLevelPaysItsStarsAnnouncesTheFarmerAndNextPlaysLevelTwo) {
  WindowRun run("results");
  // The results' hint towards the menu would dim the stars in the screenshot.
  test::SaveEveryTutorialDone(run.DataDirectory());
  test::ScratchDir overlay;
  // The interstitials are another test's subject: here they would cover the results.
  overlay.Write("Settings.xml", test::ShippedSettingsWith("AdsEnabled", "false"));
  const std::string script = WinTheFirstLevel() +
                             // The second level's first unit, the pitchfork farmer.
                             "at +0 tap @OkButton\n" + test::WhenShown("NextButton") +
                             test::Rest(0.6) + "at +0 screenshot " +
                             run.Shot("victory.png").string() + "\nat +0 tap @NextButton\n" +
                             test::Rest(8) + "at +0 quit\n";
  const auto result =
      run.Play(script, {"--scene", "Play", "--level", "1", "--resources", overlay.Path().string()});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();

  // One energy a battle, charged as its scene starts; the results stop the battle, pay, and wait
  // for the announcement before their buttons lead on; the curtain starts the second level.
  EXPECT_TRUE(test::HappenInOrder(events, {{"scene_loaded", "scene", "Play"},
                                           {"energy", "reason", "battle"},
                                           {"battle_started", "level", "1"},
                                           {"unit_placed"},
                                           {"unit_needs_reload"},
                                           {"unit_reloaded"},
                                           {"battle_over", "zombiesEscaped", "0"},
                                           {"sound", "name", "snd_victory_2"},
                                           {"level_result", "victory", "true"},
                                           {"dialog_opened", "dialog", "LevelCompleteDialog"},
                                           {"sound", "name", "snd_getReward"},
                                           {"dialog_opened", "dialog", "NewUnitUnlockDialog"},
                                           {"button_clicked", "button", "OkButton"},
                                           {"dialog_closed", "dialog", "NewUnitUnlockDialog"},
                                           {"button_clicked", "button", "NextButton"},
                                           {"dialog_closed", "dialog", "LevelCompleteDialog"},
                                           {"scene_loaded", "scene", "Play"},
                                           {"energy", "reason", "battle"},
                                           {"battle_started", "level", "2"}}));
  int charges = 0;
  for (const auto& energy : test::EventsNamed(events, "energy")) {
    charges += energy.Field("reason") == "battle";
  }
  EXPECT_EQ(charges, 2) << "one charge a battle";
  const auto started = test::PositionOf(events, {"battle_started", "level", "2"});
  const auto outcome = test::FindEvent(events, "level_result");
  ASSERT_TRUE(started && outcome);
  EXPECT_GT(events.back().gameTime, outcome->gameTime + 1) << "game time runs on level 2";

  const int stars = static_cast<int>(outcome->Number("stars"));
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 3);
  EXPECT_GT(outcome->Number("gems"), 0);
  EXPECT_GT(outcome->Number("starReward"), 0);
  // The earned stars over their slots, the empty slots pale; the next-level button on the right.
  const RgbaImage shot = run.Image("victory.png");
  for (int i = 0; i < 3; ++i) {
    const StarSlot& slot = kStarSlots[i];
    const int gold =
        test::CountPixels(shot, slot.x, slot.y, slot.width, slot.height, test::IsStarGold);
    if (i < stars) {
      EXPECT_GT(gold, 1200) << "star " << i + 1;
    } else {
      EXPECT_LT(gold, 200) << "star " << i + 1;
    }
  }
  EXPECT_GT(test::CountPixels(shot, 790, 570, 180, 60, test::IsButtonGreen), 3000);
}

}  // namespace
}  // namespace lanehold
