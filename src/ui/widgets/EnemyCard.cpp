/*
 * Hands a card's click to the nearest ancestor that has a LibraryPanelController, passing this
 * object along; with no such ancestor the click has no effect.
 */
#include "ui/widgets/EnemyCard.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "ui/panels/LibraryPanelController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(EnemyCard);

void EnemyCard::Awake() {
  On("OnClick", [this](const Message&) { OnClick(); });
}

void EnemyCard::OnClick() {
  for (GameObject* above = Object().Parent(); above; above = above->Parent()) {
    if (auto* library = above->GetComponent<LibraryPanelController>()) {
      library->Card_OnClick(Object());
      return;
    }
  }
}

}  // namespace lanehold
