// The main menu played headless on the real scene: the level map's buttons and stars, the glide
// and the range of the map, the top bar, the panels and the back button, a level's start and the
// energy dialog, the audio switches, and the timed-action utilities.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/LevelDataController.h"
#include "data/QuestDataController.h"
#include "data/Tables.h"
#include "platform/system/LocalTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "profile/FreeRewardController.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"
#include "ui/MenuTestScene.h"
#include "ui/panels/HomePanelController.h"
#include "ui/widgets/CountdownText.h"
#include "ui/widgets/LevelButton.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(MenuTestEnergyDialog);

namespace {

using test::EventMatch;
using test::HappenInOrder;

class MainMenuTest : public test::MenuTestScene {
 protected:
  // The map starts at x 0 and goes negative as it scrolls towards the higher levels, so a glide to
  // the right-hand levels reads as a negative number.
  float MapX() { return Named("LevelSelect").LocalPosition().x; }
  // A button counts as touchable when its Button is enabled and its widget takes raycasts. An
  // object without a Button gives false before the widget is looked up. The widget itself is not
  // checked for null, so a button passed here must carry one.
  bool Touchable(GameObject& button) {
    const auto* click = button.GetComponent<Button>();
    return click && click->IsEnabled() && button.GetComponent<Widget>()->raycastTarget;
  }
};

TEST_F(MainMenuTest, AFreshProfileOpensOnlyTheFirstLevel) {
  OpenMenu();
  GameObject& first = *ButtonOf(1);
  EXPECT_EQ(first.Name(), "LevelSelect_1");
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_TRUE(Touchable(first));
  EXPECT_EQ(Texture(first, "BG"), LevelButton::kActiveBackground);
  EXPECT_EQ(Texture(first, "Star"), "Textures/UI/Menu/Stars/0");
  EXPECT_EQ(Master::GetComponentOfChild<Label>(&first, "LevelIndex")->text, "1");
  for (int level = 2; level <= 40; ++level) {
    // A locked level stays on its stone behind its lock, and takes the touch to say why.
    GameObject& locked = *ButtonOf(level);
    // The object's name carries its state: "LevelSelect_" for a level that can be played,
    // "LevelLocked_" for one that cannot. Other tests and the logged click events tell the two
    // apart by this prefix.
    EXPECT_EQ(locked.Name(), "LevelLocked_" + std::to_string(level));
    EXPECT_TRUE(locked.ActiveSelf()) << level;
    EXPECT_TRUE(Touchable(locked)) << level;
    EXPECT_EQ(Texture(locked, "BG"), LevelButton::kInactiveBackground) << level;
    EXPECT_FALSE(Master::GetChildByName(&locked, "Star")->ActiveSelf()) << level;
    EXPECT_FALSE(Master::GetChildByName(&locked, "LevelIndex")->ActiveSelf()) << level;
  }
}

// The pairs are level and stars, after the last completed level. Level 1 has no pair but is
// completed, so it is drawn with one star. The picture with 0 stars is left for level 4, which is
// open and not yet won.
TEST_F(MainMenuTest, CompletedLevelsShowTheirStarsAndAtLeastOne) {
  OpenMenu(3, {{2, 2}, {3, 3}});  // level 1 completed with no stars on record
  EXPECT_EQ(Texture(*ButtonOf(1), "Star"), "Textures/UI/Menu/Stars/1");
  EXPECT_EQ(Texture(*ButtonOf(2), "Star"), "Textures/UI/Menu/Stars/2");
  EXPECT_EQ(Texture(*ButtonOf(3), "Star"), "Textures/UI/Menu/Stars/3");
  EXPECT_EQ(Texture(*ButtonOf(4), "Star"), "Textures/UI/Menu/Stars/0");  // the next to play
  EXPECT_EQ(ButtonOf(4)->Name(), "LevelSelect_4");
  EXPECT_EQ(ButtonOf(5)->Name(), "LevelLocked_5");
}

// The hint names the next level to win, not the one just before the tapped button: with level 2
// completed, a tap on 6 answers "Win level 3 first", not level 5.
TEST_F(MainMenuTest, ALockedLevelTappedNamesTheLevelToWinForAMomentAndStartsNothing) {
  OpenMenu(2);
  Tap(*ButtonOf(6));
  engine_.Frames(1);
  const auto hint = test::FindEvent(Events(), "hint", "id", "level_locked");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Field("level"), "3");
  EXPECT_EQ(hint->Field("text"), "Win level 3 first");
  ASSERT_TRUE(engine_->Find("Hint"));
  EXPECT_EQ(Master::GetComponentOfChild<Label>(engine_->Find("Hint").Get(), "Text")->text,
            "Win level 3 first");
  // Two looks, one second apart, bracket the hint's life: it must still be there about one second
  // after the tap and be gone by about two.
  Seconds(1);
  EXPECT_TRUE(engine_->Find("Hint")) << "a hint shows for a moment";
  Seconds(1);
  EXPECT_FALSE(engine_->Find("Hint"));
  // Neither way out of a level tap may be taken: no scene load is pending, and the energy dialog
  // was not asked for.
  EXPECT_FALSE(engine_->IsSceneLoadPending());
  EXPECT_EQ(MenuTestEnergyDialog::openings.size(), 0u);
}

TEST_F(MainMenuTest, ASlotBeyondTheLevelTableStaysLocked) {
  // The five-row table must be in place before the menu opens, because the buttons are set up from
  // it at that point.
  engine_.WriteResource("Data/Levels/LevelData.xml", test::LevelTableOfLength(5));
  OpenMenu(5);
  EXPECT_TRUE(ButtonOf(5)->ActiveSelf());
  // All five levels are completed, so the next one would be 6, which has no row. Its button is
  // hidden and takes no touch, unlike an ordinary locked level, which stays visible and answers a
  // tap with a hint.
  EXPECT_FALSE(ButtonOf(6)->ActiveSelf());
  EXPECT_FALSE(Touchable(*ButtonOf(6)));
}

// The first value in a case's braces fills the test::Named base, which comes before the struct's
// own fields. The case is then listed under that name through test::CaseName.
struct GlideCase : test::Named {
  int lastLevel;
  int broughtIntoView;  // the level whose slot the map glides to the middle; 0: none
};

// The fixture already descends from a gtest test class, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second testing::Test base.
class MapGlideTest : public MainMenuTest, public testing::WithParamInterface<GlideCase> {};

TEST_P(MapGlideTest, GlidesToTheNextLevelFromTwelveCompletedOn) {
  const auto& c = GetParam();
  OpenMenu(c.lastLevel);
  // Half a second is enough for the glide to come to rest. An earlier look could catch the map on
  // its way.
  Seconds(0.5);
  // To bring a slot to the middle the map moves by the slot's own x with the sign turned: a slot
  // at x 900 would need the map at -900. The expected place is worked out from the real slot, so
  // moving a stone in the scene does not break the test.
  const float glide = c.broughtIntoView == 0 ? 0 : -Slot(c.broughtIntoView)->LocalPosition().x;
  // Both values are negative or zero, so the larger one is the one nearer the start. A slot
  // further out than the end of the range therefore leaves the map at the end.
  EXPECT_FLOAT_EQ(MapX(), std::max(glide, HomePanelController::kMapScrollEnd));
}

// Eleven and twelve lie on either side of the point where gliding begins, and thirty-nine is the
// case in which the range, not the slot, decides where the map stops.
INSTANTIATE_TEST_SUITE_P(Glides, MapGlideTest,
                         testing::Values(GlideCase{"ElevenStaysAtTheStart", 11, 0},
                                         GlideCase{"TwelveGlidesToThirteen", 12, 13},
                                         GlideCase{"TwentyNineGlidesToThirty", 29, 30},
                                         // Level 40's slot lies past the end of the range.
                                         GlideCase{"ThirtyNineStopsAtTheEnd", 39, 40}),
                         test::CaseName());

TEST_F(MainMenuTest, TheMapIsHeldWithinItsRangeWithTheClipOffsetAtEachEnd) {
  OpenMenu(39);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(MapX(), HomePanelController::kMapScrollEnd);  // level 40 could not be centred
  GameObject& map = Named("LevelSelect");
  EXPECT_FLOAT_EQ(map.GetComponent<Panel>()->clipOffset.x, HomePanelController::kMapScrollEndClip);
  // Being held at the end must leave no spring running, or the map would go on moving after the
  // position was corrected.
  EXPECT_FALSE(map.GetComponent<ScrollView>()->IsSpringing());
  // One move of 2400 brings the map from its far end back to the start, where x must read exactly
  // 0 after a frame. The clip offset has to follow it, or the panel would cut the map at the wrong
  // place.
  map.GetComponent<ScrollView>()->MoveRelative({2400, 0});
  engine_.Frames(1);
  EXPECT_FLOAT_EQ(MapX(), 0);
  EXPECT_FLOAT_EQ(map.GetComponent<Panel>()->clipOffset.x, 0);
}

TEST_F(MainMenuTest, DraggingTheMapScrollsItAndAButtonDraggedFromStartsNothing) {
  OpenMenu();
  // The starting point is taken once, before the press. The button moves with the map during the
  // drag, so asking for its place again would give a different point.
  const Vec2 start = *ScreenPointOf(engine_.Get(), *ButtonOf(1));
  test::PressAt(engine_.Get(), start);
  for (int step = 1; step <= 10; ++step) {
    // The finger moves left in ten steps of 30, so the last hold is at 300 from the start, the
    // same point at which it is released.
    test::HoldAt(engine_.Get(), start - Vec2{30.0f * static_cast<float>(step), 0});
  }
  test::ReleaseAt(engine_.Get(), start - Vec2{300, 0});
  // The bound is looser than the full 300 of the drag, so the test does not depend on every pixel
  // of it turning into scroll.
  EXPECT_LT(MapX(), -250);
  // A level started by mistake would need about 0.7 seconds to get through the curtain, so the
  // checks wait a full second.
  Seconds(1);
  EXPECT_FALSE(test::FindEvent(Events(), "button_clicked", "button", "LevelSelect_1"));
  EXPECT_EQ(Tables::LevelData->currentLevel, 1);
  EXPECT_FALSE(engine_->IsSceneLoadPending());
}

struct CountdownCase : test::Named {
  int seconds;
  const char* text;
};

class CountdownTextTest : public testing::TestWithParam<CountdownCase> {};

// Minutes are the whole sixties and seconds the rest, each with at least two digits: 75 gives 1
// and 15, so "01:15". Minutes do not roll over into hours, so 6005, which is 100 times 60 plus 5,
// reads "100:05". A time already past is shown as zero, not with a minus sign.
TEST_P(CountdownTextTest, ShowsMinutesAndSecondsOfTwoDigits) {
  EXPECT_EQ(CountdownText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, CountdownTextTest,
                         testing::Values(CountdownCase{"AMinuteAndAQuarter", 75, "01:15"},
                                         CountdownCase{"TenMinutes", 600, "10:00"},
                                         CountdownCase{"UnderAMinute", 59, "00:59"},
                                         CountdownCase{"PastAHundredMinutes", 6005, "100:05"},
                                         CountdownCase{"PastDueShowsZero", -4, "00:00"}),
                         test::CaseName());

TEST_F(MainMenuTest, TheTopBarShowsTheBalancesAndTheEnergyCountdownWhileEnergyIsMissing) {
  OpenMenu();
  StatsController& stats = *Profile::Stats;
  stats.Gem(12);
  stats.Star(340);
  // The labels are read after a frame has run, which gives the top bar its chance to pick up the
  // new balances.
  engine_.Frames(1);
  EXPECT_EQ(Text("GemLabel"), "12");
  EXPECT_EQ(Text("StarLabel"), "340");
  EXPECT_EQ(Text("EnergyLabel"), "5/5");
  // With the energy at 5 of 5 there is nothing to wait for, so both the countdown and the plus
  // button are hidden.
  EXPECT_FALSE(Named("TimeCountdownEnergy").ActiveSelf());
  EXPECT_FALSE(Named("PlusEnergyButton").ActiveSelf());
  // Two different times are tried in the same scene to show that the label follows the remaining
  // time and is not written just once, when energy first goes missing.
  for (const auto& [seconds, text] : {std::pair{75, "01:15"}, std::pair{600, "10:00"}}) {
    stats.Energy(4);
    // The remaining time is set after the energy, so it is the value that holds when the frame
    // runs, whatever setting the energy does to the countdown.
    stats.timeRemainingCountdownEnergy = seconds;
    engine_.Frames(1);
    EXPECT_EQ(Text("EnergyLabel"), "4/5");
    EXPECT_TRUE(Named("TimeCountdownEnergy").ActiveSelf());
    EXPECT_TRUE(Named("PlusEnergyButton").ActiveSelf());
    EXPECT_EQ(Text("TimeCountdownEnergy"), text);
  }
}

TEST_F(MainMenuTest, ThePlusButtonOpensTheEnergyDialogWithNoPlaceToGoOn) {
  OpenMenu();
  // The plus button is hidden while the energy is full, so some has to be missing, and a frame has
  // to pass, before it can be tapped.
  Profile::Stats->Energy(3);
  engine_.Frames(1);
  Tap("PlusEnergyButton");
  // This is an ASSERT because the next line indexes the list, which would be out of range had no
  // dialog opened.
  ASSERT_EQ(MenuTestEnergyDialog::openings.size(), 1u);
  // Empty arguments mean there is nothing to go on to afterwards. A level tapped without energy
  // passes "GoToLevel" and its number instead.
  EXPECT_TRUE(MenuTestEnergyDialog::openings[0].empty());
}

TEST_F(MainMenuTest, TheGiftOpensTheFreeRewardDialogWhoseGetButtonPaysWhatItShows) {
  OpenMenu();
  test::LogCapture log;
  Tap("FreeRewardButton");
  Seconds(0.5f);
  EXPECT_FALSE(log.Contains("rewardedVideo")) << "no video";
  ASSERT_TRUE(test::FindEvent(Events(), "dialog_opened", "dialog", "FreeRewardDialog"));
  GameObject& timed = Named("RandomReward");
  // The amounts are random, so the test takes them from the labels before claiming and expects
  // exactly those to be paid. Text that does not begin with a number makes stoi throw, which fails
  // the test.
  const int gems = std::stoi(Master::GetComponentOfChild<Label>(&timed, "GemValueLabel")->text);
  const int stars = std::stoi(Master::GetComponentOfChild<Label>(&timed, "StarValueLabel")->text);
  EXPECT_GT(gems, 0);
  EXPECT_GT(stars, 0);
  Tap("Button_GetRandomReward");
  // The profile starts with no gems and no stars, so after the claim the balances are the reward
  // itself.
  EXPECT_EQ(Profile::Stats->Gem(), gems);
  EXPECT_EQ(Profile::Stats->Star(), stars);
}

TEST_F(MainMenuTest, WithNoEnergyALevelOpensTheEnergyDialogToGoToThatLevel) {
  OpenMenu();
  Profile::Stats->Energy(0);
  Tap(*ButtonOf(1));
  ASSERT_EQ(MenuTestEnergyDialog::openings.size(), 1u);
  // The dialog is told what to do next as text: the action's name first, then the number of the
  // level that was tapped.
  EXPECT_EQ(MenuTestEnergyDialog::openings[0], (std::vector<std::string>{"GoToLevel", "1"}));
  // A second is longer than the curtain takes to close and change the scene, so a level that had
  // started anyway would show up in the events.
  Seconds(1);
  EXPECT_FALSE(test::FindEvent(Events(), "scene_loaded", "scene", "Play"));
}

TEST_F(MainMenuTest, ALevelStartsBehindTheCurtainWhichSetsItAsTheCurrentLevel) {
  OpenMenu(2);
  Tap(*ButtonOf(3));
  Seconds(0.5);
  EXPECT_EQ(Tables::LevelData->currentLevel, 1);  // the curtain is still closing
  // The level is set between 0.5 and 0.7 seconds after the tap, together with the change of scene,
  // and not at the tap. Code that runs while the curtain closes still sees the old current level.
  Seconds(0.2);
  EXPECT_EQ(Tables::LevelData->currentLevel, 3);
  EXPECT_EQ(engine_->SceneName(), "Play");
  EXPECT_TRUE(MenuTestEnergyDialog::openings.empty());
}

TEST_F(MainMenuTest, APanelButtonShowsItsPanelBehindTheCurtainAndTheBackButtonReturns) {
  OpenMenu();
  Tap("QuestButton");
  // The index and the visible panel change at different times: currentPanel names the new panel
  // from the click on, while the old panel stays active until the curtain has closed.
  EXPECT_EQ(menu_->currentPanel, UIControllerMenu::Quests);  // at once, before the curtain
  EXPECT_TRUE(Named("HomePanel").ActiveSelf());
  Seconds(0.7);
  EXPECT_TRUE(Named("QuestPanel").ActiveSelf());
  EXPECT_FALSE(Named("HomePanel").ActiveSelf());
  EXPECT_EQ(Text("TitleUpperBar"), "Quests");
  // The id is kept and not a reference to the button, because the rebuild replaces the button and
  // a reference to the old one could not be used afterwards.
  const std::uint64_t firstButton = ButtonOf(1)->InstanceId();
  // The extra second lets the curtain open again before the next tap.
  Seconds(1);
  Tap("BackButton");
  Seconds(0.7);
  EXPECT_EQ(menu_->currentPanel, UIControllerMenu::Home);
  EXPECT_TRUE(Named("HomePanel").ActiveSelf());
  EXPECT_FALSE(Named("QuestPanel").ActiveSelf());
  EXPECT_EQ(Text("TitleUpperBar"), "Town Center");
  EXPECT_NE(ButtonOf(1)->InstanceId(), firstButton);  // the map was rebuilt on its "OnOpen"
  Seconds(1);
  // On the map the same button has another meaning: with no panel to return from, it leaves the
  // menu for the first scene.
  Tap("BackButton");
  Seconds(0.7);
  EXPECT_EQ(engine_->SceneName(), "FirstMenu");
  // "Town Center" is expected twice: once for the menu's own opening and once for the return from
  // the quests.
  EXPECT_TRUE(HappenInOrder(Events(), {{"panel", "name", "Town Center"},
                                       {"button_clicked", "button", "QuestButton"},
                                       {"panel", "name", "Quests"},
                                       {"button_clicked", "button", "BackButton"},
                                       {"panel", "name", "Town Center"},
                                       {"button_clicked", "button", "BackButton"},
                                       {"scene_loaded", "scene", "FirstMenu"}}));
}

TEST_F(MainMenuTest, EveryPanelButtonOpensItsPanelWithItsTitle) {
  OpenMenu();
  const std::pair<const char*, const char*> buttons[] = {{"UnitButton", "UnitPanel"},
                                                         {"SkillButton", "SkillPanel"},
                                                         {"QuestButton", "QuestPanel"},
                                                         {"ShopButton", "ShopPanel"},
                                                         {"LibraryButton", "LibraryPanel"}};
  // The index runs alongside the list of buttons, so the rows above must stay in the order of the
  // panel enum, starting at Units. A row out of place would be compared with another panel's index
  // and title.
  int index = UIControllerMenu::Units;
  for (const auto& [button, panel] : buttons) {
    // The click handler is called directly, which lets the test go from one panel to the next
    // without returning to the map in between.
    menu_->OpenPanel_OnClick(Named(button));
    Seconds(1.5);
    EXPECT_EQ(menu_->currentPanel, index) << button;
    EXPECT_TRUE(Named(panel).ActiveSelf()) << button;
    EXPECT_EQ(Text("TitleUpperBar"), menu_->titleOfPanel.at(index++));
  }
  // The shortcut is tried last, with the library showing, so reaching the shop means a real change
  // of panel.
  menu_->GoToShopButton_OnClick();
  Seconds(1.5);
  EXPECT_TRUE(Named("ShopPanel").ActiveSelf());
  EXPECT_EQ(Text("TitleUpperBar"), "Shop");
}

TEST_F(MainMenuTest, TheMenuOpensThePanelAskedForOnceAndThenTheMap) {
  // The request is static and is read while the menu opens, so it has to be set beforehand. It is
  // put back to 0 once used, so the next opening does not repeat it.
  Master::defaultPanelMenu = UIControllerMenu::Skills;
  OpenMenu();
  EXPECT_TRUE(Named("SkillPanel").ActiveSelf());
  EXPECT_EQ(Text("TitleUpperBar"), "Skills");
  EXPECT_EQ(Master::defaultPanelMenu, 0);
}

TEST_F(MainMenuTest, APanelAskedForThatDoesNotExistIsReportedAndTheMapShows) {
  Master::defaultPanelMenu = 9;
  // The capture starts before the menu opens, because the report is made during the opening.
  test::LogCapture log;
  OpenMenu();
  EXPECT_TRUE(log.Contains("there is no panel 9"));
  EXPECT_EQ(menu_->currentPanel, UIControllerMenu::Home);
  EXPECT_TRUE(Named("HomePanel").ActiveSelf());
  EXPECT_FALSE(Named("UnitPanel").ActiveSelf());
}

TEST_F(MainMenuTest, TheSwitchesShowTheirCrossWhileOff) {
  OpenMenu();
  // One reference serves before and after the tap: the cross is switched on and off in place and
  // not created anew.
  GameObject& soundCross = *Master::GetChildByName(&Named("Sound"), "X");
  EXPECT_FALSE(soundCross.ActiveSelf());
  Tap("Sound");
  EXPECT_TRUE(soundCross.ActiveSelf());
  EXPECT_FALSE(Master::Audio->isSoundOn);
  // The fallback given here is 1, so a 0 can come only from a stored value. Had the switch not
  // been saved, the check would read 1 and fail.
  EXPECT_EQ(engine_->Prefs().GetInt("isSoundOn", 1), 0);
  Tap("Music");
  EXPECT_TRUE(Master::GetChildByName(&Named("Music"), "X")->ActiveSelf());
  EXPECT_FALSE(Master::Audio->isBackgroundMusicOn);
}

TEST_F(MainMenuTest, TheQuestAlertShowsExactlyWhileAQuestCanBeClaimed) {
  OpenMenu();
  EXPECT_FALSE(Named("AlertQuestCompleteIcon").ActiveSelf());
  // Enough kills for the first claim; the map checks when it opens.
  QuestDataController::Registered()->SetProgressValue("01", 100000);
  // Progress changed while the map is open is not what this test looks at, so it goes to the
  // quests and back to make the map open again.
  Tap("QuestButton");
  // The time covers the 0.7 seconds of the curtain and one more for it to open, so the back button
  // can take the tap.
  Seconds(1.7f);
  Tap("BackButton");
  Seconds(0.7f);
  EXPECT_TRUE(Named("AlertQuestCompleteIcon").ActiveSelf());
}

// ---- The map's tutorials ----

// A player past the first battle, with a star balance, on the map.
class MapTutorialTest : public MainMenuTest {
 protected:
  // A player who has played before: stars to spend and a full energy bar.
  void OpenMapWith(int stars, bool firstBattleDone = true) {
    // The whole profile is written before the menu opens, because the choice of tutorial is made
    // at the opening. The balances go to the secure preferences and the tutorial flag to the plain
    // ones.
    engine_->SecurePrefs().SetInt("Star", stars);
    engine_->SecurePrefs().SetInt("Energy", StatsController::kStartMaxEnergy);
    // When the battle is not done the key is left out altogether, as it would be for a new player.
    if (firstBattleDone) engine_->Prefs().SetInt("isTutorialDone_0", 1);
    OpenMenu();
  }
  bool Running(int tutorial) { return Profile::Tutorial->IsRunning(tutorial); }
  int Step() { return Profile::Tutorial->currentStepIndex; }
  bool Done(int tutorial) { return Profile::Tutorial->IsTutorialDone(tutorial); }
};

struct OfferCase : test::Named {
  bool firstBattleDone;
  int stars;
  bool timedRewardTaken;
  int offered;  // −1: none
};

class MapTutorialOfferTest : public MapTutorialTest,
                             public testing::WithParamInterface<OfferCase> {};

// The offers have an order. The undone first battle wins even with 200 stars. After it, 150 stars
// are enough for the unit upgrade, while 149 fall through to the gift, and with the gift already
// taken nothing is offered and the index is -1.
TEST_P(MapTutorialOfferTest, TheMapOffersOneTutorialByWhatThePlayerCanDo) {
  const OfferCase& c = GetParam();
  // This stamps the reward as taken now, so it is still on its way back when the map opens. It
  // must come before the opening to count.
  if (c.timedRewardTaken) FreeRewardController::SetDateTimeGetReward(engine_.Get());
  OpenMapWith(c.stars, c.firstBattleDone);
  EXPECT_EQ(Profile::Tutorial->currentTutorialIndex, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapTutorialOfferTest,
    testing::Values(OfferCase{"TheFirstBattleComesFirst", false, 200, false, 0},
                    OfferCase{"StarsToSpendOfferTheUnitUpgrade", true, 150, false, 4},
                    OfferCase{"AWaitingFreeRewardOffersTheGift", true, 149, false, 5},
                    OfferCase{"NothingWhileTheFreeRewardComesBack", true, 149, true, -1}),
    test::CaseName());

TEST_F(MapTutorialTest, TheFreeRewardsTutorialLeadsFromTheGiftToTheGetButton) {
  OpenMapWith(0);
  ASSERT_TRUE(Running(TutorialsIndex::GetFreeReward));
  Tap("FreeRewardButton");
  Seconds(0.5f);
  // Step 0 points at the gift on the map and step 1 at the button inside the dialog. Closing the
  // dialog unpaid removes the second target, so the tutorial has to step back.
  EXPECT_EQ(Step(), 1);
  Tap("Button_Close");
  Seconds(0.5f);
  EXPECT_EQ(Step(), 0) << "back to the gift";
  EXPECT_TRUE(Running(TutorialsIndex::GetFreeReward));

  Tap("FreeRewardButton");
  Seconds(0.5f);
  EXPECT_EQ(Step(), 1);
  Tap("Button_GetRandomReward");
  // The claim itself ends the tutorial and records it as done, with no time passing in between.
  EXPECT_FALSE(Running(TutorialsIndex::GetFreeReward));
  EXPECT_TRUE(Done(TutorialsIndex::GetFreeReward));
}

class MapTutorialLeftTest : public MapTutorialTest, public testing::WithParamInterface<int> {};

// The map's tutorials point at the menu's buttons: a battle starts without them.
TEST_P(MapTutorialLeftTest, LeavingTheMenuPutsItsTutorialAsideUndone) {
  const int tutorial = GetParam();
  // The stars choose which tutorial runs: 200 is above the 150 needed for the unit upgrade, and 0
  // leaves the gift as the one on offer.
  OpenMapWith(tutorial == TutorialsIndex::UpgradeStatsOfUnit ? 200 : 0);
  ASSERT_TRUE(Running(tutorial));
  Tap(*ButtonOf(1));
  Seconds(0.7f);
  ASSERT_EQ(engine_->SceneName(), "Play");
  // Put aside means three things at once: nothing is running, the tutorial's objects are gone, and
  // it is not recorded as done.
  EXPECT_FALSE(Profile::Tutorial->isDoingTutorial);
  EXPECT_FALSE(Profile::Tutorial->tutorialRoot);
  EXPECT_FALSE(Done(tutorial));
}

INSTANTIATE_TEST_SUITE_P(Tutorials, MapTutorialLeftTest,
                         testing::Values(TutorialsIndex::UpgradeStatsOfUnit,
                                         TutorialsIndex::GetFreeReward));

struct LevelSelectCase : test::Named {
  std::vector<std::string> arguments;
  const char* title;
  bool reported;
};

class LevelSelectDialogTest : public MainMenuTest,
                              public testing::WithParamInterface<LevelSelectCase> {};

TEST_P(LevelSelectDialogTest, ShowsItsLevelAndItsCloseButtonOnlyCloses) {
  const auto& c = GetParam();
  OpenMenu();
  test::LogCapture log;
  // The dialog is opened by name, because a tap on an open level goes straight behind the curtain
  // to play.
  menu_->ShowDialog("LevelSelectDialog", 0.4f, c.arguments, nullptr, nullptr,
                    DialogController::ShowDialogType::FromTop, true, false, true);
  Seconds(0.5);
  EXPECT_EQ(Text("Title"), c.title);
  // The count must match exactly, so a bad argument is reported once and a good one not at all.
  EXPECT_EQ(log.Count(LogLevel::Error), c.reported ? 1 : 0);
  Tap("Button_Close");
  Seconds(1);
  EXPECT_FALSE(engine_->Find("LevelSelectDialog"));
  EXPECT_FALSE(engine_->IsSceneLoadPending());
  EXPECT_FALSE(test::FindEvent(Events(), "scene_loaded", "scene", "Play"));
}

// The table holds 40 levels, so 41 is the first number past it. Each unusable argument falls back
// to level 1, with an error in the log.
INSTANTIATE_TEST_SUITE_P(Arguments, LevelSelectDialogTest,
                         testing::Values(LevelSelectCase{"ALevel", {"12"}, "Level 12", false},
                                         LevelSelectCase{"PastTheTable", {"41"}, "Level 1", true},
                                         LevelSelectCase{"NotANumber", {"seven"}, "Level 1", true},
                                         LevelSelectCase{"NoArgument", {}, "Level 1", true}),
                         test::CaseName());

// ---- Timed actions ----

class TimedActionTest : public testing::Test {
 protected:
  void SetUp() override { SetClock("2024-05-01 10:00:00"); }
  // The time is given as local text. A text that does not parse makes value() throw, so a mistyped
  // date stops the test.
  void SetClock(const std::string& local) {
    engine_->App().SetWallClock(ParseLocalDateTime(local).value());
  }
  // gtest builds a new fixture for each test, so each one starts with its own engine and none of
  // the times stored by another.
  test::TestEngine engine_;
};

// With false as the last argument the first ask stores the current time and answers no. From
// 10:00:00, a wait of 120 seconds is still refused at 10:01:59, with 119 gone, and granted at
// 10:02:00. The limit itself counts as reached.
TEST_F(TimedActionTest, AnActionNeverDoneWaitsItsTimeFromTheFirstAsk) {
  Engine& engine = engine_.Get();
  EXPECT_FALSE(HomePanelController::IsActionAvailable(engine, "x", 120, false));
  EXPECT_TRUE(engine.Prefs().HasKey("x_time"));  // the clock started at the first ask
  SetClock("2024-05-01 10:01:59");
  EXPECT_FALSE(HomePanelController::IsActionAvailable(engine, "x", 120, false));
  EXPECT_DOUBLE_EQ(HomePanelController::GetActionDeltaTime(engine, "x"), 119);
  SetClock("2024-05-01 10:02:00");
  EXPECT_TRUE(HomePanelController::IsActionAvailable(engine, "x", 120, false));
}

// With true as the last argument an action without a stored time is available at once, and asking
// leaves no trace. The wait begins when SetActionTime is called.
TEST_F(TimedActionTest, AnActionAvailableTheFirstTimeStoresNothing) {
  Engine& engine = engine_.Get();
  EXPECT_TRUE(HomePanelController::IsActionAvailable(engine, "rewarded_video", 120, true));
  EXPECT_FALSE(engine.Prefs().HasKey("rewarded_video_time"));
  EXPECT_DOUBLE_EQ(HomePanelController::GetActionTime(engine, "rewarded_video"), 0);
  // With no stored time the elapsed time is 0 as well, not the decades since 1970.
  EXPECT_DOUBLE_EQ(HomePanelController::GetActionDeltaTime(engine, "rewarded_video"), 0);
  HomePanelController::SetActionTime(engine, "rewarded_video");
  EXPECT_FALSE(HomePanelController::IsActionAvailable(engine, "rewarded_video", 120, true));
}

TEST_F(TimedActionTest, TimesCountSecondsFrom1970OnTheLocalClock) {
  SetClock("1970-01-02 00:00:10");
  // One day is 86400 seconds, and ten more give 86410. The clock's local time is counted as it
  // stands, with no time zone shift.
  EXPECT_DOUBLE_EQ(HomePanelController::GetCurrentTime(engine_.Get()), 86410);
}

TEST_F(TimedActionTest, TimesAreStoredInTheShortestTextThatReadsBack) {
  Engine& engine = engine_.Get();
  // The number is 10:00:00 on 1 May 2024 plus an eighth of a second. An eighth has an exact binary
  // form, so the stored text can be compared letter by letter.
  HomePanelController::SetActionTime(engine, "shop", 1714557600.125);
  EXPECT_EQ(engine.Prefs().GetString("shop_time"), "1714557600.125");
  EXPECT_DOUBLE_EQ(HomePanelController::GetActionTime(engine, "shop"), 1714557600.125);
  // 0.1 has no exact binary form, so printing it with full precision would give a long tail of
  // digits. The shortest text that reads back to the same double is "0.1".
  EXPECT_EQ(HomePanelController::DoubleToString(0.1), "0.1");
  EXPECT_DOUBLE_EQ(HomePanelController::StringToDouble(""), 0);
  EXPECT_DOUBLE_EQ(HomePanelController::StringToDouble("soon"), 0);
}

TEST_F(TimedActionTest, ADamagedStoredTimeIsReportedAndReadsZero) {
  Engine& engine = engine_.Get();
  engine.Prefs().SetString("x_time", "yesterday");
  test::LogCapture log;
  // A damaged time reads like one never stored, but it is named in the log with its key and its
  // text, while a missing key is not an error.
  EXPECT_DOUBLE_EQ(HomePanelController::GetActionTime(engine, "x"), 0);
  EXPECT_TRUE(log.Contains("\"x_time\" holds \"yesterday\""));
}

}  // namespace
}  // namespace lanehold
