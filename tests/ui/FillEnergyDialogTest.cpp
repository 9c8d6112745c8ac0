/*
 * Runs the dialog that sells a refill to 5 energy, for gems or for a watched video, in the real
 * menu and battle scenes. Each test writes a save, restarts the engine on it and opens the dialog
 * with arguments that name what follows a gem payment: a replay, a level, or nothing but closing.
 * Each missing energy costs 15 gems. A battle takes one energy as it starts, so a battle test
 * reads one less than it saved, down to zero. Closing steps and scene changes take time, so the
 * tests run frames between a click and its result.
 */
#include "battle/flow/Battle.h"
#include "data/Tables.h"
#include "profile/Profile.h"
#include "ui/dialogs/FillEnergyDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/flow/GameplayController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/AdCard.h"
#include "platform/system/LocalTime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/StatsController.h"
#include "support/ScriptedRun.h"
#include "support/TestSupport.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {
namespace {

// Serves both as the saved time of leaving and as the wall clock at the start, so no time away has
// passed that could refill energy.
constexpr const char* kNoon = "2030-06-15 12:00:00";

// The game started in a scene with saved energy and gems, at noon of the day it was left.
class FillEnergyDialogTest : public testing::Test {
 protected:
  // The save has to be on disk before the restart, which makes the engine that reads it. Log and
  // clock belong to that new engine, so they are set after the restart and before the start-up
  // objects. A test may call this twice to begin again with another save.
  void StartIn(const std::string& scene, int energy, int gems) {
    test::SaveProtectedValues(engine_.DataDirectory(),
                              {{"Energy", energy}, {"Gem", gems}, {"lastTimeRemainingEnergy", 300}},
                              {{"lastTimeInGame", kNoon}});
    engine_.Restart();
    ASSERT_TRUE(engine_->Events().Open(logs_.Path() / "events.jsonl"));
    engine_->App().SetWallClock(*ParseLocalDateTime(kNoon));
    engine_.AddStartupObjects();
    engine_->LoadScene(scene);
    engine_.Frames(2);
    ASSERT_EQ(engine_->SceneName(), scene);
  }
  // The arguments choose what follows the payment: {"ReplayScene"} starts the battle again,
  // {"GoToLevel", "3"} starts level 3, and none only closes. The 0.5 s wait outlasts the 0.4 s
  // slide.
  void Open(std::vector<std::string> arguments) {
    Screens::UI->ShowDialog("FillEnergyDialog", 0.4f, std::move(arguments), nullptr, nullptr,
                            DialogController::ShowDialogType::FromTop, true, false, true);
    Seconds(0.5);
    ASSERT_TRUE(FillEnergyDialog::instance);
  }
  // Valid only while the dialog is open; the instance is empty once it has closed, so tests check
  // that first where it may be gone.
  FillEnergyDialog& Dialog() { return *FillEnergyDialog::instance; }
  // Presses and releases the dialog's button of that name, as a finger would.
  void Click(const char* name) {
    Button* button = Master::GetComponentOfChild<Button>(&Dialog().Object(), name).Get();
    ASSERT_NE(button, nullptr) << name;
    // The handlers are called directly, without a pointer position, so this does not test whether
    // something covers the button.
    button->OnPress();
    button->OnRelease(true);
  }
  std::string PriceShown() {
    return Master::GetComponentOfChild<Label>(&Dialog().Object(), "GemValue")->text;
  }
  void Seconds(double time) { engine_.Frames(static_cast<int>(std::lround(time * 60))); }
  StatsController& Stats() { return *Profile::Stats; }
  Color FaceOf(const char* button) {
    return Master::GetComponentOfChild<TextureWidget>(&Dialog().Object(), button)->GetColor();
  }
  std::vector<test::LoggedEvent> Events() const {
    return test::ReadEventLog(logs_.Path() / "events.jsonl");
  }

  test::TestEngine engine_;
  test::ScratchDir logs_;
};

// Three energy are missing, so the price is 3 x 15 = 45. One gem too few must change nothing; the
// exact price must empty the purse and start the replay.
TEST_F(FillEnergyDialogTest, PaysTheMissingEnergyWithGemsThenReplaysTheBattle) {
  StartIn("Play", 3, 44);  // the battle charged one: 2 of 5 left
  ASSERT_EQ(Stats().Energy(), 2);
  // Refers to this battle object, not to whichever is current, so it turns empty when the scene is
  // reloaded and tells the old battle from the new one.
  const Ref<GameplayController> battle = Battle::Gameplay;
  Open({"ReplayScene"});
  EXPECT_EQ(Dialog().energyNeedToFill, 3);
  EXPECT_EQ(Dialog().gemRequire, 45);
  EXPECT_EQ(PriceShown(), "45");

  Click("UseGemButton");
  Seconds(1);
  EXPECT_EQ(Stats().Energy(), 2) << "44 gems are not enough";
  EXPECT_EQ(Stats().Gem(), 44);
  EXPECT_TRUE(FillEnergyDialog::instance);

  Stats().Gem(45);
  Click("UseGemButton");
  EXPECT_EQ(Stats().Energy(), 5);
  EXPECT_EQ(Stats().Gem(), 0);
  Seconds(0.5);
  EXPECT_FALSE(FillEnergyDialog::instance) << "the dialog is gone once closed";
  EXPECT_TRUE(battle) << "the curtain covers the screen first";
  Seconds(1);
  EXPECT_FALSE(battle);
  ASSERT_TRUE(Battle::Gameplay);
  // Filled to 5 by the payment, less the one that the new battle takes.
  EXPECT_EQ(Stats().Energy(), 4) << "the replayed battle charges its energy";
}

TEST_F(FillEnergyDialogTest, TooFewGemsGreyTheGemButtonAndAPressSaysWhatIsMissing) {
  StartIn("Menu", 2, 29);
  Open({});
  ASSERT_EQ(Dialog().gemRequire, 45);
  // An undimmed face is white, with red at 1, so any lower value shows the grey tint.
  EXPECT_LT(FaceOf("UseGemButton").r, 1) << "drawn greyed";
  EXPECT_EQ(FaceOf("InviteFriendButton"), Color::White());

  Click("UseGemButton");
  engine_.Frames(1);
  const auto hint = test::FindEvent(Events(), "hint", "id", "not_enough_gems");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Field("price"), "45");
  EXPECT_EQ(hint->Field("gems"), "29");
  EXPECT_EQ(hint->Field("text"), "You need 45 gems and have 29");
  EXPECT_EQ(Stats().Energy(), 2);
  EXPECT_TRUE(FillEnergyDialog::instance) << "the dialog stays for the video";

  // Starts over with exactly the price, 3 x 15 = 45, to check that the limit itself is enough.
  StartIn("Menu", 2, 45);
  Open({});
  EXPECT_EQ(FaceOf("UseGemButton"), Color::White());
  Click("UseGemButton");
  EXPECT_EQ(Stats().Energy(), 5);
  // Reads the log opened by the second start, so the hint of the first half must not be in it.
  EXPECT_FALSE(test::FindEvent(Events(), "hint"));
}

// The pause dialog's Replay button says what the new battle will charge, and it charges that.
TEST_F(FillEnergyDialogTest, PauseReplayNamesTheEnergyTheNewBattleCharges) {
  StartIn("Play", 3, 0);
  ASSERT_EQ(Stats().Energy(), 2);
  Screens::UI->ShowDialog("PauseGame", 0.4f, {}, nullptr, nullptr,
                          DialogController::ShowDialogType::FromTop, true, false, true);
  Seconds(0.5);
  ASSERT_FALSE(UIController::Dialog::listDialogShowing.empty());
  // The dialog opened last is at the end of the list.
  GameObject& pause = *UIController::Dialog::listDialogShowing.back();
  GameObject* replay = Master::GetChildByName(&pause, "ReplayButton");
  ASSERT_NE(replay, nullptr);
  const auto cost = Master::GetComponentOfChild<Label>(replay, "CostLabel");
  ASSERT_TRUE(cost) << "the cost is on the button";
  const std::string said = cost->text;
  EXPECT_EQ(said, "1 energy");
  Button* button = replay->GetComponent<Button>();
  button->OnPress();
  button->OnRelease(true);
  Seconds(2);
  ASSERT_EQ(engine_->SceneName(), "Play");
  // The number is cut from the label: "1 energy" gives "1", so 2 - 1 = 1 is expected. Text that
  // does not parse counts as 0 and fails the check, because the battle does charge.
  EXPECT_EQ(Stats().Energy(), 2 - ParseInt(said.substr(0, said.find(' '))).value_or(0));
}

// With no energy left all five are paid for: 5 x 15 = 75, which leaves 25 of the 100 gems.
TEST_F(FillEnergyDialogTest, AfterPayingForALevelButtonItStartsThatLevel) {
  StartIn("Menu", 0, 100);
  Open({"GoToLevel", "3"});
  EXPECT_EQ(Dialog().gemRequire, 75);
  Click("UseGemButton");
  Seconds(1.6);
  EXPECT_EQ(engine_->SceneName(), "Play");
  EXPECT_EQ(Tables::LevelData->currentLevel, 3);
  EXPECT_EQ(Stats().Gem(), 25);
}

// One missing energy costs 15, so 20 gems leave 5. The 2 s wait is long enough for an unwanted
// scene change to show.
TEST_F(FillEnergyDialogTest, OpenedFromTheMenuButtonPayingOnlyCloses) {
  StartIn("Menu", 4, 20);
  Open({});
  EXPECT_EQ(PriceShown(), "15");
  Click("UseGemButton");
  Seconds(2);
  EXPECT_EQ(engine_->SceneName(), "Menu");
  EXPECT_FALSE(FillEnergyDialog::instance);
  EXPECT_EQ(Stats().Energy(), 5);
  EXPECT_EQ(Stats().Gem(), 5);
}

// The replay argument counts only after a payment; closing a dialog opened in a battle leads to
// the menu instead, and charges nothing more.
TEST_F(FillEnergyDialogTest, ClosingWithoutPayingInABattleGoesBackToTheMenu) {
  StartIn("Play", 1, 0);
  Open({"ReplayScene"});
  Click("Button_Close");
  Seconds(0.5);
  EXPECT_FALSE(FillEnergyDialog::instance);
  Seconds(1);
  EXPECT_EQ(engine_->SceneName(), "Menu");
  EXPECT_EQ(Stats().Energy(), 0);
}

// The second click arrives while the dialog is already closing and must neither fail nor leave an
// entry in the list of showing dialogs.
TEST_F(FillEnergyDialogTest, ClosingInTheMenuOnlyCloses) {
  StartIn("Menu", 1, 0);
  Open({});
  Click("Button_Close");
  Click("Button_Close");  // a second tap while it slides away
  Seconds(2);
  EXPECT_EQ(engine_->SceneName(), "Menu");
  EXPECT_FALSE(FillEnergyDialog::instance);
  EXPECT_TRUE(UIController::Dialog::listDialogShowing.empty());
}

// The battle took the only energy as it started, so the replay cannot be paid for and must ask
// first. The same battle object must survive.
TEST_F(FillEnergyDialogTest, TheReplayWithNoEnergyOpensTheDialogAndStaysInTheBattle) {
  StartIn("Play", 1, 0);
  ASSERT_EQ(Stats().Energy(), 0);
  const Ref<GameplayController> battle = Battle::Gameplay;
  battle->ReplayGame();
  Seconds(2);
  ASSERT_TRUE(FillEnergyDialog::instance);
  EXPECT_EQ(Dialog().arguments, std::vector<std::string>{"ReplayScene"});
  EXPECT_TRUE(battle) << "no curtain, no reload";
  EXPECT_EQ(engine_->SceneName(), "Play");
}

// CheckEnergy with energy left answers true and opens nothing.
TEST_F(FillEnergyDialogTest, TheBattleChargesOneEnergyAndCountsThePlay) {
  StartIn("Play", 5, 0);
  EXPECT_EQ(Stats().Energy(), 4);
  EXPECT_EQ(Stats().TimesPlay(), 1);
  EXPECT_TRUE(Battle::Gameplay->CheckEnergy());
  EXPECT_FALSE(FillEnergyDialog::instance);
}

// The charge stops at 0 instead of going to -1, and the play still counts. CheckEnergy then
// answers false and opens the dialog itself.
TEST_F(FillEnergyDialogTest, ABattleEnteredWithNoEnergyStillStartsAndEnergyStaysAtZero) {
  StartIn("Play", 0, 0);
  EXPECT_EQ(Stats().Energy(), 0);
  EXPECT_EQ(Stats().TimesPlay(), 1);
  EXPECT_FALSE(Battle::Gameplay->CheckEnergy());
  Seconds(1);
  EXPECT_TRUE(FillEnergyDialog::instance);
}

// --- The rewarded video ---

TEST_F(FillEnergyDialogTest, TheRewardCardPaysTheVideosRefill) {
  // The simulated network is off here, so the click shows the reward card at once, and it pays
  // when it closes by itself.
  StartIn("Menu", 1, 0);
  Open({});
  Click("InviteFriendButton");
  ASSERT_TRUE(engine_->Ads().IsShowing()) << "the card needs no loading";
  EXPECT_EQ(engine_->Ads().ShowingCard()->Name(), "RewardReady");
  Seconds(1.6);
  EXPECT_FALSE(engine_->Ads().IsShowing());
  EXPECT_EQ(Stats().Energy(), 5);
  Seconds(1);
  EXPECT_FALSE(FillEnergyDialog::instance);
}

// The simulated network's video: it loads 2 s, plays 5 s and can be skipped.
class RewardedVideoRefillTest : public FillEnergyDialogTest {
 protected:
  // Set in the constructor so that it already holds when StartIn restarts the engine.
  RewardedVideoRefillTest() { engine_.simulatedAds = true; }
  // Asks for the video from the dialog once the network has loaded it, and lets it play out.
  void WatchToTheEnd() {
    // Each wait passes its limit by 0.1 s: 2.1 s for the 2 s of loading, then 5.1 s for the 5 s of
    // play.
    Seconds(2.1);
    Click("InviteFriendButton");
    ASSERT_TRUE(engine_->Ads().IsShowing());
    Seconds(5.1);
    ASSERT_FALSE(engine_->Ads().IsShowing());
  }
};

// With game time stopped, the video, the refill and the closing must all run on real time or the
// dialog would stay for good.
TEST_F(RewardedVideoRefillTest, AVideoFinishedWhileTimeStandsStillRefillsAtOnce) {
  StartIn("Menu", 1, 0);
  Open({});
  engine_->GetClock().SetTimeScale(0);
  WatchToTheEnd();
  EXPECT_EQ(engine_->Prefs().GetInt("Reward_Choose"), 1);
  EXPECT_EQ(Stats().Energy(), 5);
  Seconds(1);
  EXPECT_FALSE(FillEnergyDialog::instance);
  EXPECT_EQ(engine_->SceneName(), "Menu");
}

// The results leave game time stopped; a replay without energy opens the dialog over them.
TEST_F(RewardedVideoRefillTest, AVideoFinishedOverABattlesResultsRefillsAndReturnsToTheMenu) {
  StartIn("Play", 1, 0);
  engine_->GetClock().SetTimeScale(0);
  Battle::Gameplay->ReplayGame();
  Seconds(0.6);
  ASSERT_TRUE(FillEnergyDialog::instance);
  WatchToTheEnd();
  EXPECT_EQ(Stats().Energy(), 5);
  Seconds(1.5);
  EXPECT_EQ(engine_->SceneName(), "Menu");
  EXPECT_EQ(Stats().Energy(), 5);
}

// Skipped after 1 s of 5: energy stays at 1 and the dialog stays open for another try.
TEST_F(RewardedVideoRefillTest, ASkippedVideoGrantsNothing) {
  StartIn("Menu", 1, 0);
  Open({});
  Seconds(2.1);
  Click("InviteFriendButton");
  Seconds(1);
  engine_->Ads().ShowingCard()->GetComponent<AdCard>()->Skip();
  Seconds(2);
  EXPECT_EQ(Stats().Energy(), 1);
  EXPECT_TRUE(FillEnergyDialog::instance);
}

// The reward depends on the dialog still being there when the video ends. It closes during the
// video, and 5.5 s then run past the video's end.
TEST_F(RewardedVideoRefillTest, AVideoThatEndsAfterTheDialogClosedGrantsNothing) {
  StartIn("Menu", 1, 0);
  Open({});
  Seconds(2.1);
  Click("InviteFriendButton");
  Dialog().CloseButton_OnClick();
  Seconds(5.5);
  EXPECT_FALSE(FillEnergyDialog::instance);
  EXPECT_EQ(Stats().Energy(), 1);
}

}  // namespace
}  // namespace lanehold
