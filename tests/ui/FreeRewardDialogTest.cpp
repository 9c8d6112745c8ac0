// The free reward dialog over the real menu: its amounts, the get button's countdown and state,
// the daily reward's note once taken, and what taking a reward credits.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "platform/system/LocalTime.h"
#include "platform/widgets/Button.h"
#include "profile/FreeRewardController.h"
#include "profile/Profile.h"
#include "ui/MenuTestScene.h"
#include "ui/dialogs/FreeRewardDialog.h"

namespace lanehold {
namespace {

using Rules = FreeRewardController;
// A fixed time around midday, so that waits of an hour back or a few minutes ahead stay on the
// same day.
constexpr const char* kNow = "2024-03-10 12:00:00";

class FreeRewardDialogTest : public test::MenuTestScene {
 protected:
  // The clock is fixed once the menu is open but before any dialog is, so every countdown starts
  // from the same moment.
  void SetUp() override {
    MenuTestScene::SetUp();
    OpenMenu();
    engine_->App().SetWallClock(ParseLocalDateTime(kNow).value());
  }

  // Opens the dialog as the script's dialog line does and lets it slide in.
  FreeRewardDialog& Open() {
    menu_->ShowDialog("FreeRewardDialog", 0.4f, {}, nullptr, nullptr,
                      DialogController::ShowDialogType::FromTop, true, false, true);
    Seconds(0.5);
    auto* dialog = Named("FreeRewardDialog").GetComponent<FreeRewardDialog>();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  // The timed reward becomes available again this many seconds from now.
  void TimedRewardBackIn(int seconds) {
    // What is stored is the moment of return, not a duration. A negative count gives a moment
    // already past: -3600 stores 11:00:00.
    const WallTime back = engine_->App().Now() + std::chrono::seconds(seconds);
    engine_->Prefs().SetString(Rules::kDateTimeGetRewardKey, FormatStoredDateTime(back));
  }
  // A missing label yields a text that no test expects, so the check fails with a readable message
  // instead of a crash.
  static std::string Shown(const Ref<Label>& label) { return label ? label->text : "(none)"; }
  // Both are needed: the button must be enabled and its widget must accept the pointer.
  static bool Touchable(const Ref<Button>& button) {
    return button && button->isEnabled && button->Object().GetComponent<Widget>()->raycastTarget;
  }
};

struct WaitCase : test::Named {
  int seconds;
  const char* status;
  bool touchable;
};

// Joins the menu fixture with a table parameter, so the other tests of the dialog need no
// parameter.
class FreeRewardWaitTest : public FreeRewardDialogTest,
                           public testing::WithParamInterface<WaitCase> {};

// The stored moment must be set before the dialog opens, as the label and the button are read
// right after it has slid in.
TEST_P(FreeRewardWaitTest, TheGetButtonCountsDownUntilTheTimedRewardIsBack) {
  const auto& c = GetParam();
  TimedRewardBackIn(c.seconds);
  FreeRewardDialog& dialog = Open();
  EXPECT_EQ(Shown(dialog.getRandomRewardStatusLabel), c.status);
  EXPECT_EQ(Touchable(dialog.getRandomRewardButton), c.touchable);
}

// Parts of a second are dropped: 66 s less the half second is 65.5 s and shows 01:05. At zero or
// below, the label reads "Get" and the button works.
INSTANTIATE_TEST_SUITE_P(
    Waits, FreeRewardWaitTest,
    // The dialog has been open half a second when it is read: 605 s shows 10:04 then.
    testing::Values(WaitCase{"TenMinutes", 605, "10:04", false},
                    WaitCase{"AMinute", 66, "01:05", false}, WaitCase{"Available", 0, "Get", true},
                    WaitCase{"AvailableSinceLongAgo", -3600, "Get", true}),
    test::CaseName());

// First 3 - 0.5 = 2.5 s remain, shown as 00:02. After 3 s more the moment has passed, and the open
// dialog must notice without being opened again.
TEST_F(FreeRewardDialogTest, TheCountdownIsRefreshedEverySecond) {
  TimedRewardBackIn(3);
  FreeRewardDialog& dialog = Open();
  EXPECT_EQ(Shown(dialog.getRandomRewardStatusLabel), "00:02");
  Seconds(3);
  EXPECT_EQ(Shown(dialog.getRandomRewardStatusLabel), "Get");
  EXPECT_TRUE(Touchable(dialog.getRandomRewardButton));
}

// The rules are asked again after the dialog has read them, so this also checks that a pending
// amount stays the same until it is taken. Index 0 holds gems, index 1 stars.
TEST_F(FreeRewardDialogTest, ShowsThePendingAmountsOfBothRewards) {
  FreeRewardDialog& dialog = Open();
  const auto timed = Rules::GetReward(engine_.Get(), Rules::Timed);
  const auto share = Rules::GetReward(engine_.Get(), Rules::Share);
  EXPECT_EQ(dialog.currentRandomReward, timed);
  EXPECT_EQ(Shown(dialog.randomRewardGemLabel), std::to_string(timed[0]));
  EXPECT_EQ(Shown(dialog.randomRewardStarLabel), std::to_string(timed[1]));
  EXPECT_EQ(Shown(dialog.shareFacebookRewardGemLabel), std::to_string(share[0]));
  EXPECT_EQ(Shown(dialog.shareFacebookRewardStarLabel), std::to_string(share[1]));
  EXPECT_TRUE(dialog.valuesShareFacebookReward->ActiveSelf());
  EXPECT_FALSE(dialog.titleShareFacbookReward->Object().ActiveSelf());
  EXPECT_TRUE(Touchable(dialog.shareFacebookButton));
}

TEST_F(FreeRewardDialogTest, TakingTheTimedRewardCreditsItStartsItsWaitAndCloses) {
  FreeRewardDialog& dialog = Open();
  // A copy, because the dialog and its fields are gone by the time the event is compared.
  const auto reward = dialog.currentRandomReward;
  Tap("Button_GetRandomReward");
  Tap("Button_GetRandomReward");  // a second tap while it slides away gives nothing more
  EXPECT_EQ(Profile::Stats->Gem(), reward[0]);
  EXPECT_EQ(Profile::Stats->Star(), reward[1]);
  // Taking the reward starts a wait of 900 s, or 15 minutes; the tolerance of 1 covers the frames
  // run since the tap.
  EXPECT_NEAR(Rules::TimeRemainingFreeReward(engine_.Get()), 900, 1);  // whole seconds
  Seconds(0.5);
  EXPECT_FALSE(engine_->Find("FreeRewardDialog"));
  const auto events = Events();
  EXPECT_EQ(test::EventsNamed(events, "reward").size(), 1u);
  const auto credited = test::FindEvent(events, "reward", "kind", "timed");
  ASSERT_TRUE(credited);
  EXPECT_EQ(credited->Number("gems"), reward[0]);
  EXPECT_EQ(credited->Number("stars"), reward[1]);
  EXPECT_EQ(credited->Number("energy"), 0);
  EXPECT_TRUE(test::FindEvent(events, "dialog_closed", "dialog", "FreeRewardDialog"));
}

// A stored amount out of range must not be paid out, and a balance at the largest int must stay
// there. Stars start one below the top, so even a reward of 1 reaches it, and a larger one must
// not wrap round.
TEST_F(FreeRewardDialogTest, AForgedPendingAmountIsRolledAgainAndACreditAtTheTopStopsThere) {
  constexpr int kTop = std::numeric_limits<int>::max();
  engine_->Prefs().SetString(Rules::kCurrentRandomRewardKey, "2147483647-5");
  Profile::Stats->Gem(kTop);
  Profile::Stats->Star(kTop - 1);
  FreeRewardDialog& dialog = Open();
  // A freshly rolled timed reward holds at most 3 gems, far below the stored 2147483647.
  EXPECT_LE(dialog.currentRandomReward[0], 3);
  Tap("Button_GetRandomReward");
  EXPECT_EQ(Profile::Stats->Gem(), kTop);
  EXPECT_EQ(Profile::Stats->Star(), kTop);
}

// The amount is copied before the tap, as the first dialog closes. The second one opens on the
// same day, so the daily reward must show its note while the timed reward stays available.
TEST_F(FreeRewardDialogTest, TakingTheDailyRewardCreditsItAndShowsTheNoteUntilTomorrow) {
  const auto share = Open().currentShareFacebookReward;
  Tap("Button_ShareFacebook");
  Seconds(0.5);
  EXPECT_EQ(Profile::Stats->Gem(), share[0]);
  EXPECT_EQ(Profile::Stats->Star(), share[1]);
  EXPECT_TRUE(test::FindEvent(Events(), "reward", "kind", "share"));
  FreeRewardDialog& again = Open();
  EXPECT_FALSE(again.valuesShareFacebookReward->ActiveSelf());
  EXPECT_TRUE(again.titleShareFacbookReward->Object().ActiveSelf());
  EXPECT_FALSE(Touchable(again.shareFacebookButton));
  EXPECT_TRUE(Touchable(again.getRandomRewardButton));  // the timed one is still there
}

TEST_F(FreeRewardDialogTest, TheCloseButtonOnlyCloses) {
  Open();
  Tap("Button_Close");
  Seconds(0.5);
  EXPECT_FALSE(engine_->Find("FreeRewardDialog"));
  EXPECT_EQ(Profile::Stats->Gem(), 0);
  // Zero seconds remaining means that closing did not start the timed reward's wait.
  EXPECT_EQ(Rules::TimeRemainingFreeReward(engine_.Get()), 0);
  EXPECT_FALSE(test::FindEvent(Events(), "reward"));
}

}  // namespace
}  // namespace lanehold
