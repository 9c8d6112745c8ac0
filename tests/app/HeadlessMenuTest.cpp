// The main menu through the game's program, headless: the names scripts reach level buttons by,
// what a locked level says when tapped, the menu music going on from the title screen, and the
// script's dialog line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MenuProgress.h"
#include "support/ScriptedRun.h"

namespace lanehold {
namespace {

using test::EventMatch;
using test::HappenInOrder;

// The target is pasted as it stands into a script line, so it carries its own @ and path. The
// level is text because it is joined into a button name and compared with event fields.
struct LevelTapCase : test::Named {
  const char* target;
  const char* level;
};

class HeadlessLevelTapTest : public testing::TestWithParam<LevelTapCase> {};

// Each case taps one target and then follows the same chain in the log, from the click through the
// scene change to the battle of that level.
TEST_P(HeadlessLevelTapTest, AScriptReachesALevelButtonByName) {
  const auto& c = GetParam();
  test::ScriptedRun run;
  // With level 2 as the last one done, level 3 is the highest open one, so the cases for levels 1,
  // 2 and 3 all tap an open button.
  test::SaveProgress(run.DataDirectory(), 2, {});
  // A time with + counts from the line before: the tap comes at 1 s and the quit at 7 s, which
  // leaves room for the scene change and the battle's title.
  const auto result = run.Play(std::string("at 1 tap ") + c.target + "\nat +6 quit\n",
                               {"--headless", "--scene", "Menu", "--max-seconds", "10"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  // The click is logged under the button's own name however the script reached it: @LevelButtons/2
  // is logged as LevelSelect_2.
  EXPECT_TRUE(HappenInOrder(run.Events(),
                            {{"button_clicked", "button", std::string("LevelSelect_") + c.level},
                             {"scene_loaded", "scene", "Play"},
                             {"battle_started", "level", c.level}}));
}

// An index in brackets counts from 0, so *[0] is level 1, while the plain 2 after the slash names
// the slot of level 2.
INSTANTIATE_TEST_SUITE_P(Names, HeadlessLevelTapTest,
                         testing::Values(LevelTapCase{"ButtonName", "@LevelSelect_3", "3"},
                                         LevelTapCase{"SlotInOrder", "@LevelButtons/*[0]", "1"},
                                         LevelTapCase{"SlotByLevel", "@LevelButtons/2", "2"}),
                         test::CaseName());

TEST(HeadlessMenuTest, ALockedLevelTappedByNameOrSlotLogsItsHintAndStartsNothing) {
  test::ScriptedRun run;
  test::SaveProgress(run.DataDirectory(), 2, {});
  // The same slot path serves open and locked levels, but the button in it is named by its state:
  // slot 9 logs LevelLocked_9 here.
  const auto result = run.Play("at 1 tap @LevelLocked_5\nat +2 tap @LevelButtons/9\nat +2 quit\n",
                               {"--headless", "--scene", "Menu", "--max-seconds", "10"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  // The second hint carries level 3, the next one to play after level 2, and not the tapped level
  // 9.
  EXPECT_TRUE(HappenInOrder(events, {{"button_clicked", "button", "LevelLocked_5"},
                                     {"hint", "id", "level_locked"},
                                     {"button_clicked", "button", "LevelLocked_9"},
                                     {"hint", "level", "3"}}));
  // The scene is part of the match because the menu's own loading is logged as scene_loaded too.
  EXPECT_FALSE(test::FindEvent(events, "scene_loaded", "scene", "Play"));
}

TEST(HeadlessMenuTest, TheMenuMusicGoesOnFromTheTitleScreen) {
  test::ScriptedRun run;
  // Without a --scene option the run begins at the title screen, which this test needs.
  const auto result =
      run.Play("at 1 tap @Button_Play\nat +2 quit\n", {"--headless", "--max-seconds", "6"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  EXPECT_TRUE(HappenInOrder(events, {{"music", "name", "bg_menu"},
                                     {"scene_loaded", "scene", "Menu"},
                                     {"panel", "name", "Town Center"}}));
  // The ordered match above lets other events stand in between, so only the count rules out a
  // second start.
  EXPECT_EQ(test::EventsNamed(events, "music").size(), 1u);  // never started again
}

TEST(HeadlessMenuTest, ADialogLineOpensTheDialogWithItsArguments) {
  test::ScriptedRun run;
  // Without the first battle's tutorial done, the battle would wait for its first unit.
  test::SaveTutorialsDone(run.DataDirectory(), {0});
  // The script opens the dialog itself, with no tap on the map; its argument 2 comes back as the
  // level of the battle that Button_Go starts.
  const auto result =
      run.Play("at 1 dialog LevelSelectDialog 2\nat +1 tap @Button_Go\nat +6 quit\n",
               {"--headless", "--scene", "Menu", "--max-seconds", "10"});
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_TRUE(HappenInOrder(run.Events(), {{"dialog_opened", "dialog", "LevelSelectDialog"},
                                           {"button_clicked", "button", "Button_Go"},
                                           {"dialog_closed", "dialog", "LevelSelectDialog"},
                                           {"scene_loaded", "scene", "Play"},
                                           {"battle_started", "level", "2"}}));
}

TEST(HeadlessMenuTest, ADialogLineNamingNoDialogEndsTheRunWithItsLine) {
  test::ScriptedRun run;
  const auto result = run.Play("at 0.5 quit\n\nat 0.2 dialog NoSuchDialog\n",
                               {"--headless", "--scene", "Menu", "--max-seconds", "6"});
  EXPECT_TRUE(test::EndedWithOneMessage(
      result, ":3: expected a dialog with a template \"Prefabs/UI/Dialogs/NoSuchDialog\""));
}

// The options are added to the common ones of each run, and the flag says whether an interstitial
// must appear or must be absent.
struct AdsOptionCase : test::Named {
  std::vector<std::string> options;
  bool interstitial;
};

class HeadlessAdsOptionTest : public testing::TestWithParam<AdsOptionCase> {};

// A dialog opened after the first minute of game time: the moment an interstitial may come.
TEST_P(HeadlessAdsOptionTest, OnlyTheAdsOptionBringsInterstitials) {
  const auto& c = GetParam();
  test::ScriptedRun run;
  std::vector<std::string> options{"--headless", "--scene", "Menu", "--max-seconds", "70"};
  options.insert(options.end(), c.options.begin(), c.options.end());
  // The quit falls at 63 s, inside the limit of 70 s, which has to exceed the minute that must
  // pass first.
  const auto result = run.Play("at 61 dialog FillEnergyDialog\nat +2 quit\n", options);
  ASSERT_EQ(result.exitStatus, 0) << result.output;
  const auto events = run.Events();
  // Without this check the case that expects no interstitial would also pass if the dialog had
  // never opened.
  ASSERT_TRUE(test::FindEvent(events, "dialog_opened", "dialog", "FillEnergyDialog"));
  EXPECT_EQ(test::FindEvent(events, "ad", "kind", "interstitial").has_value(), c.interstitial);
}

INSTANTIATE_TEST_SUITE_P(Options, HeadlessAdsOptionTest,
                         testing::Values(AdsOptionCase{"OwnRewardCardByDefault", {}, false},
                                         AdsOptionCase{
                                             "SimulatedNetworkWithTheOption", {"--ads"}, true}),
                         test::CaseName());

}  // namespace
}  // namespace lanehold
