// The way through the menus in a real window under Xvfb: from the title screen to the map, the
// first level won as a player wins it and back on the map with the second level open; and, for a
// player with stars and gems to spend, a unit's stat level and a skill level bought in their
// panels, then the free-reward dialog. The tests check what happens, in which order, and what the
// screenshots show; the headless battle and panel tests pin the times and values. The screenshots
// stay in the build tree (menu_map.png, menu_units.png, menu_skills.png, menu_free_reward.png).
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "platform/save/Preferences.h"
#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::FindEvent;
using test::HappenInOrder;
using test::WindowRun;

bool IsLitGold(const RgbaImage::Pixel& p) {
  return p[0] > 220 && p[1] > 150 && p[2] < 110;
}
// The full green of a button that can be touched; a dimmed one is paler.
bool IsBrightGreen(const RgbaImage::Pixel& p) {
  return p[1] - p[0] > 60 && p[1] - p[2] > 80;
}
bool IsBlue(const RgbaImage::Pixel& p) {
  return p[2] > p[0] + 30 && p[2] > 90;
}
// The dusk of a locked icon's backdrop.
bool IsLockedPurple(const RgbaImage::Pixel& p) {
  return p[2] > p[1] + 15 && p[0] > p[1] && p[2] > 50;
}

// The first level as the campaign's scripted player wins it, its times 9 s later than in a run
// that starts in the battle, its first drag also finishing the first battle's tutorial; then the
// unlock dialog's OK and the results' menu button.
std::string WinTheFirstLevel(const std::string& mapShot) {
  const std::string script =
      "at 1 tap @Button_Play\n"
      "at +2.5 tap @LevelSelect_1\n"
      // The first battle's tutorial waits for a gunner from about 7 s in, once the level's title
      // has crossed the screen; the battle starts when he stands.
      + test::CampaignScript(1, 9, 155);
  // The battle is over about 151 s in; the unlock dialog opens over the results.
  return script + "at +1 tap @OkButton\nat +3 tap @MenuButton\nat +2.5 screenshot " + mapShot +
         "\nat +0.5 quit\n";
}

TEST(MenuJourneyWindowTest, FromTheTitleScreenTheFirstLevelIsWonAndTheMapOpensTheSecond) {
  WindowRun run("menu");
  // Back on the map the unit upgrade's or the free reward's hint would dim it; the tutorial
  // window test follows the first.
  test::SaveTutorialsDone(run.DataDirectory(), {4, 5});
  const auto result = run.Play(WinTheFirstLevel(run.Shot("map.png").string()), {"--seed", "3"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"scene_loaded", "scene", "FirstMenu"},
                                     {"button_clicked", "button", "Button_Play"},
                                     {"scene_loaded", "scene", "Menu"},
                                     {"button_clicked", "button", "LevelSelect_1"},
                                     {"scene_loaded", "scene", "Play"},
                                     // The first battle waits for its first unit.
                                     {"tutorial", "step", "2"},
                                     {"unit_placed", "lane", "1"},
                                     {"battle_started", "level", "1"},
                                     {"unit_needs_reload"},
                                     {"unit_reloaded"},
                                     {"coin_collected"},
                                     {"battle_over", "zombiesEscaped", "0"},
                                     {"level_result", "victory", "true"},
                                     {"dialog_opened", "dialog", "NewUnitUnlockDialog"},
                                     {"button_clicked", "button", "OkButton"},
                                     {"button_clicked", "button", "MenuButton"},
                                     {"scene_loaded", "scene", "Menu"},
                                     {"quit"}}));
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "LastLevel"), 1);
  // Back on the map, level 2's button stands on its stone at (178, 454) beside level 1's.
  const RgbaImage map = run.Image("map.png");
  EXPECT_GT(test::PlaquePixels(map, 178, 454), 100);
  EXPECT_GT(test::PlaquePixels(map, 90, 511), 100);
}

TEST(MenuJourneyWindowTest, APlayerWithStarsAndGemsBuysAStatOfTheFarmerAndALevelOfTheBlast) {
  WindowRun run("menu");
  // Two levels won: the farmer and the blast charge are unlocked.
  test::SaveProtectedValues(run.DataDirectory(), {{"LastLevel", 2}, {"Star", 400}, {"Gem", 30}});
  const auto result = run.Play(
      "at 1 tap @UnitButton\n"
      "at +1.8 tap @Unit_02_Unlocked/Icon\n"
      "at +0.5 tap @Damage/Upgrade/UpgradeButton/BuyButton\n"
      "at +0.8 screenshot " +
          run.Shot("units.png").string() +
          "\n"
          "at +0.2 tap @BackButton\n"
          "at +1.8 tap @SkillButton\n"
          "at +1.8 tap @Skill_01/UpgradeButton/BuyButton\n"
          "at +0.8 screenshot " +
          run.Shot("skills.png").string() +
          "\n"
          "at +0.2 tap @BackButton\n"
          "at +1.8 dialog FreeRewardDialog\n"
          "at +1 screenshot " +
          run.Shot("free_reward.png").string() + "\nat +0.2 quit\n",
      {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"button_clicked", "button", "UnitButton"},
                                     {"panel", "name", "Units"},
                                     {"button_clicked", "button", "BuyButton"},
                                     {"sound", "name", "snd_buy"},
                                     {"upgrade_bought", "stat", "Damage"},
                                     {"panel", "name", "Town Center"},
                                     {"panel", "name", "Skills"},
                                     {"button_clicked", "button", "BuyButton"},
                                     {"sound", "name", "snd_buy"},
                                     {"upgrade_bought", "kind", "skill"},
                                     {"dialog_opened", "dialog", "FreeRewardDialog"}}));
  const auto unit = FindEvent(events, "upgrade_bought", "kind", "unit");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->Field("id"), "02");
  EXPECT_EQ(unit->Number("price"), 150);
  const auto skill = FindEvent(events, "upgrade_bought", "kind", "skill");
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->Field("id"), "01");
  EXPECT_EQ(skill->Number("price"), 20);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Star"), 250);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Gem"), 10);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "UpgradeSkill_01"), 1);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Unit_02_Upgrade_Damage"), 1);

  const RgbaImage units = run.Image("units.png");
  // The farmer stands in the beam of light in his blue overalls.
  EXPECT_GT(test::CountPixels(units, 380, 290, 160, 150, IsBlue), 100);
  // The Damage row lit its first pip and, at 300 stars for the next level, dimmed its button;
  // the Health row, at 150, can still be bought.
  EXPECT_GT(test::CountPixels(units, 738, 218, 20, 28, IsLitGold), 60);
  EXPECT_LT(test::CountPixels(units, 738, 316, 20, 28, IsLitGold), 10);
  EXPECT_LT(test::CountPixels(units, 1040, 182, 145, 50, IsBrightGreen), 100);
  EXPECT_GT(test::CountPixels(units, 1040, 280, 145, 50, IsBrightGreen), 1000);
  // The farmer's Range row shows its note where the pips would be.
  EXPECT_GT(test::CountPixels(units, 728, 500, 260, 45, test::IsDarkRed), 200);
  EXPECT_LT(test::CountPixels(units, 1040, 476, 145, 50, IsBrightGreen), 100);

  const RgbaImage skills = run.Image("skills.png");
  // The blast charge shows its own icon and one lit pip; the frost ring is still locked.
  EXPECT_LT(test::CountPixels(skills, 195, 218, 122, 122, IsLockedPurple), 300);
  EXPECT_GT(test::CountPixels(skills, 195, 218, 122, 122, test::IsOrange), 1500);
  EXPECT_GT(test::CountPixels(skills, 579, 218, 122, 122, IsLockedPurple), 3000);
  EXPECT_GT(test::CountPixels(skills, 100, 518, 18, 26, IsLitGold), 50);
  EXPECT_LT(test::CountPixels(skills, 121, 518, 18, 26, IsLitGold), 10);
}

}  // namespace
}  // namespace lanehold
