#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "ui/dialogs/DialogController.h"

namespace lanehold {

class Label;

// Refills the energy to its maximum, for gems (the missing units at the energy's gem price) or
// for a rewarded video. Its arguments say where the player was going: none (the menu's energy
// button), "ReplayScene" (the battle's replay), or "GoToLevel" and a level number (a level
// button); after paying it closes and goes on there. Closing it without paying in a battle
// returns to the menu.
class FillEnergyDialog : public DialogController {
 public:
  static constexpr const char* kReplayScene = "ReplayScene";
  static constexpr const char* kGoToLevel = "GoToLevel";

  int gemRequire = 0;
  int energyNeedToFill = 0;
  Ref<Label> gemLabel;
  std::vector<std::string> arguments;

  // The energy dialog opened last, none once it is gone.
  static inline Ref<FillEnergyDialog> instance;

  // Reads the arguments and prices the refill; the close action passed in is not kept.
  void OnOpen(const std::vector<std::string>& openArguments,
              std::function<void()> closeAction) override;
  // Pays the price and refills, then closes and goes on; without the gems nothing happens.
  void UseGemButton_OnClick();
  // Asks for a rewarded video, whose end refills the energy (through "Reward_Choose" = 1).
  void InviteFriendButton_OnClick();
  // Closes; in a battle, then back to the menu.
  void CloseButton_OnClick();
  // Fills the energy to the maximum.
  void ReMax_Energy();
  // Closes, then goes on to the replay or the chosen level.
  void ClosePanel_AfterClick();

 protected:
  void OnAwake() override;

 private:
  // The continuation after a paid refill, from the arguments.
  std::function<void()> Continuation() const;
  // Closes once: a second tap while sliding away does nothing.
  void CloseOnce(std::function<void()> then);

  bool closing_ = false;
};

}  // namespace lanehold
