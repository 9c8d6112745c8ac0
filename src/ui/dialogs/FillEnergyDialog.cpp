/*
 * Prices a refill when the dialog opens, takes the gems for it and sends the player on to where
 * they were headed. OnOpen stores the arguments and the price; UseGemButton_OnClick pays that
 * stored price, and ClosePanel_AfterClick turns the stored arguments into the action that Close is
 * given. The video button only shows the ad and leaves a marker in the preferences, while
 * ReMax_Energy does that refill when it is called. The paid way out and the close button share
 * closing_, so only the first of them takes effect.
 */
#include "ui/dialogs/FillEnergyDialog.h"

#include "battle/flow/Battle.h"
#include "battle/flow/GameplayController.h"
#include "core/AudioController.h"
#include "core/Constants.h"
#include "core/HintToast.h"
#include "core/Master.h"
#include "data/LevelDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "profile/Profile.h"
#include "profile/StatsController.h"
#include "profile/VideoAds.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(FillEnergyDialog);

namespace {

constexpr int kRewardEnergyRefill = 1;

// `instance` is static and outlives a single dialog, so its clearing is registered with the
// engine's class state reset. The constant exists only to make that registration run during static
// initialization.
[[maybe_unused]] const bool kInstanceReset =
    Engine::AddClassStateReset([] { FillEnergyDialog::instance = {}; });

void PlayBuySound() {
  if (Master::Audio) Master::Audio->PlaySound("snd_buy", AudioController::kDefaultVolume);
}

// Runs the curtain of the current screen and `halfway` while the screen is covered.
void ThroughCurtain(std::function<void()> halfway) {
  if (UIController* screen = Screens::UI.Get()) {
    screen->Transition(std::move(halfway), nullptr, 0.6f, 0.2f);
  } else {
    // Without a screen there is no curtain to draw, but the scene change must still happen, so it
    // runs at once.
    halfway();
  }
}

}  // namespace

void FillEnergyDialog::OnAwake() {
  instance = RefAs<FillEnergyDialog>();
  // Wraps a member function as a message handler that plays the click sound first, so the three
  // buttons below sound alike.
  const auto clicked = [this](void (FillEnergyDialog::*action)()) {
    return [this, action](const Message&) {
      Master::PlaySoundButtonClick();
      (this->*action)();
    };
  };
  On("UseGemButton_OnClick", clicked(&FillEnergyDialog::UseGemButton_OnClick));
  On("InviteFriendButton_OnClick", clicked(&FillEnergyDialog::InviteFriendButton_OnClick));
  On("CloseButton_OnClick", clicked(&FillEnergyDialog::CloseButton_OnClick));
}

void FillEnergyDialog::OnOpen(const std::vector<std::string>& openArguments,
                              std::function<void()>) {
  arguments = openArguments;
  const StatsController* stats = Profile::Stats.Get();
  // With a maximum of 30, an energy of 12 and 2 gems per unit, 18 units are missing and the price
  // is 36 gems.
  energyNeedToFill = stats ? stats->MaxEnergy() - stats->Energy() : 0;
  gemRequire = energyNeedToFill * (stats ? stats->GemPerEnergy() : 0);
  gemLabel = Master::GetComponentOfChild<Label>(&Object(), "GemValue");
  if (gemLabel) {
    gemLabel->text = std::to_string(gemRequire);
  } else {
    Log::Error("energy dialog: expected a label \"GemValue\"");
  }
  if (GameObject* gemButton = Master::GetChildByName(&Object(), "UseGemButton")) {
    ShowAvailable(*gemButton, stats && stats->Gem() >= gemRequire);
  }
}

void FillEnergyDialog::UseGemButton_OnClick() {
  StatsController* stats = Profile::Stats.Get();
  if (closing_ || !stats) return;
  // The balance is read anew at the tap, while the price is the one the label has shown since
  // opening.
  if (stats->Gem() < gemRequire) {
    HintToast::Show(
        GetEngine(), "not_enough_gems",
        {{"price", std::to_string(gemRequire)}, {"gems", std::to_string(stats->Gem())}});
    return;
  }
  PlayBuySound();
  stats->Energy(stats->MaxEnergy(), "gems");
  stats->Gem(stats->Gem() - gemRequire);
  ClosePanel_AfterClick();
}

void FillEnergyDialog::InviteFriendButton_OnClick() {
  if (VideoAds* ads = VideoAds::instance.Get()) ads->ShowRewardVideo();
  Preferences& prefs = GetEngine().Prefs();
  prefs.SetInt(Constants::Reward_Choose_String, kRewardEnergyRefill);
  prefs.Save();
}

void FillEnergyDialog::ReMax_Energy() {
  PlayBuySound();
  if (StatsController* stats = Profile::Stats.Get()) stats->Energy(stats->MaxEnergy(), "video");
}

void FillEnergyDialog::CloseButton_OnClick() {
  // The battle is looked up when the action runs, so outside a battle the dialog just closes.
  CloseOnce([] {
    if (GameplayController* gameplay = Battle::Gameplay.Get()) gameplay->GoToMenu();
  });
}

void FillEnergyDialog::ClosePanel_AfterClick() {
  CloseOnce(Continuation());
}

void FillEnergyDialog::CloseOnce(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  Close(std::move(then));
}

// Gives an empty function when there is nowhere to go on to: no arguments, an unknown first
// argument or a level that is not a number. The returned actions capture the engine and the level
// by themselves and never `this`, because they run from the closing of the dialog.
std::function<void()> FillEnergyDialog::Continuation() const {
  if (arguments.empty()) return nullptr;
  Engine& engine = GetEngine();
  if (arguments[0] == kReplayScene) {
    return [&engine] {
      ThroughCurtain([&engine] {
        // The time scale goes back to 1 behind the curtain, so the reloaded scene runs at normal
        // speed whatever scale was in force.
        engine.GetClock().SetTimeScale(1);
        engine.LoadScene(engine.SceneName());
      });
    };
  }
  if (arguments[0] == kGoToLevel) {
    const auto level = arguments.size() > 1 ? ParseInt(arguments[1]) : std::nullopt;
    if (!level) {
      Log::Error("energy dialog: \"GoToLevel\" expects a level number as its second argument");
      return nullptr;
    }
    return [&engine, level = *level] {
      ThroughCurtain([&engine, level] {
        engine.GetClock().SetTimeScale(1);
        // Set before the load, so the chosen level is already in place when the "Play" scene
        // starts.
        if (Tables::LevelData) Tables::LevelData->currentLevel = level;
        engine.LoadScene("Play");
      });
    };
  }
  return nullptr;
}

}  // namespace lanehold
