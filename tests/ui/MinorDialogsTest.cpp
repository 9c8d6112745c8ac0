// The rating prompt and its dialog, the reward dialog and the unit and skill unlock dialogs, on
// the battle screen they open over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/SilentAudio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/ResultsTestScene.h"
#include "ui/dialogs/GotRewardDialog.h"
#include "ui/dialogs/RatingDialog.h"
#include "ui/dialogs/UnlockDialog.h"
#include "ui/screens/Screens.h"

namespace lanehold {
namespace {

using Show = DialogController::ShowDialogType;

// Opens each dialog over a started battle scene, checks its labels, sounds and log lines at once,
// then taps a button and checks what closing it sets off. Start comes first in the scene tests,
// because Open, Stats and Tap work on the screen and profile it loads. Rating tests go through
// RatingDialog's own check, while the others open a dialog by name through Open. Dialogs need
// frames to move, so the tests step time with Seconds before a tap and again before expecting the
// dialog gone.
class MinorDialogsTest : public test::ResultsTest {
 protected:
  // Looks the dialog up straight after the request, with no frame in between, so it must be listed
  // as showing at once. The result is nullptr when it isn't, which is why callers assert on it
  // before use.
  GameObject* Open(const std::string& name, std::vector<std::string> arguments,
                   std::function<void()> onClose = nullptr) {
    Screens::UI->ShowDialog(name, 0.3f, std::move(arguments), nullptr, std::move(onClose),
                            Show::FromTop, true, false, true);
    return Showing(name);
  }

  int Plays(const std::string& sound) {
    int count = 0;
    // The cast is to a reference, so a different audio backend throws std::bad_cast here instead
    // of counting nothing.
    for (const auto& voice : dynamic_cast<SilentAudio&>(engine_->Audio()).Started()) {
      count += voice.clip.name == sound;
    }
    return count;
  }

  // Runs the rating check; true when its action ran at once.
  bool RatingActionRanAtOnce(int& runs) {
    // The callback keeps a reference to the caller's counter and may run only when the dialog
    // closes, so that counter has to outlive the dialog. Comparing with the earlier count lets one
    // counter serve several checks: going from 1 to 2 still reads as run at once.
    const int before = runs;
    RatingDialog::CheckShowRatingDialog([&runs] { ++runs; });
    return runs > before;
  }
};

struct PromptCase {
  int levelsCompleted;
  bool agreed;
  bool shown;
};

// Printed by its values, so the names ctest lists stay the same from build to build.
void PrintTo(const PromptCase& c, std::ostream* out) {
  *out << c.levelsCompleted << " completed" << (c.agreed ? ", agreed" : "");
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class RatingPromptTest : public MinorDialogsTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(RatingPromptTest, ShowsEveryFifthCompletedLevelUntilThePlayerAgrees) {
  const PromptCase c = GetParam();
  Start();
  Stats().TimesLevelComplete(c.levelsCompleted);
  Stats().isClickedRating = c.agreed;
  int runs = 0;
  // The action either runs immediately or waits behind the prompt, so the result is the exact
  // opposite of shown.
  EXPECT_EQ(RatingActionRanAtOnce(runs), !c.shown);
  GameObject* dialog = Showing("RatingDialog");
  ASSERT_EQ(dialog != nullptr, c.shown);
  // Cases without a prompt are finished here, their action having already run.
  if (!dialog) return;
  EXPECT_EQ(Plays("snd_specialDialog"), 1);
  Seconds(0.4f);
  EXPECT_EQ(runs, 0);  // the action waits for the dialog to close
  Tap("LaterButton");
  Seconds(0.5f);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Showing("RatingDialog"));
  // Putting the prompt off isn't agreement, so the flag stays clear and a later fifth level can
  // ask again.
  EXPECT_FALSE(Stats().isClickedRating);
}

// 5 and 10 prompt while their neighbours 4 and 6 don't; 0 counts as a multiple of five and prompts
// too. The agreed case repeats 5, so only the flag can account for the missing dialog.
INSTANTIATE_TEST_SUITE_P(Table, RatingPromptTest,
                         testing::Values(PromptCase{5, false, true}, PromptCase{6, false, false},
                                         PromptCase{5, true, false}, PromptCase{0, false, true},
                                         PromptCase{10, false, true}, PromptCase{4, false, false}));

TEST_F(MinorDialogsTest, RatingYesRemembersTheAgreementOpensTheStoreAndRunsThePromptsAction) {
  Start();
  std::vector<std::string> opened;
  // Records the address in place of opening it, and returns true to report success.
  engine_->App().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Stats().TimesLevelComplete(5);
  int runs = 0;
  ASSERT_FALSE(RatingActionRanAtOnce(runs));
  Seconds(0.4f);
  Tap("YesButton");
  // The button must still exist two frames after the first tap, since Tap asserts that it finds
  // its object. A second answer accepted here would show up as a second run of the action below.
  Tap("LaterButton");  // too late: the dialog is already on its way out
  Seconds(0.5f);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Stats().isClickedRating);
  EXPECT_EQ(engine_->Prefs().GetInt(StatsController::kIsClickedRatingKey), 1);
  EXPECT_EQ(opened, std::vector<std::string>{Master::instance->linkGooglePlay});

  // Ten levels would prompt a player who hasn't agreed, so running at once shows that the
  // agreement holds.
  Stats().TimesLevelComplete(10);
  EXPECT_TRUE(RatingActionRanAtOnce(runs));
  engine_.Restart();  // stored for the next start of the game
  EXPECT_EQ(engine_->Prefs().GetInt(StatsController::kIsClickedRatingKey), 1);
}

TEST_F(MinorDialogsTest, RewardDialogShowsItsAmountsWithItsSoundAndAStarBurst) {
  Start();
  GameObject* dialog = Open("GotRewardDialog", {"20", "150"});
  ASSERT_NE(dialog, nullptr);
  auto* reward = dialog->GetComponent<GotRewardDialog>();
  EXPECT_EQ(reward->gemValueLabel->text, "20");
  EXPECT_EQ(reward->starValueLabel->text, "150");
  EXPECT_EQ(Plays("snd_getReward"), 1);
  // Asserted, not just expected, because the next line indexes the first entry.
  ASSERT_EQ(Events("effect_created").size(), 1u);
  EXPECT_NE(Events("effect_created")[0].find("\"effect\": \"Effect_Star\""), std::string::npos);
  // Lets two frames pass first, so an open sound that starts slightly late is caught as well.
  engine_.Frames(2);
  EXPECT_EQ(Plays("snd_showHideDialog"), 0);  // its own sound instead of the open sound
  Seconds(0.4f);
  Tap("OkButton");
  Seconds(0.5f);
  EXPECT_FALSE(Showing("GotRewardDialog"));
}

// The id ends at the first dash, or at the end of the text if there is none: "03-05-" gives "03"
// and "07" stays whole.
TEST(UnlockDialogTest, TheFirstIdOfTheHandOffText) {
  EXPECT_EQ(UnlockDialog::FirstId("03-05-"), "03");
  EXPECT_EQ(UnlockDialog::FirstId("03-"), "03");
  EXPECT_EQ(UnlockDialog::FirstId("07"), "07");
  EXPECT_EQ(UnlockDialog::FirstId(""), "");
}

struct UnlockCase {
  const char* dialog;
  const char* picture;  // the picture's object
  const char* ids;
  const char* expectedPicture;
  const char* logLine;
  const char* name;         // of the first kind, from its table
  const char* description;  // likewise; nullptr for a dialog that shows none
};

// Printed by its values, so the names ctest lists stay the same from build to build.
void PrintTo(const UnlockCase& c, std::ostream* out) {
  *out << c.dialog << " " << c.ids;
}

class UnlockDialogsTest : public MinorDialogsTest,
                          public testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockDialogsTest, ShowsTheFirstKindNamedByItsTableAndClosesIntoTheOpenersAction) {
  const UnlockCase c = GetParam();
  Start();
  // Set up before the dialog opens, so that the line logged during opening is captured.
  test::LogCapture log;
  int closed = 0;
  GameObject* dialog = Open(c.dialog, {c.ids}, [&] { ++closed; });
  ASSERT_NE(dialog, nullptr);
  const auto* picture = Master::GetComponentOfChild<TextureWidget>(dialog, c.picture).Get();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->texture, c.expectedPicture);
  const auto* name = Master::GetComponentOfChild<Label>(dialog, "NameLabel").Get();
  EXPECT_EQ(name->text, c.name);
  EXPECT_TRUE(name->Object().ActiveSelf());
  const auto* description = Master::GetComponentOfChild<Label>(dialog, "DescriptionLabel").Get();
  // The unit dialog has no such label at all, so the lookup must give null exactly when the case
  // has no description.
  EXPECT_EQ(description != nullptr, c.description != nullptr);
  if (description) {
    EXPECT_EQ(description->text, c.description);
    EXPECT_TRUE(description->Object().ActiveSelf());
  }
  EXPECT_TRUE(log.Contains(c.logLine));
  EXPECT_EQ(Plays("snd_unlockUnit"), 1);

  Seconds(0.4f);
  Tap("OkButton");
  Seconds(0.5f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Showing(c.dialog));
}

// The unit case hands over two ids: the picture and name follow 03 alone, while the log line keeps
// the whole text.
INSTANTIATE_TEST_SUITE_P(Kinds, UnlockDialogsTest,
                         testing::Values(UnlockCase{"NewUnitUnlockDialog", "Unit", "03-05-",
                                                    "Textures/Characters/Units/Unit_03/Card",
                                                    "UnitUnlock 03-05-", "Rifleman", nullptr},
                                         UnlockCase{"NewSkillUnlockDialog", "Skill", "02-",
                                                    "Textures/Skills/Skill_02/Skill_02_Card",
                                                    "SkillUnlock 02-", "Frost Ring",
                                                    "Freezes every zombie inside the ring where "
                                                    "you let go."}));

TEST_F(MinorDialogsTest, AnUnlockDialogWithoutANameOrArgumentsShowsWhatItHas) {
  Start();
  GameObject* unnamed = Open("NewUnitUnlockDialog", {"99-"});
  ASSERT_NE(unnamed, nullptr);
  // An id without a name hides the label, yet the picture path is still built from the id.
  EXPECT_FALSE(Master::GetChildByName(unnamed, "NameLabel")->ActiveSelf());
  EXPECT_EQ(Master::GetComponentOfChild<TextureWidget>(unnamed, "Unit")->texture,
            "Textures/Characters/Units/Unit_99/Card");

  // Starts after the first dialog has opened, so the single error counted below belongs to the
  // second one.
  test::LogCapture log;
  GameObject* empty = Open("NewSkillUnlockDialog", {});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("NewSkillUnlockDialog: expected the unlocked ids"));
  EXPECT_EQ(Master::GetComponentOfChild<TextureWidget>(empty, "Skill")->texture, "");
}

TEST_F(MinorDialogsTest, ASkillTheTableDoesNotKnowShowsNoDescription) {
  Start();
  GameObject* unknown = Open("NewSkillUnlockDialog", {"99-"});
  ASSERT_NE(unknown, nullptr);
  EXPECT_FALSE(Master::GetChildByName(unknown, "DescriptionLabel")->ActiveSelf());
  // Only the description depends on the table entry here; the casting hint stays visible for an
  // unknown id.
  EXPECT_TRUE(Master::GetChildByName(unknown, "HowToCastLabel")->ActiveSelf());
}

}  // namespace
}  // namespace lanehold
