/*
 * Connects the battle to its screen. At awakening it enters itself in the slots through which
 * other code reaches it and collects its widgets and anchors; from then on each frame copies gold,
 * losses, level and progress from the battle controllers into the widgets. The level title is a
 * chain of moves and waits in which each step starts the next, and the enemy card is hidden by a
 * timer that respects its lesson. The remaining methods open dialogs or the curtain with this
 * screen's timings. The controllers are reached through handles that may be empty, so they are
 * tested at each use.
 */
#include "ui/screens/UIControllerGameplay.h"

#include <algorithm>
#include <utility>

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "battle/flow/LevelController.h"
#include "core/AudioController.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenScale.h"
#include "profile/Profile.h"
#include "profile/TutorialController.h"
#include "ui/screens/Screens.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UIControllerGameplay);

namespace {

// The level title's moves: world x offsets from the anchors and their durations in seconds.
constexpr float kTitleShortOfCentre = 0.2f;
constexpr float kTitlePastLeft = 0.5f;
constexpr float kTitleEnterSeconds = 0.27f;
constexpr float kTitleSettleSeconds = 0.15f;
constexpr float kTitleReadySeconds = 0.8f;
constexpr float kTitleGoSeconds = 0.1f;
constexpr float kTitleNudgeSeconds = 0.15f;
constexpr float kTitleLeaveSeconds = 0.3f;
constexpr float kTitleWhooshVolume = 0.7f;
constexpr float kDialogSlideSeconds = 0.4f;
constexpr float kResultsSlideSeconds = 0.6f;
constexpr float kEnergySlideSeconds = 0.5f;
constexpr float kUnlockSlideSeconds = 0.3f;
constexpr float kCurtainSeconds = 0.6f;
constexpr float kCurtainHoldSeconds = 0.2f;

// A missing object is logged and becomes an empty handle, so the screen goes on without it and
// users of the handle have to test it.
Ref<GameObject> ObjectBelow(const Ref<GameObject>& root, const char* name) {
  GameObject* found = Master::GetChildByName(root.Get(), name);
  if (!found)
    Log::Error("battle screen: expected an object \"" + std::string(name) + "\" under \"UI Root\"");
  return found ? found->SelfRef() : Ref<GameObject>();
}

// Leaves the other options at their defaults, unlike RealTimeTween, with which the base class
// keeps dialogs moving while the time scale is 0.
TweenOptions GameTimeMove(float seconds, std::function<void()> onComplete) {
  TweenOptions options;
  options.duration = seconds;
  options.onComplete = std::move(onComplete);
  return options;
}

std::string LevelText() {
  // Without the level table the text falls back to level 1.
  const int level = Tables::LevelData ? Tables::LevelData->currentLevel : 1;
  return "Level " + std::to_string(level);
}

}  // namespace

void UIControllerGameplay::OnAwake() {
  Register();
  FindWidgets();
  FindAnchors();
  ListenToButtons();
}

void UIControllerGameplay::Register() {
  Master::RegisterIfEmpty<UIController>(Screens::UI, *this);
  // This slot is overwritten even when it is taken, so the newest battle screen owns it, while the
  // shared slots are filled only if empty. The menu's slot is cleared so that nobody finds a menu
  // during a battle.
  Screens::UIGameplay = RefAs<UIControllerGameplay>();
  Screens::UIMenu = {};
  Master::RegisterIfEmpty(Battle::Screen, *this);
  Master::RegisterIfEmpty(Tables::Announcer, *this);
}

void UIControllerGameplay::FindWidgets() {
  totalGoldLabel = Master::GetComponentOfChild<Label>(uiRoot.Get(), "TotalGoldValue");
  zombieProgressSlider = Master::GetComponentOfChild<Slider>(uiRoot.Get(), "ZombieProgressSlider");
  zombieIconProgress = ObjectBelow(uiRoot, "ZombieIcon");
  unitsDeadLabel = Master::GetComponentOfChild<Label>(uiRoot.Get(), "UnitsDeadValue");
  levelIndexLabel = Master::GetComponentOfChild<Label>(uiRoot.Get(), "LevelIndexLabel");
  newEnemy = ObjectBelow(uiRoot, "NewEnemy");
  if (newEnemy) newEnemy->SetActive(false);
  // The flash stays off until a loss calls for it. This has to follow the lookup of
  // unitsDeadLabel, because without that label the call does nothing.
  SetUnitDeadFlash(false);
}

// The same anchors the dialog manager found: "Pos_Left", "Pos_Top", "Pos_Right", "Pos_Bottom",
// "Pos_Center".
void UIControllerGameplay::FindAnchors() {
  // The index is cast to the key, so the values of Positions have to follow the order of the
  // anchor names.
  for (std::size_t i = 0; i < pos.size(); ++i)
    positionsOnScreen[static_cast<Positions>(i)] = pos[i];
}

void UIControllerGameplay::ListenToButtons() {
  On("PauseButton_OnClick", [this](const Message&) { PauseButton_OnClick(); });
  On("NewEnemyButton_OnClick", [this](const Message&) { NewEnemyButton_OnClick(); });
}

void UIControllerGameplay::OnStart() {
  const int theme = GetEngine().GetRandom().Range(1, 3);
  if (Master::Audio) {
    // The number completes the track's name: 1 plays "bg_gameplay_1".
    Master::Audio->PlayBackgroundMusic("bg_gameplay_" + std::to_string(theme),
                                       AudioController::kDefaultVolume, true);
  }
}

void UIControllerGameplay::OnUpdate() {
  SetUI();
}

void UIControllerGameplay::SetUI() {
  const GameplayController* gameplay = Battle::Gameplay.Get();
  const LevelController* level = Battle::Level.Get();
  // The cast drops any fraction, so 74.9 would read 74 and the player never sees more gold than
  // there is.
  if (totalGoldLabel && gameplay)
    totalGoldLabel->text = std::to_string(static_cast<int>(gameplay->gold));
  // Shows losses against the limit: 3 dead with 10 allowed reads "3/10". It needs both
  // controllers, so without one of them the old text stays.
  if (unitsDeadLabel && gameplay && level) {
    unitsDeadLabel->text = std::to_string(static_cast<int>(gameplay->unitsDead)) + "/" +
                           std::to_string(level->currentLevelData.NumberOfUnitsAllowedDead);
  }
  if (levelIndexLabel) levelIndexLabel->text = LevelText();
  SetZombieProgress();
}

void UIControllerGameplay::SetZombieProgress() {
  const LevelController* level = Battle::Level.Get();
  Slider* bar = zombieProgressSlider.Get();
  if (!level || !bar) return;
  // The share of sequences reached: 3 of 12 gives 0.25. A level without sequences gives 0 instead
  // of dividing by zero.
  const float target = level->totalSequences > 0 ? static_cast<float>(level->totalSequenceIndex) /
                                                       static_cast<float>(level->totalSequences)
                                                 : 0.0f;
  // The bar only rises, by a limited step each frame, and min keeps the last step from passing the
  // target. A target below the present value leaves the bar where it is.
  if (bar->value < target) {
    const float step = kProgressRisePerSecond * GetEngine().GetClock().DeltaTime();
    bar->SetValue(std::min(target, bar->value + step));
  }
  if (zombieIconProgress) {
    const Vec2 local = zombieIconProgress->LocalPosition();
    // Maps the bar's value to a line from kIconStartX to its negative. With a start of 100, value
    // 0 gives 100, 0.25 gives 50, 0.5 gives 0 and 1 gives -100. It uses the shown value and not
    // the target, so the icon keeps pace with the bar.
    zombieIconProgress->SetLocalPosition({bar->value * -2 * kIconStartX + kIconStartX, local.y});
  }
}

float UIControllerGameplay::AnchorX(Positions anchor) const {
  // A missing anchor counts as x 0, so the title's moves still have a target and the chain runs to
  // its end.
  const auto found = positionsOnScreen.find(anchor);
  return found != positionsOnScreen.end() && found->second ? found->second->Position().x : 0.0f;
}

// Starts the title's chain and calls onComplete at its end. With the centre at 0, the title moves
// from the right anchor to -0.2 in 0.27 s, to 0 in 0.15 s, waits 0.8 s and 0.1 s, moves to 0.2 in
// 0.15 s and leaves to the left in 0.3 s, 1.77 s in all. The steps hold the screen by handle, so
// the chain stops without calling onComplete if the screen goes before the last move.
void UIControllerGameplay::ShowLevelTitle(std::function<void()> onComplete) {
  const auto blueprint = Master::GetGameObjectInPrefabs("UI/LevelTitle");
  if (!blueprint || !uiRoot) {
    Log::Error("battle screen: the level title template \"Prefabs/UI/LevelTitle\" is missing");
    // The caller's next step still runs when there is no title to show.
    if (onComplete) onComplete();
    return;
  }
  Master::PlaySound("snd_showLevelTitle", kTitleWhooshVolume);
  const Ref<GameObject> title = GetEngine().Instantiate(*blueprint, uiRoot.Get());
  if (auto* label = title->GetComponentInChildren<Label>(true)) label->text = LevelText();
  const auto right = positionsOnScreen.find(Positions::Right);
  if (right != positionsOnScreen.end() && right->second)
    title->SetPosition(right->second->Position());
  const auto self = RefAs<UIControllerGameplay>();
  MoveAxisTo(title, Axis::X, AnchorX(Positions::Center) - kTitleShortOfCentre, Space::World,
             GameTimeMove(kTitleEnterSeconds, [self, title, onComplete = std::move(onComplete)] {
               if (self) self->TitleHoldBeforeCentre(title, onComplete);
             }));
}

void UIControllerGameplay::TitleHoldBeforeCentre(Ref<GameObject> title,
                                                 std::function<void()> onComplete) {
  Master::PlaySound("snd_ready");
  const auto self = RefAs<UIControllerGameplay>();
  // Brings the title back by the 0.2 that the entering move went beyond the centre.
  MoveAxisTo(title, Axis::X, AnchorX(Positions::Center), Space::World,
             GameTimeMove(kTitleSettleSeconds, [self, title, onComplete = std::move(onComplete)] {
               if (self) self->TitleWaitForGo(title, onComplete);
             }));
}

void UIControllerGameplay::TitleWaitForGo(Ref<GameObject> title, std::function<void()> onComplete) {
  const auto self = RefAs<UIControllerGameplay>();
  // Built first because it runs last, after both waits below. By then the screen or the title may
  // be gone, so both handles are tested.
  auto nudge = [self, title, onComplete = std::move(onComplete)] {
    if (!self || !title) return;
    MoveAxisTo(title, Axis::X, self->AnchorX(Positions::Center) + kTitleShortOfCentre, Space::World,
               GameTimeMove(kTitleNudgeSeconds, [self, title, onComplete] {
                 if (self) self->TitleLeave(title, onComplete);
               }));
  };
  Master::WaitAndDo(
      kTitleReadySeconds,
      [self, nudge = std::move(nudge)] {
        Master::PlaySound("snd_go");
        // The second, shorter wait puts the "go" sound 0.1 s ahead of the movement.
        if (self) Master::WaitAndDo(kTitleGoSeconds, nudge, self);
      },
      self);
}

void UIControllerGameplay::TitleLeave(Ref<GameObject> title, std::function<void()> onComplete) {
  Master::PlaySound("snd_showLevelTitle", kTitleWhooshVolume);
  MoveAxisTo(title, Axis::X, AnchorX(Positions::Left) - kTitlePastLeft, Space::World,
             GameTimeMove(kTitleLeaveSeconds, [title, onComplete = std::move(onComplete)] {
               if (onComplete) onComplete();
               if (title) title->GetEngine().Destroy(title);
             }));
}

void UIControllerGameplay::SetNewEnemy(const std::string& enemyID) {
  // Stored before the test for the card, because the button handler passes this id on to the info
  // dialog.
  newEnemyID = enemyID;
  if (!newEnemy) return;
  if (auto* icon = Master::GetChildByName(newEnemy.Get(), "EnemyIcon")) {
    if (auto* picture = icon->GetComponent<TextureWidget>()) {
      // The id becomes part of the path: "7" gives "Textures/Characters/Enemies/Enemy_7/Idle/0".
      picture->texture = "Textures/Characters/Enemies/Enemy_" + enemyID + "/Idle/0";
    }
  }
  newEnemy->SetActive(true);
  HideNewEnemyLater(kNewEnemyShownSeconds);
  // Comes after the card is shown, so that the lesson has something visible to point at.
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndStartTutorial(TutorialsIndex::ViewZombieInfo);
  }
}

// The card stays while its lesson points at it, and goes soon after.
void UIControllerGameplay::HideNewEnemyLater(float seconds) {
  Master::WaitAndDo(
      seconds,
      [self = RefAs<UIControllerGameplay>()] {
        if (!self || !self->newEnemy) return;
        const TutorialController* tutorial = Profile::Tutorial.Get();
        if (tutorial && tutorial->IsRunning(TutorialsIndex::ViewZombieInfo)) {
          // The method calls itself again as long as the lesson runs, so the card is hidden at the
          // first check that finds the lesson over.
          self->HideNewEnemyLater(kNewEnemyLessonCheckSeconds);
        } else {
          self->newEnemy->SetActive(false);
        }
      },
      SelfRef());
}

void UIControllerGameplay::NewEnemyButton_OnClick() {
  Master::PlaySoundButtonClick();
  if (UIController* screen = Screens::UI.Get()) {
    // The strings reach the dialog's OnOpen in this order: the enemy's id, then the place it was
    // opened from.
    screen->ShowDialog(Dialog::ListDialogs::EnemyInfoDialog, kDialogSlideSeconds,
                       {newEnemyID, "Gameplay"}, nullptr, nullptr,
                       DialogController::ShowDialogType::FromTop, true, false, true);
  }
  if (newEnemy) newEnemy->SetActive(false);
  if (TutorialController* tutorial = Profile::Tutorial.Get()) {
    tutorial->CheckAndFinishTutorial(TutorialsIndex::ViewZombieInfo);
  }
}

void UIControllerGameplay::PauseButton_OnClick() {
  Master::PlaySoundButtonClick();
  // The dialog can still slide in because its tweens run in real time. The scale stays 0 until
  // other code sets it again.
  GetEngine().GetClock().SetTimeScale(0);
  ShowDialog(Dialog::ListDialogs::PauseGame, kDialogSlideSeconds, {}, nullptr, nullptr,
             DialogController::ShowDialogType::FromTop, true, false, true);
}

void UIControllerGameplay::ShowResults() {
  ShowDialog(Dialog::ListDialogs::LevelCompleteDialog, kResultsSlideSeconds, {}, nullptr, nullptr,
             DialogController::ShowDialogType::FromTop, true, false, true);
}

void UIControllerGameplay::AskForEnergy(std::vector<std::string> afterRefill) {
  // The strings become the dialog's opening arguments, so the caller decides through them what
  // follows the refill.
  ShowDialog(Dialog::ListDialogs::FillEnergyDialog, kEnergySlideSeconds, std::move(afterRefill),
             nullptr, nullptr, DialogController::ShowDialogType::FromTop, true, false, true);
}

void UIControllerGameplay::LeaveThroughCurtain(std::function<void()> halfway) {
  // The halfway action runs after 0.6 s, when the doors have met; with the hold of 0.2 s and the
  // opening of 0.6 s the curtain takes 1.4 s.
  Transition(std::move(halfway), nullptr, kCurtainSeconds, kCurtainHoldSeconds);
}

std::optional<Vec2> UIControllerGameplay::GoldCounterPosition() const {
  // Callers get no position rather than a false one when the counter is missing.
  if (!totalGoldLabel) return std::nullopt;
  return totalGoldLabel->Object().Position();
}

bool UIControllerGameplay::AnnounceUnlocked(const std::string& dialog, const std::string& ids,
                                            std::function<void()> afterClose) {
  // All ids travel as one string argument. When the result is false, afterClose will not run, so
  // the caller has to go on by itself.
  return ShowDialog(dialog, kUnlockSlideSeconds, {ids}, nullptr, std::move(afterClose),
                    DialogController::ShowDialogType::FromTop, true, false, true);
}

void UIControllerGameplay::HightlightUnitDeadLabel() {
  SetUnitDeadFlash(true);
  const Ref<Label> label = unitsDeadLabel;
  Master::WaitAndDo(
      kUnitDeadFlashSeconds,
      [self = RefAs<UIControllerGameplay>(), label] {
        if (label) {
          // Stopping the tweens alone would leave the label in whatever colour and size they had
          // reached, so both are put back here.
          label->SetColor(Color::White());
          label->Object().SetLocalScale({1, 1});
        }
        if (self) self->SetUnitDeadFlash(false);
      },
      SelfRef());
}

void UIControllerGameplay::SetUnitDeadFlash(bool on) {
  if (!unitsDeadLabel) return;
  const GameObject& holder = unitsDeadLabel->Object();
  // The casts to the common base give the list a single element type. A label that has only one of
  // the two tweens flashes with that one.
  for (TweenComponent* tween : {static_cast<TweenComponent*>(holder.GetComponent<TweenColor>()),
                                static_cast<TweenComponent*>(holder.GetComponent<TweenScale>())}) {
    if (!tween) continue;
    tween->SetEnabled(on);
    // Enabling comes first; Play is left out when switching off.
    if (on) tween->Play();
  }
}

}  // namespace lanehold
