// The results dialog on a small battle: victory and defeat, stars, rewards, the recorded
// progress, the timeline of the stars and the reveal, the follow-ups and the buttons.
#include "battle/flow/Battle.h"
#include "data/Tables.h"
#include "ui/dialogs/LevelCompleteDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/coins/GoldDrop.h"
#include "battle/flow/LevelController.h"
#include "platform/audio/SilentAudio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "support/TableText.h"
#include "ui/ResultsTestScene.h"
#include "ui/dialogs/FillEnergyDialog.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {
namespace {

using Show = DialogController::ShowDialogType;

class LevelCompleteDialogTest : public test::ResultsTest {
 protected:
  // Ends the battle with these losses and opens the results as the battle does.
  Ref<LevelCompleteDialog> OpenResults(int unitsDead = 0, int zombiesEscaped = 0) {
    Battle::Gameplay->unitsDead = unitsDead;
    Battle::Gameplay->zombiesEscaped = zombiesEscaped;
    openedAt_ = engine_->GetClock().RealTime();
    Screens::UI->ShowDialog("LevelCompleteDialog", 0.6f, {}, nullptr, nullptr, Show::FromTop, true,
                            false, true);
    GameObject* dialog = Showing("LevelCompleteDialog");
    if (!dialog) return {};
    return dialog->GetComponentRef<LevelCompleteDialog>();
  }

  // Waits in frames until `seconds` of real time have passed since the dialog opened.
  void UntilSinceOpen(double seconds) {
    while (engine_->GetClock().RealTime() - openedAt_ < seconds - 1e-6) engine_.Frames(1);
  }

  // Real seconds after the opening at which each play of the sound started.
  std::vector<double> StartsOf(const std::string& sound) {
    std::vector<double> starts;
    for (const auto& voice : dynamic_cast<SilentAudio&>(engine_->Audio()).Started()) {
      if (voice.clip.name == sound) starts.push_back(voice.startTime - openedAt_);
    }
    return starts;
  }

  // The shipped table at `path` with `from` replaced by `to`.
  void ChangeShipped(const std::string& path, const std::string& from, const std::string& to) {
    engine_.WriteResource(path, test::ShippedWith(path, from, to));
  }
  // Winning level 1 then announces nothing: the farmer of level 2 comes with the first unit.
  void NothingUnlocksAtLevelTwo() {
    ChangeShipped("Data/Characters/UnitData.xml", "<UnlockAtLevel>2</UnlockAtLevel>",
                  "<UnlockAtLevel>1</UnlockAtLevel>");
  }

  double openedAt_ = 0;
};

struct StarCase {
  int unitsDead;
  int zombiesEscaped;
  int stars;  // 0: a defeat
};

// Printed by its values, so the names ctest lists stay the same from build to build.
void PrintTo(const StarCase& c, std::ostream* out) {
  *out << c.unitsDead << " dead, " << c.zombiesEscaped << " escaped: " << c.stars << " stars";
}

class StarRuleTest : public LevelCompleteDialogTest,
                     public testing::WithParamInterface<StarCase> {};

TEST_P(StarRuleTest, LossesDecideVictoryAndStarsAndOnlyAVictoryIsRecorded) {
  const StarCase c = GetParam();
  Start();
  const auto dialog = OpenResults(c.unitsDead, c.zombiesEscaped);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->isVictory, c.stars > 0);
  EXPECT_EQ(dialog->star, c.stars);
  EXPECT_EQ(Tables::LevelData->GetStarAtLevel(1), c.stars);
  EXPECT_EQ(Tables::LevelData->lastLevel, c.stars > 0 ? 1 : 0);
  EXPECT_EQ(Master::GetChildByName(&dialog->Object(), "NextButton") != nullptr, c.stars > 0);
  const auto results = Events("level_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].find(std::string("\"victory\": ") + (c.stars > 0 ? "true" : "false")),
            std::string::npos)
      << results[0];
  EXPECT_NE(results[0].find("\"stars\": " + std::to_string(c.stars)), std::string::npos);
  // Only a defeat has a reason.
  EXPECT_EQ(results[0].find("\"reason\"") != std::string::npos, c.stars == 0) << results[0];
}

// Five units may be lost: under 20 % lost gives 3 stars, under 45 % gives 2.
INSTANTIATE_TEST_SUITE_P(FiveAllowed, StarRuleTest,
                         testing::Values(StarCase{0, 0, 3}, StarCase{1, 0, 2}, StarCase{2, 0, 2},
                                         StarCase{3, 0, 1}, StarCase{4, 0, 1}, StarCase{5, 0, 0},
                                         StarCase{0, 1, 0}, StarCase{4, 2, 0}));

TEST_F(LevelCompleteDialogTest, VictoryStopsTimeCountsTheLevelAndPaysAtOnce) {
  Start();
  Stats().TimesLevelComplete(7);
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(engine_->GetClock().TimeScale(), 0);
  EXPECT_EQ(Stats().TimesLevelComplete(), 8);
  EXPECT_EQ(dialog->gemRewardValue, 9);
  EXPECT_EQ(dialog->starRewardValue, 187);
  EXPECT_EQ(Stats().Gem(), 9);
  EXPECT_EQ(Stats().Star(), 187);
  EXPECT_EQ(dialog->completeStatusTexture->texture, LevelCompleteDialog::kVictoryPicture);
  // Paid now, shown only with the reveal.
  EXPECT_EQ(dialog->starRewardLabel->text, "--");
  EXPECT_EQ(dialog->gemRewardLabel->text, "--");
  EXPECT_FALSE(dialog->allButtons->ActiveSelf());
  EXPECT_EQ(StartsOf("snd_victory_2").size(), 1u);
  EXPECT_NE(Events("level_result")[0].find("\"gems\": 9, \"starReward\": 187"), std::string::npos);
}

TEST_F(LevelCompleteDialogTest, DefeatPaysNothingRemovesNextAndShowsTheButtonsAfterTheSlide) {
  Start();
  Stats().Star(40);
  const auto dialog = OpenResults(0, 1);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Stats().Star(), 40);
  EXPECT_EQ(Stats().Gem(), 0);
  EXPECT_EQ(Stats().TimesLevelComplete(), 0);
  EXPECT_EQ(dialog->completeStatusTexture->texture, LevelCompleteDialog::kDefeatPicture);
  EXPECT_EQ(dialog->starRewardLabel->text, "0");
  EXPECT_EQ(dialog->gemRewardLabel->text, "0");
  EXPECT_EQ(StartsOf("snd_defeat").size(), 1u);
  // The two buttons left close the gap around the middle.
  GameObject& menu = *Master::GetChildByName(&dialog->Object(), "MenuButton");
  GameObject& replay = *Master::GetChildByName(&dialog->Object(), "ReplayButton");
  EXPECT_FLOAT_EQ(menu.LocalPosition().x, -replay.LocalPosition().x);

  UntilSinceOpen(0.65);
  EXPECT_TRUE(dialog->allButtons->ActiveSelf());
  UntilSinceOpen(0.9);
  EXPECT_TRUE(dialog->isCanClick);
  EXPECT_FLOAT_EQ(dialog->allButtons->LocalPosition().y, LevelCompleteDialog::kButtonsShownY);
  EXPECT_TRUE(StartsOf("snd_showStar").empty());
}

struct DefeatCase {
  const char* name;
  int unitsDead;
  int zombiesEscaped;
  int coinsLying;
  int coinsTapped;  // flying to the counter when the results open
  int starsHeld;
  std::string LevelCompleteDialog::*reason;
  std::string LevelCompleteDialog::*hint;
  const char* eventReason;
};

void PrintTo(const DefeatCase& c, std::ostream* out) {
  *out << c.name;
}

class DefeatNotesTest : public LevelCompleteDialogTest,
                        public testing::WithParamInterface<DefeatCase> {
 protected:
  // Coins thrown onto the HUD as a dead zombie throws them; `tapped` of them are then tapped.
  void DropCoins(int count, int tapped) {
    const auto coin = Master::GetGameObjectInPrefabs("GoldDrop");
    ASSERT_TRUE(coin);
    for (int i = 0; i < count; ++i) {
      const Ref<GameObject> drop = engine_->Instantiate(*coin, Screens::UIGameplay->uiRoot.Get());
      engine_.Frames(1);
      if (i < tapped) drop->GetComponent<GoldDrop>()->OnTouchIn();
    }
  }
};

TEST_P(DefeatNotesTest, ADefeatSaysWhyAndGivesTheHintThatFitsThePlayer) {
  const DefeatCase c = GetParam();
  Start();
  Stats().Star(c.starsHeld);
  DropCoins(c.coinsLying + c.coinsTapped, c.coinsTapped);
  const auto dialog = OpenResults(c.unitsDead, c.zombiesEscaped);
  ASSERT_TRUE(dialog);
  const auto* reason = Master::GetComponentOfChild<Label>(&dialog->Object(), "ReasonLabel").Get();
  const auto* hint = Master::GetComponentOfChild<Label>(&dialog->Object(), "HintLabel").Get();
  ASSERT_TRUE(reason && hint);
  EXPECT_TRUE(reason->Object().ActiveInHierarchy());
  EXPECT_FALSE(Master::GetChildByName(&dialog->Object(), "StarSlots")->ActiveSelf());
  EXPECT_EQ(reason->text, (*dialog).*c.reason);
  EXPECT_EQ(hint->text, (*dialog).*c.hint);
  const auto results = Events("level_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].find(std::string("\"reason\": \"") + c.eventReason + "\""),
            std::string::npos)
      << results[0];
}

using D = LevelCompleteDialog;
INSTANTIATE_TEST_SUITE_P(
    Situations, DefeatNotesTest,
    testing::Values(
        DefeatCase{"escape", 0, 1, 0, 0, 40, &D::escapedReason, &D::placeUnitsHint, "escaped"},
        // The battle ends on whichever loss came first, but an escape is the one to name.
        DefeatCase{"escapeAndLosses", 5, 1, 0, 0, 0, &D::escapedReason, &D::placeUnitsHint,
                   "escaped"},
        DefeatCase{"coinsBeforeStars", 5, 0, 2, 0, 400, &D::unitsLostReason, &D::tapCoinsHint,
                   "units_lost"},
        DefeatCase{"tappedCoinsCountNot", 5, 0, 0, 2, 0, &D::unitsLostReason, &D::placeUnitsHint,
                   "units_lost"},
        DefeatCase{"starsForAnUpgrade", 5, 0, 0, 0, 150, &D::unitsLostReason, &D::upgradeHint,
                   "units_lost"},
        DefeatCase{"starsJustShort", 5, 0, 0, 0, 149, &D::unitsLostReason, &D::placeUnitsHint,
                   "units_lost"}));

TEST_F(LevelCompleteDialogTest, AVictoryKeepsTheStarSlotsAndSaysNoReason) {
  Start();
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(Master::GetChildByName(&dialog->Object(), "StarSlots")->ActiveSelf());
  EXPECT_FALSE(Master::GetChildByName(&dialog->Object(), "DefeatNotes")->ActiveSelf());
}

TEST_F(LevelCompleteDialogTest, StarsPopInHalfASecondApartThenTheRewardThenTheButtons) {
  NothingUnlocksAtLevelTwo();
  Start();
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  // Slide-in 0.6 s; the first star 0.1 s later, then one every 0.5 s; each sounds when it has
  // grown (0.1 s) and shakes the dialog camera as it starts to grow.
  UntilSinceOpen(0.68);
  EXPECT_FALSE(dialog->stars[0]->ActiveSelf());
  UntilSinceOpen(0.74);
  EXPECT_TRUE(dialog->stars[0]->ActiveSelf());
  EXPECT_FALSE(dialog->stars[1]->ActiveSelf());
  UntilSinceOpen(1.9);
  const auto stars = StartsOf("snd_showStar");
  ASSERT_EQ(stars.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(stars[i], 0.8 + 0.5 * i, 0.05) << i;
  const auto shakes = Events("camera_shake");
  ASSERT_EQ(shakes.size(), 3u);
  for (const auto& shake : shakes)
    EXPECT_NE(shake.find("\"cameras\": 4,"), std::string::npos) << shake;
  EXPECT_FLOAT_EQ(dialog->stars[2]->LocalScale().x, 1);

  // The reveal 0.7 s after the last star began: sound, star burst and the amounts.
  UntilSinceOpen(2.35);
  EXPECT_EQ(dialog->starRewardLabel->text, "--");
  UntilSinceOpen(2.45);
  EXPECT_EQ(dialog->starRewardLabel->text, "187");
  EXPECT_EQ(dialog->gemRewardLabel->text, "9");
  ASSERT_EQ(StartsOf("snd_getReward").size(), 1u);
  EXPECT_NEAR(StartsOf("snd_getReward")[0], 2.4, 0.05);
  ASSERT_EQ(Events("effect_created").size(), 1u);
  EXPECT_NE(Events("effect_created")[0].find("Effect_Star"), std::string::npos);

  // Nothing follows a first win here (no unlocks, no rating due): the buttons 0.7 s later.
  UntilSinceOpen(3.05);
  EXPECT_FALSE(dialog->allButtons->ActiveSelf());
  EXPECT_TRUE(UIController::IsDialogShowingResult()) << "no ad covers the result yet";
  UntilSinceOpen(3.4);
  EXPECT_TRUE(dialog->isCanClick);
  EXPECT_FALSE(UIController::IsDialogShowingResult());
}

TEST_F(LevelCompleteDialogTest, OneStarShowsOnlyTheFirstAndRevealsFromIt) {
  Start();
  const auto dialog = OpenResults(3);
  ASSERT_TRUE(dialog);
  UntilSinceOpen(2.0);
  EXPECT_TRUE(dialog->stars[0]->ActiveSelf());
  EXPECT_FALSE(dialog->stars[1]->ActiveSelf());
  EXPECT_FALSE(dialog->stars[2]->ActiveSelf());
  ASSERT_EQ(StartsOf("snd_getReward").size(), 1u);
  EXPECT_NEAR(StartsOf("snd_getReward")[0], 0.7 + 0.7, 0.05);
}

TEST_F(LevelCompleteDialogTest, AReplayPaysGemsAtThirtyPercentAndSkipsTheUnlocks) {
  Start();
  Tables::LevelData->SetLastLevel(1);
  Stats().TimesLevelComplete(4);
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isPlayedThisLevel);
  EXPECT_EQ(dialog->gemRewardValue, 2);  // 9.4 × 0.3
  EXPECT_EQ(dialog->starRewardValue, 187);

  // The fifth completed level: the rating prompt comes before the buttons.
  // Level 2's unit (the farmer) is not announced again.
  UntilSinceOpen(3.3);
  EXPECT_EQ(Showing("NewUnitUnlockDialog"), nullptr);
  ASSERT_NE(Showing("RatingDialog"), nullptr);
  EXPECT_FALSE(dialog->allButtons->ActiveSelf());
  Tap("LaterButton");
  Seconds(0.7f);
  EXPECT_EQ(Showing("RatingDialog"), nullptr);
  EXPECT_TRUE(dialog->isCanClick);
}

TEST_F(LevelCompleteDialogTest, AWorseReplayKeepsTheLevelsBestStars) {
  Start();
  Tables::LevelData->SetLastLevel(1);
  Tables::LevelData->SetStarAtLevel(1, 3);
  const auto dialog = OpenResults(3);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->star, 1);  // this battle's stars show and are paid
  EXPECT_EQ(Tables::LevelData->GetStarAtLevel(1), 3);
  engine_.Restart();  // as stored, not only as held
  engine_.AddStartupObjects();
  EXPECT_EQ(Tables::LevelData->GetStarAtLevel(1), 3);
  EXPECT_EQ(Tables::LevelData->lastLevel, 1);
}

TEST_F(LevelCompleteDialogTest, AFirstWinAnnouncesUnitThenSkillThenAsksForARatingThenButtons) {
  // The first skill moves to level 2, beside the farmer.
  ChangeShipped("Data/Skills/SkillData.xml", "<UnlockAtLevel>3</UnlockAtLevel>",
                "<UnlockAtLevel>2</UnlockAtLevel>");
  Start();
  Stats().TimesLevelComplete(4);
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  UntilSinceOpen(3.5);
  GameObject* unit = Showing("NewUnitUnlockDialog");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(Master::GetComponentOfChild<TextureWidget>(unit, "Unit")->texture,
            "Textures/Characters/Units/Unit_02/Card");
  EXPECT_EQ(Showing("NewSkillUnlockDialog"), nullptr);
  EXPECT_EQ(Showing("RatingDialog"), nullptr);

  Tap("OkButton");
  Seconds(0.6f);
  EXPECT_EQ(Showing("NewUnitUnlockDialog"), nullptr);
  ASSERT_NE(Showing("NewSkillUnlockDialog"), nullptr);
  EXPECT_EQ(Showing("RatingDialog"), nullptr);

  Tap("OkButton");
  Seconds(0.6f);
  ASSERT_NE(Showing("RatingDialog"), nullptr);
  EXPECT_FALSE(dialog->allButtons->ActiveSelf());

  Tap("LaterButton");
  Seconds(0.7f);
  EXPECT_TRUE(dialog->isCanClick);
  std::vector<std::string> opened;
  for (const auto& line : Events("dialog_opened")) {
    opened.push_back(line.substr(line.find("\"dialog\": ")));
  }
  EXPECT_EQ(opened,
            (std::vector<std::string>{
                "\"dialog\": \"LevelCompleteDialog\"}", "\"dialog\": \"NewUnitUnlockDialog\"}",
                "\"dialog\": \"NewSkillUnlockDialog\"}", "\"dialog\": \"RatingDialog\"}"}));
}

TEST_F(LevelCompleteDialogTest, ButtonsDoNothingUntilTheyHaveArrived) {
  Start();
  const auto dialog = OpenResults(0, 1);
  ASSERT_TRUE(dialog);
  UntilSinceOpen(0.7);  // sliding up
  ASSERT_TRUE(dialog->allButtons->ActiveSelf());
  ASSERT_FALSE(dialog->isCanClick);
  dialog->ReplayButton_OnClick();
  dialog->MenuButton_OnClick();
  Seconds(0.6f);
  EXPECT_TRUE(Showing("LevelCompleteDialog"));
  EXPECT_TRUE(Events("dialog_closed").empty());
  EXPECT_TRUE(StartsOf("snd_click").empty());

  const Ref<GameplayController> battle = Battle::Gameplay;
  Tap("ReplayButton");
  Tap("ReplayButton");  // a second tap while it slides out changes nothing
  Seconds(0.45f);
  EXPECT_EQ(Events("dialog_closed").size(), 1u);
  EXPECT_EQ(StartsOf("snd_click").size(), 1u);
  Seconds(0.7f);  // the curtain closes, the battle loads again
  EXPECT_FALSE(battle);
  EXPECT_TRUE(Battle::Gameplay);
  EXPECT_EQ(engine_->SceneName(), "ResultsBattle");
  EXPECT_EQ(engine_->GetClock().TimeScale(), 1);
}

TEST_F(LevelCompleteDialogTest, NextRaisesTheLevelOnceTheCurtainHasClosed) {
  NothingUnlocksAtLevelTwo();
  Start();
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  UntilSinceOpen(3.5);
  ASSERT_TRUE(dialog->isCanClick);
  Tap("NextButton");
  Seconds(0.9f);
  EXPECT_EQ(Tables::LevelData->currentLevel, 1);
  Seconds(0.2f);
  EXPECT_EQ(Tables::LevelData->currentLevel, 2);
}

TEST_F(LevelCompleteDialogTest, NextWithNoEnergyOpensTheEnergyDialogToGoOnToTheNextLevel) {
  NothingUnlocksAtLevelTwo();
  Start();
  const auto dialog = OpenResults();
  ASSERT_TRUE(dialog);
  UntilSinceOpen(3.5);
  ASSERT_TRUE(dialog->isCanClick);
  Stats().Energy(0);
  Tap("NextButton");
  Seconds(2);
  GameObject* energy = Showing("FillEnergyDialog");
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(energy->GetComponent<FillEnergyDialog>()->arguments,
            (std::vector<std::string>{"GoToLevel", "2"}));
  EXPECT_EQ(engine_->SceneName(), "ResultsBattle");
  EXPECT_EQ(Tables::LevelData->currentLevel, 1);
  EXPECT_EQ(Stats().Energy(), 0);
}

struct BattleEndCase : test::Named {
  int levels;
  int level;
  bool ending;  // the campaign's last level: the ending instead of the results
};

class BattleEndTest : public LevelCompleteDialogTest,
                      public testing::WithParamInterface<BattleEndCase> {};

TEST_P(BattleEndTest, TwoSecondsAfterAWinTheResultsOpenOrAfterTheLastLevelTheEnding) {
  const BattleEndCase& c = GetParam();
  Start(test::LevelTable(c.levels, false), c.level);
  Tables::LevelData->SetLastLevel(c.level - 1);
  // The level title, the zombie killed, then the first end test after it.
  for (int frame = 0; frame < 480 && !Master::isLevelComplete; ++frame) {
    engine_.Frames(1);
    KillZombies();
  }
  ASSERT_TRUE(Master::isLevelComplete);
  const auto over = Events("battle_over");
  ASSERT_EQ(over.size(), 1u);
  Seconds(1.9f);
  EXPECT_EQ(Showing("LevelCompleteDialog"), nullptr);
  EXPECT_FALSE(engine_->Find("Ending"));
  Seconds(0.2f);
  EXPECT_EQ(Showing("LevelCompleteDialog") != nullptr, !c.ending);
  EXPECT_EQ(static_cast<bool>(engine_->Find("Ending")), c.ending);
  // Either way the win is paid and recorded once.
  const auto results = Events("level_result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].find("\"level\": " + std::to_string(c.level) +
                            ", \"victory\": true, \"stars\": 3"),
            std::string::npos)
      << results[0];
  EXPECT_EQ(Tables::LevelData->lastLevel, c.level);
  EXPECT_EQ(Tables::LevelData->GetStarAtLevel(c.level), 3);
  EXPECT_EQ(Stats().TimesLevelComplete(), 1);
  EXPECT_GT(Stats().Star(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, BattleEndTest,
                         testing::Values(BattleEndCase{"FirstOfThree", 3, 1, false},
                                         BattleEndCase{"TheOnlyLevel", 1, 1, true},
                                         BattleEndCase{"LastOfTwo", 2, 2, true}),
                         test::CaseName());

TEST_F(LevelCompleteDialogTest, ALastLevelLostToAnEscapeShowsTheDefeatWithReplayNotTheEnding) {
  Start(test::LevelTable(2, false), 2);
  Tables::LevelData->SetLastLevel(1);
  // The zombie has left its lane as it escaped: every sequence has spawned and the lanes are
  // clear, yet the battle is lost.
  Battle::Gameplay->CountEscapedZombie();
  for (int frame = 0; frame < 240 && !Master::isLevelComplete; ++frame) engine_.Frames(1);
  ASSERT_TRUE(Master::isLevelComplete);
  Seconds(2.1f);
  EXPECT_FALSE(engine_->Find("Ending"));
  GameObject* shown = Showing("LevelCompleteDialog");
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->GetComponent<LevelCompleteDialog>()->isVictory);
  EXPECT_NE(Master::GetChildByName(shown, "ReplayButton"), nullptr);
  EXPECT_EQ(Master::GetChildByName(shown, "NextButton"), nullptr);
  EXPECT_EQ(Tables::LevelData->lastLevel, 1);
  EXPECT_EQ(Tables::LevelData->GetStarAtLevel(2), 0);
}

TEST_F(LevelCompleteDialogTest, LossesCountedAfterTheBattleEndedChangeNothing) {
  Start(test::LevelTable(3, false), 1);
  for (int frame = 0; frame < 240 && !Master::isLevelComplete; ++frame) engine_.Frames(1);
  ASSERT_TRUE(Master::isLevelComplete);
  // A corpse's blast takes every unit allowed, a straggler walks out, before the results open.
  for (int unit = 0; unit < 5; ++unit) Battle::Gameplay->CountDeadUnit();
  Battle::Gameplay->CountEscapedZombie();
  Seconds(2.1f);
  GameObject* shown = Showing("LevelCompleteDialog");
  ASSERT_NE(shown, nullptr);
  const auto* dialog = shown->GetComponent<LevelCompleteDialog>();
  EXPECT_TRUE(dialog->isVictory);
  EXPECT_EQ(dialog->star, 3);
  EXPECT_EQ(Tables::LevelData->GetStarAtLevel(1), 3);
  EXPECT_EQ(Battle::Gameplay->unitsDead, 0);
}

}  // namespace
}  // namespace lanehold
