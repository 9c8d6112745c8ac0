/*
 * Fills a grid with one card per row of the enemy table and opens a kind's information dialog when
 * its card is touched. Awake finds the grid and the card template and listens for "OnOpen", which
 * leads to SetListEnemyCard. That method empties the grid and has AddCard build each card. The
 * card's object name carries the enemy's id from there to Card_OnClick, which has no other source
 * for it, so both must keep the same form of name.
 */
#include "ui/panels/LibraryPanelController.h"

#include <vector>

#include "core/Master.h"
#include "data/EnemyDataController.h"
#include "data/Tables.h"
#include "platform/base/Log.h"
#include "platform/base/TextParsing.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/panels/ListItems.h"
#include "ui/screens/Screens.h"
#include "ui/screens/UIController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(LibraryPanelController);

namespace {

constexpr const char* kUnknownName = "???";

}  // namespace

void LibraryPanelController::Awake() {
  enemyCardGrid = Master::GetComponentOfChild<Grid>(&Object(), "ListZombies");
  pf_enemyCard = Master::GetGameObjectInPrefabs(kCardTemplate);
  // A missing grid or template is reported once here; SetListEnemyCard then returns without a word
  // at each opening.
  if (!enemyCardGrid) Log::Error("library panel: expected a grid \"ListZombies\" below it");
  if (!pf_enemyCard) {
    Log::Error(std::string("library panel: the card template \"Prefabs/") + kCardTemplate +
               "\" is missing");
  }
  On("OnOpen", [this](const Message&) { OnOpen(); });
}

void LibraryPanelController::SetListEnemyCard() {
  const EnemyDataController* enemies = Tables::EnemyData.Get();
  // The check comes before the old cards are destroyed, so a missing table leaves the list as it
  // stands.
  if (!enemies || !enemyCardGrid || !pf_enemyCard) return;
  // Without this a second opening would add a second set of cards behind the first.
  DestroyListItems(enemyCardGrid->Object());
  for (const auto& enemy : enemies->listEnemyData) {
    const bool met = enemies->IsEnemyUnlock(enemy.EnemyID);
    // For a met kind with id "03" the texture is "Textures/Characters/Enemies/Enemy_03/Card",
    // otherwise the same folder's "Card_Lock". The parentheses matter: they make a std::string
    // first, as two character pointers cannot be added.
    const std::string folder = kEnemiesFolder + ("Enemy_" + enemy.EnemyID);
    AddCard("EnemyCard_" + enemy.EnemyID, folder + (met ? "/Card" : "/Card_Lock"),
            met ? enemy.EnemyName : kUnknownName, met);
  }
  // This card stands for no table row, so it is added after the loop and its button is turned off.
  AddCard(kLockedForeverCard, std::string(kEnemiesFolder) + "Card_Lock_10", kUnknownName, false);
  // The grid lays out its children once, after the last card is in.
  enemyCardGrid->Reposition();
}

void LibraryPanelController::AddCard(const std::string& name, const std::string& texture,
                                     const std::string& caption, bool touchable) {
  const Ref<GameObject> card = AddListItem(enemyCardGrid->Object(), *pf_enemyCard, name);
  // The card's picture is its first one; its touchable part is its first button.
  if (auto* picture = card->GetComponentInChildren<TextureWidget>(true)) {
    picture->texture = texture;
  }
  // A card that is not touchable keeps its button, only disabled, so the same template serves met
  // and unmet kinds.
  if (auto* button = card->GetComponentInChildren<Button>(true)) button->SetEnabled(touchable);
  if (auto label = Master::GetComponentOfChild<Label>(card.Get(), "NameLabel")) {
    label->text = caption;
  }
}

void LibraryPanelController::Card_OnClick(GameObject& card) {
  Master::PlaySoundButtonClick();
  const GameObject* holder = card.Parent();
  // "EnemyCard_03" splits into "EnemyCard" and "03", and the second part is the id. An id must
  // hold no "_" itself, or it would be cut there. A card without a parent gives an empty name and
  // ends in the error below.
  const std::vector<std::string> parts = SplitList(holder ? holder->Name() : "", '_');
  if (parts.size() < 2) {
    Log::Error("library: the card \"" + card.Name() +
               "\" lies in no card named \"EnemyCard_\" + id");
    return;
  }
  if (UIController* screen = Screens::UI.Get()) {
    screen->ShowDialog(UIController::Dialog::ListDialogs::EnemyInfoDialog, kInfoDialogSeconds,
                       {parts[1]}, nullptr, nullptr, DialogController::ShowDialogType::FromTop,
                       true, false, true);
  }
}

}  // namespace lanehold
