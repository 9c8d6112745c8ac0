/*
 * Settles the result of a battle as the dialog opens, then plays it back in timed steps. OnOpen
 * stops the clock, reads the battle's counters and either pays and records the win or explains the
 * defeat, so the outcome is fixed before any animation. After a win, OnShowComplete starts a chain
 * of stars, amounts, unlock and rating checks and finally the buttons; a defeat goes straight to
 * the buttons. isCanClick is set once the buttons have arrived, and LeaveTo then closes the dialog
 * and calls the chosen way out on the battle.
 */
#include "ui/dialogs/LevelCompleteDialog.h"

#include "battle/coins/GoldDrop.h"
#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LevelController.h"
#include "core/AudioController.h"
#include "core/EffectController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/SkillDataController.h"
#include "data/Tables.h"
#include "data/UnitDataController.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/EventLog.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "profile/Profile.h"
#include "profile/RewardController.h"
#include "profile/StatsController.h"
#include "profile/TutorialController.h"
#include "ui/dialogs/RatingDialog.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIControllerGameplay.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LevelCompleteDialog);

namespace {

// Counted from OnShowComplete, a win with three stars shows them at 0.1, 0.6 and 1.1 seconds, the
// amounts at 1.8 and starts the follow-ups at 2.5.
constexpr float kFirstStarDelay = 0.1f;
constexpr float kStarInterval = 0.5f;
constexpr float kStarGrowSeconds = 0.1f;
constexpr float kStarSettleSeconds = 0.07f;
constexpr float kStarStartScale = 0.1f;
constexpr float kStarPopScale = 1.4f;
constexpr float kStarShakeSeconds = 0.3f;
constexpr float kStarShakeAmount = 3;
constexpr float kRevealStepSeconds = 0.7f;
constexpr float kRewardEffectSeconds = 2;
constexpr float kButtonsSlideSeconds = 0.2f;
constexpr const char* kStarNames[3] = {"Star_1", "Star_2", "Star_3"};

// Null in gives an empty Ref out, so AssignObjects can pass on the result of a failed search
// directly.
template <class T>
Ref<T> ComponentOf(GameObject* object) {
  return object ? object->GetComponentRef<T>() : Ref<T>();
}

void PlaySound(const char* name, float volume = AudioController::kDefaultVolume) {
  if (Master::Audio) Master::Audio->PlaySound(name, volume);
}

// Coins under `root` that nobody has tapped: lying, or still falling.
int CoinsLyingUnder(const GameObject& root) {
  int count = 0;
  for (const auto& child : root.Children()) {
    const auto* coin = child->GetComponent<GoldDrop>();
    if (coin && !coin->IsCollecting()) ++count;
    count += CoinsLyingUnder(*child);
  }
  return count;
}

// Coins stay on the HUD, where they fell, until tapped.
int CoinsLyingOnField() {
  const UIControllerGameplay* hud = Screens::UIGameplay.Get();
  return hud && hud->uiRoot ? CoinsLyingUnder(*hud->uiRoot) : 0;
}

// The results dialog's tutorial moments.
//
// Finishes whichever tutorial is running (it counts as done).
void FinishRunningTutorial() {
  if (TutorialController* tutorial = Profile::Tutorial.Get()) tutorial->CheckAndFinishTutorial(-1);
}

// Offers the tutorial that points at the menu button, when the player can pay for a unit upgrade
// and has not had the upgrade tutorial.
void StartReturnToMenuTutorial() {
  TutorialController* tutorial = Profile::Tutorial.Get();
  const StatsController* stats = Profile::Stats.Get();
  if (!tutorial || !stats || stats->Star() < TutorialController::kStarsForUpgradeTutorial) return;
  if (tutorial->IsTutorialDone(TutorialsIndex::UpgradeStatsOfUnit)) return;
  tutorial->CheckAndStartTutorial(TutorialsIndex::ReturnToMenu);
}

// Finishes the menu-button tutorial when it is the running one.
void FinishReturnToMenuTutorial() {
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::ReturnToMenu);
  }
}

}  // namespace

// Lists under their own names the texts that TextOf and ShowStatus use and the star threshold that
// HintFor compares with.
void LevelCompleteDialog::DescribeFields(FieldList<LevelCompleteDialog>& fields) {
  fields.Add("victoryTitle", &LevelCompleteDialog::victoryTitle)
      .Add("defeatTitle", &LevelCompleteDialog::defeatTitle)
      .Add("escapedReason", &LevelCompleteDialog::escapedReason)
      .Add("unitsLostReason", &LevelCompleteDialog::unitsLostReason)
      .Add("tapCoinsHint", &LevelCompleteDialog::tapCoinsHint)
      .Add("upgradeHint", &LevelCompleteDialog::upgradeHint)
      .Add("placeUnitsHint", &LevelCompleteDialog::placeUnitsHint)
      .Add("starsWorthUpgrading", &LevelCompleteDialog::starsWorthUpgrading);
}

// A single escaped zombie decides the reason, however many units were lost; only a count of 0
// gives UnitsLost.
LevelCompleteDialog::DefeatReason LevelCompleteDialog::ReasonFor(int zombiesEscaped) {
  return zombiesEscaped > 0 ? DefeatReason::Escaped : DefeatReason::UnitsLost;
}

const char* LevelCompleteDialog::EventName(DefeatReason reason) {
  return reason == DefeatReason::Escaped ? "escaped" : "units_lost";
}

// The order is the priority: coins still lying win over any star balance. With no coins and a
// threshold of 50, a balance of 50 gives UpgradeOnMap and 49 gives PlaceMoreUnits.
LevelCompleteDialog::DefeatHint LevelCompleteDialog::HintFor(int coinsLying, int starsHeld,
                                                             int starsWorthUpgrading) {
  if (coinsLying > 0) return DefeatHint::TapCoins;
  if (starsHeld >= starsWorthUpgrading) return DefeatHint::UpgradeOnMap;
  return DefeatHint::PlaceMoreUnits;
}

const std::string& LevelCompleteDialog::TextOf(DefeatReason reason) const {
  return reason == DefeatReason::Escaped ? escapedReason : unitsLostReason;
}

const std::string& LevelCompleteDialog::TextOf(DefeatHint hint) const {
  switch (hint) {
    case DefeatHint::TapCoins:
      return tapCoinsHint;
    case DefeatHint::UpgradeOnMap:
      return upgradeHint;
    case DefeatHint::PlaceMoreUnits:
      // Leaves the switch for the return below it, so the function ends in a return on every path.
      // With no default case, a compiler can warn when a new hint is not handled.
      break;
  }
  return placeUnitsHint;
}

void LevelCompleteDialog::AssignObjects() {
  isAutoPlaySound = false;
  std::vector<std::string> missing;
  // Looks up one part and notes its name when it is absent. The assignments go on with an empty
  // Ref, so one log line can name everything the template lacks.
  const auto part = [&](const char* name) {
    GameObject* found = Master::GetChildByName(&Object(), name);
    if (!found) missing.emplace_back(name);
    return found;
  };
  completeStatusTexture = ComponentOf<TextureWidget>(part("CompleteStatus"));
  statusLabel_ = ComponentOf<Label>(part("StatusLabel"));
  for (std::size_t i = 0; i < stars.size(); ++i) {
    stars[i] = RefOf(part(kStarNames[i]));
    // The stars start hidden; doShowStar turns on the earned ones one at a time.
    if (stars[i]) stars[i]->SetActive(false);
  }
  starReward = RefOf(part("StarReward"));
  starRewardLabel = ComponentOf<Label>(part("StarRewardLabel"));
  gemReward = RefOf(part("GemReward"));
  gemRewardLabel = ComponentOf<Label>(part("GemRewardLabel"));
  allButtons = RefOf(part("AllButtons"));
  buttonsGrid = ComponentOf<Grid>(part("Buttons"));
  nextButton = RefOf(part("NextButton"));
  starSlots_ = RefOf(part("StarSlots"));
  defeatNotes_ = RefOf(part("DefeatNotes"));
  reasonLabel_ = ComponentOf<Label>(part("ReasonLabel"));
  hintLabel_ = ComponentOf<Label>(part("HintLabel"));
  if (defeatNotes_) defeatNotes_->SetActive(false);
  if (missing.empty()) return;
  std::string names;
  // The comma is added only once a name stands before it: with "Star_1" and "Buttons" absent, the
  // text becomes "Star_1", "Buttons", quotes included.
  for (const auto& name : missing) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  Log::Error("results dialog: expected " + names + " in its template");
}

void LevelCompleteDialog::OnAwake() {
  ListenToButtons();
}

void LevelCompleteDialog::ListenToButtons() {
  On("MenuButton_OnClick", [this](const Message&) { MenuButton_OnClick(); });
  On("NextButton_OnClick", [this](const Message&) { NextButton_OnClick(); });
  On("ReplayButton_OnClick", [this](const Message&) { ReplayButton_OnClick(); });
  On("ShareFacebookButton_OnClick", [this](const Message&) { ShareFacebookButton_OnClick(); });
  On("ShareTwitterButton_OnClick", [this](const Message&) { ShareTwitterButton_OnClick(); });
}

void LevelCompleteDialog::OnOpen(const std::vector<std::string>&, std::function<void()>) {
  FinishRunningTutorial();
  // Stops scaled time while the results show, which is why the tweens of this dialog are built
  // with RealTimeTween.
  GetEngine().GetClock().SetTimeScale(0);
  // The dashes stand until RevealReward writes the paid amounts, or ShowDefeat the zeros.
  SetText(starRewardLabel, "--");
  SetText(gemRewardLabel, "--");
  if (allButtons) {
    // Parks the buttons at their hidden height and turns them off; ShowAllButtons slides them in
    // from there.
    allButtons->SetLocalPosition({allButtons->LocalPosition().x, kButtonsHiddenY});
    allButtons->SetActive(false);
  }
  // The battle's counters stand as they were when it ended.
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const LevelController* waves = Battle::Level.Get();
  const int unitsDead = gameplay ? gameplay->unitsDead.Get() : 0;
  const int zombiesEscaped = gameplay ? gameplay->zombiesEscaped.Get() : 0;
  const int allowedDead = waves ? waves->currentLevelData.NumberOfUnitsAllowedDead : 0;
  isVictory = gameplay && gameplay->IsVictory();
  const LevelDataController* levels = Tables::LevelData.Get();
  const int level = levels ? levels->currentLevel : 0;
  // Read before PayAndRecordVictory, so it compares with lastLevel as it stood before this result.
  // With a lastLevel of 5, level 5 counts as played and level 6 does not; RunFollowUps skips the
  // unlock checks for a played level.
  isPlayedThisLevel = levels && level <= levels->lastLevel;
  if (Master::Audio) Master::Audio->StopBackgroundMusic();
  if (isVictory) {
    star = RewardController::StarsFor(unitsDead, allowedDead);
    PayAndRecordVictory(level);
  } else {
    ShowDefeat(ReasonFor(zombiesEscaped));
  }
  // Comes last, because the event needs the stars, the amounts and the defeat reason that the
  // branches above set.
  LogResult(level);
}

void LevelCompleteDialog::ShowDefeat(DefeatReason reason) {
  PlaySound("snd_defeat", 0.3f);
  star = 0;
  defeatReason_ = reason;
  ShowStatus(kDefeatPicture, defeatTitle);
  ShowDefeatNotes(reason);
  SetText(starRewardLabel, "0");
  SetText(gemRewardLabel, "0");
  // Removed at once, so that the Reposition below lays out only the buttons that remain and leaves
  // no gap for this one.
  GetEngine().DestroyImmediate(nextButton);
  if (buttonsGrid) buttonsGrid->Reposition();
}

void LevelCompleteDialog::ShowDefeatNotes(DefeatReason reason) {
  // The reason and the hint take the empty star slots' place.
  if (starSlots_) starSlots_->SetActive(false);
  if (defeatNotes_) defeatNotes_->SetActive(true);
  // This is the player's star balance, which pays for upgrades, and not `star`, the rating of this
  // battle.
  const int starsHeld = Profile::Stats ? Profile::Stats->Star() : 0;
  SetText(reasonLabel_, TextOf(reason));
  SetText(hintLabel_, TextOf(HintFor(CoinsLyingOnField(), starsHeld, starsWorthUpgrading)));
}

void LevelCompleteDialog::PayAndRecordVictory(int level) {
  PlaySound("snd_victory_2", 0.8f);
  ShowStatus(kVictoryPicture, victoryTitle);
  // The payment is made while the dialog opens. RevealReward only displays the figures returned
  // here, so the animation has no part in what the player receives.
  const auto payment = RewardController::PayAndRecordWin(level, star);
  gemRewardValue = payment.gems;
  starRewardValue = payment.stars;
}

void LevelCompleteDialog::ShowStatus(const char* picture, const std::string& title) {
  if (completeStatusTexture) completeStatusTexture->texture = picture;
  SetText(statusLabel_, title);
}

void LevelCompleteDialog::LogResult(int level) {
  EventLog::Fields fields{{"level", std::int64_t{level}},
                          {"victory", isVictory},
                          {"stars", std::int64_t{star}},
                          {"gems", std::int64_t{gemRewardValue}},
                          {"starReward", std::int64_t{starRewardValue}}};
  // ShowDefeat sets the reason, so the event of a victory goes out without this field.
  if (defeatReason_) fields.emplace_back("reason", std::string(EventName(*defeatReason_)));
  GetEngine().Events().Emit("level_result", fields);
}

void LevelCompleteDialog::OnShowComplete() {
  // A defeat has no stars or payment to play back, and its zeros are already on the labels.
  if (!isVictory) {
    ShowAllButtons();
    return;
  }
  ShowStar([self = RefAs<LevelCompleteDialog>()] {
    if (self) self->RevealReward();
  });
}

void LevelCompleteDialog::ShowStar(std::function<void()> then) {
  if (star <= 0) return;
  ShowStarFrom(0, kFirstStarDelay, std::move(then));
}

// Shows one star and then schedules the next, so a single wait is pending at a time. With `star`
// at 2, index 0 schedules index 1, and index 1 finds no further star and calls `then` in the same
// step.
void LevelCompleteDialog::ShowStarFrom(int index, float delay, std::function<void()> then) {
  After(delay, [index, then = std::move(then)](LevelCompleteDialog& self) {
    self.doShowStar(index);
    if (index + 1 < self.star) {
      self.ShowStarFrom(index + 1, kStarInterval, then);
    } else if (then) {
      then();
    }
  });
}

// Expects an index within `stars`, so `star` must not exceed the size of that array.
void LevelCompleteDialog::doShowStar(int index) {
  const Ref<GameObject> target = stars[static_cast<std::size_t>(index)];
  if (!target) return;
  target->SetActive(true);
  target->SetLocalScale({kStarStartScale, kStarStartScale});
  if (Master::Effect) {
    Master::Effect->ShakeCamera(EffectController::kDialogCamera, kStarShakeSeconds,
                                kStarShakeAmount, 1);
  }
  // The second tween starts from the end of the first, so the star grows from 0.1 to 1.4 and then
  // settles at 1, with the sound at its largest size. Both take 0.17 seconds together, less than
  // the 0.5 between stars, so one star is at rest before the next appears.
  ScaleTo(target, {kStarPopScale, kStarPopScale}, RealTimeTween(kStarGrowSeconds, [target] {
            PlaySound("snd_showStar", 0.5f);
            ScaleTo(target, {1, 1}, RealTimeTween(kStarSettleSeconds));
          }));
}

void LevelCompleteDialog::RevealReward() {
  After(kRevealStepSeconds, [](LevelCompleteDialog& self) {
    PlaySound("snd_getReward");
    if (Master::Effect) {
      Master::Effect->CreateEffect("Effect_Star", self.Object().LocalPosition(),
                                   kRewardEffectSeconds);
    }
    SetText(self.starRewardLabel, std::to_string(self.starRewardValue));
    SetText(self.gemRewardLabel, std::to_string(self.gemRewardValue));
    self.After(kRevealStepSeconds, [](LevelCompleteDialog& dialog) { dialog.RunFollowUps(); });
  });
}

// The steps are built from last to first, since each captures the one that follows it. They run as
// unit unlocks, skill unlocks, rating, buttons, and a table that is not there is passed over. Each
// check has to call the function it is given, otherwise the buttons never appear and the player
// cannot leave the dialog.
void LevelCompleteDialog::RunFollowUps() {
  auto buttons = [self = RefAs<LevelCompleteDialog>()] {
    if (self) self->ShowAllButtons();
  };
  auto rating = [buttons] { RatingDialog::CheckShowRatingDialog(buttons); };
  if (isPlayedThisLevel) {
    rating();
    return;
  }
  auto skills = [rating] {
    if (Tables::SkillData) {
      Tables::SkillData->CheckSkillUnlock(rating);
    } else {
      rating();
    }
  };
  if (Tables::UnitData) {
    Tables::UnitData->CheckUnitUnlock(skills);
  } else {
    skills();
  }
}

void LevelCompleteDialog::ShowAllButtons() {
  PlayShowHideSound();
  if (!allButtons) {
    // With no buttons object there is nothing to slide, but the arrival step still has to run to
    // allow clicks and offer the tutorial.
    OnButtonsArrived();
    return;
  }
  allButtons->SetActive(true);
  MoveAxisTo(allButtons, Axis::Y, kButtonsShownY, Space::Local,
             RealTimeTween(kButtonsSlideSeconds, [self = RefAs<LevelCompleteDialog>()] {
               if (self) self->OnButtonsArrived();
             }));
}

// Runs at the end of the slide, so taps on buttons that are still moving are ignored.
void LevelCompleteDialog::OnButtonsArrived() {
  isCanClick = true;
  StartReturnToMenuTutorial();
}

void LevelCompleteDialog::MenuButton_OnClick() {
  // Tested here as well as in LeaveTo, because the tutorial would otherwise be finished by a tap
  // that comes too early to leave.
  if (!isCanClick) return;
  FinishReturnToMenuTutorial();
  LeaveTo(&GameplayController::GoToMenu);
}

void LevelCompleteDialog::NextButton_OnClick() {
  LeaveTo(&GameplayController::GoToNextLevel);
}

void LevelCompleteDialog::ReplayButton_OnClick() {
  LeaveTo(&GameplayController::ReplayGame);
}

void LevelCompleteDialog::ShareFacebookButton_OnClick() {
  if (isCanClick) Master::PlaySoundButtonClick();
}

void LevelCompleteDialog::ShareTwitterButton_OnClick() {
  if (isCanClick) Master::PlaySoundButtonClick();
}

void LevelCompleteDialog::LeaveTo(void (GameplayController::*action)()) {
  // The order matters: FirstWayOut is not asked until clicks are allowed, so an early tap cannot
  // count as the way out.
  if (!isCanClick || !FirstWayOut()) return;
  Master::PlaySoundButtonClick();
  // Captures only the member pointer and looks the battle up when the action runs, so it needs
  // neither the dialog nor a battle that still exists.
  Close([action] {
    if (GameplayController* gameplay = Battle::Gameplay.Get()) (gameplay->*action)();
  });
}

// Runs `action` with the dialog after the delay, or drops it when the dialog is gone by then.
// Actions get the dialog as their parameter, so they need not capture `this` or test a Ref of
// their own.
void LevelCompleteDialog::After(float seconds, std::function<void(LevelCompleteDialog&)> action) {
  Master::WaitAndDo(
      seconds,
      [self = RefAs<LevelCompleteDialog>(), action = std::move(action)] {
        if (LevelCompleteDialog* dialog = self.Get()) action(*dialog);
      },
      SelfRef(), true);
}

}  // namespace lanehold
