/*
 * Turns touches on the unit panel's buttons into calls on the panel: each component subscribes to
 * "OnClick" in Awake, plays its sound, then hands its own object to the menu's panel, which works
 * out the unit or stat from the objects above it.
 */
#include "ui/panels/UnitPanelButtons.h"

#include "core/Master.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/UnitPanelController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(UnitSelectButtonController);
LANEHOLD_REGISTER_COMPONENT(UpgradeUnitButton);

void UnitSelectButtonController::Awake() {
  On("OnClick", [this](const Message&) { OnClick(); });
}

void UnitSelectButtonController::OnClick() {
  Master::PlaySoundButtonClick();
  if (UnitPanelController* panel = UnitPanelController::OfMenu())
    panel->UnitSelect_OnClick(Object());
}

void UpgradeUnitButton::Awake() {
  On("OnClick", [this](const Message&) { OnClick(); });
}

void UpgradeUnitButton::OnClick() {
  Master::PlaySound("snd_buy", kBuyVolume);
  if (UnitPanelController* panel = UnitPanelController::OfMenu())
    panel->UpgradeButton_OnClick(Object());
}

}  // namespace lanehold
