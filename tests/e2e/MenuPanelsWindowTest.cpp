// The quest, shop and library panels and the enemy information dialog in a real window under
// Xvfb, on prepared profiles. The screenshots stay in the build tree (see WindowRun::Shot).
#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eSupport.h"
#include "support/TestSupport.h"

namespace lanehold {
namespace {

using test::CountPixels;
using test::EventsNamed;
using test::FindEvent;
using test::HappenInOrder;
using test::WindowRun;

// A quest row's plate, tinted by the row: blue while it can be claimed, grey otherwise.
bool IsClaimBlue(const RgbaImage::Pixel& p) {
  return p[2] > 110 && p[2] > p[0] + 50 && p[1] > p[0] + 25;
}
bool IsRowGrey(const RgbaImage::Pixel& p) {
  return p[0] > 35 && p[0] < 80 && p[1] > 35 && p[1] < 80 && p[2] > 35 && p[2] < 80;
}
bool IsGemCyan(const RgbaImage::Pixel& p) {
  return p[2] > 180 && p[1] > 150 && p[0] < 150;
}
// The same colours on a card drawn greyed, as the shop's are while it sells nothing.
bool IsGreyedGemCyan(const RgbaImage::Pixel& p) {
  return p[2] > 90 && p[2] > p[0] + 30 && p[1] > p[0] + 15;
}
bool IsGreyedGold(const RgbaImage::Pixel& p) {
  return p[0] > 110 && p[0] > p[2] + 50 && p[1] > p[2] + 30;
}
bool IsBarRed(const RgbaImage::Pixel& p) {
  return p[0] > 170 && p[1] < 110 && p[2] < 100;
}
bool IsBarGreen(const RgbaImage::Pixel& p) {
  return p[1] > 150 && p[0] < 170 && p[2] < 120;
}

std::string Quit() {
  return "at +0.2 quit\n";
}

// The rows of the quest panel: two columns, 102 pixels apart, the first row's plate at the top.
struct RowRect {
  int x;
  int y;
};
RowRect QuestRow(int column, int row) {
  return {column == 0 ? 80 : 654, 162 + row * 102};
}
int RowPixels(const RgbaImage& image, RowRect row, bool (*test)(const RgbaImage::Pixel&)) {
  return CountPixels(image, row.x, row.y, 546, 84, test);
}

TEST(MenuPanelsWindowTest, AQuestCompleteShowsBlueAndItsClaimPaysOnceAndAdvances) {
  WindowRun run("menu");
  // 45 kills against the 30 of step 0; 12 levels for quest "02" against its 3.
  test::SaveProtectedValues(run.DataDirectory(), {{"CurrentProgressValueQuest_01", 45},
                                                  {"CurrentProgressValueQuest_02", 12},
                                                  {"Gem", 3},
                                                  {"Star", 10}});
  const auto result =
      run.Play("at 1 tap @QuestButton\nat +1.8 screenshot " + run.Shot("quests.png").string() +
                   "\nat +0.2 tap @Quest_01\nat +0.2 tap @Quest_01\n"
                   "at +0.8 screenshot " +
                   run.Shot("quest_reward.png").string() + "\n" + Quit(),
               {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"panel", "name", "Quests"},
                                     {"quest_claimed", "quest", "01"},
                                     {"dialog_opened", "dialog", "GotRewardDialog"}}));
  const auto claims = EventsNamed(events, "quest_claimed");
  ASSERT_EQ(claims.size(), 1u) << "the second tap falls on the reward dialog";
  EXPECT_EQ(claims[0].Number("gems"), 6);
  EXPECT_EQ(claims[0].Number("stars"), 90);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "CurrentStepQuest_01"), 1);
  EXPECT_EQ(test::SavedQuestProgress(run.DataDirectory(), "01"), 45);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Gem"), 9);
  EXPECT_EQ(test::SavedProtectedInt(run.DataDirectory(), "Star"), 100);

  // Kills and new levels can be claimed; the blast charges below the kills cannot.
  const RgbaImage image = run.Image("quests.png");
  EXPECT_GT(RowPixels(image, QuestRow(0, 0), IsClaimBlue), 15000);
  EXPECT_GT(RowPixels(image, QuestRow(1, 0), IsClaimBlue), 15000);
  EXPECT_GT(RowPixels(image, QuestRow(0, 1), IsRowGrey), 15000);
  EXPECT_LT(RowPixels(image, QuestRow(0, 1), IsClaimBlue), 500);
}

TEST(MenuPanelsWindowTest, TheShopShowsItsGemPacksAboveItsStarPacks) {
  WindowRun run("menu");
  const auto result = run.Play(
      "at 1 tap @ShopButton\nat +1.8 screenshot " + run.Shot("shop.png").string() + "\n" + Quit(),
      {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(FindEvent(run.Events(), "panel", "name", "Shop"));
  const RgbaImage image = run.Image("shop.png");
  // The first card's picture of each row: gems above, stars below, greyed as the shop sells
  // nothing.
  EXPECT_GT(CountPixels(image, 166, 200, 120, 100, IsGreyedGemCyan), 600);
  EXPECT_LT(CountPixels(image, 166, 200, 120, 100, IsGreyedGold), 200);
  EXPECT_GT(CountPixels(image, 166, 438, 120, 100, IsGreyedGold), 600);
  EXPECT_LT(CountPixels(image, 166, 438, 120, 100, IsGreyedGemCyan), 200);
  EXPECT_LT(CountPixels(image, 166, 200, 120, 100, IsGemCyan), 200) << "drawn greyed";
}

TEST(MenuPanelsWindowTest, TheLibraryOpensTheInformationOfAKindMetAndNotOfALockedOne) {
  WindowRun run("menu");
  test::SaveProtectedValues(run.DataDirectory(),
                            {{"EnemyUnlock_01", 1}, {"EnemyUnlock_02", 1}, {"EnemyUnlock_05", 1}});
  const auto result =
      run.Play("at 1 tap @LibraryButton\nat +1.8 screenshot " + run.Shot("library.png").string() +
                   "\nat +0.2 tap @EnemyCard_03/Card\n"
                   "at +0.2 tap @EnemyCard_10/Card\n"
                   "at +0.2 tap @EnemyCard_05/Card\n" +
                   Quit(),
               {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(
      events, {{"panel", "name", "Library"}, {"dialog_opened", "dialog", "EnemyInfoDialog"}}));
  EXPECT_EQ(EventsNamed(events, "dialog_opened").size(), 1u) << "a locked card opens nothing";
}

TEST(MenuPanelsWindowTest, TheEnemyInformationShowsTheStatsBesideTheCard) {
  WindowRun run("enemy");
  // The Brute: the most health of the table, a quarter of the fastest walk.
  const auto result = run.Play("at 1 dialog EnemyInfoDialog 08\nat +1.2 screenshot " +
                                   run.Shot("info.png").string() + "\n" + Quit(),
                               {"--scene", "Menu"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const RgbaImage image = run.Image("info.png");
  // The health bar (x 734 to 1018 at y 292) full; the speed bar (y 380) filled a quarter.
  EXPECT_GT(CountPixels(image, 745, 286, 260, 12, IsBarRed), 1500);
  EXPECT_GT(CountPixels(image, 745, 374, 50, 12, IsBarGreen), 250);
  EXPECT_LT(CountPixels(image, 850, 374, 150, 12, IsBarGreen), 20);
}

}  // namespace
}  // namespace lanehold
