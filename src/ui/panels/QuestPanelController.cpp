/*
 * Rebuilds the quest rows from freshly loaded quest data each time the panel opens. Awake finds
 * the grid and the row template and listens for "OnOpen"; SetListQuest then updates the data,
 * clears the grid, and hands each new row its quest.
 */
#include "ui/panels/QuestPanelController.h"

#include "core/Master.h"
#include "data/QuestDataController.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Grid.h"
#include "ui/panels/ListItems.h"
#include "ui/widgets/QuestItemController.h"

namespace lanehold {

LANEHOLD_REGISTER_COMPONENT(QuestPanelController);

void QuestPanelController::Awake() {
  questGrid = Master::GetComponentOfChild<Grid>(&Object(), "ListQuests");
  pf_questItem = Master::GetGameObjectInPrefabs(kItemTemplate);
  if (!questGrid) Log::Error("quest panel: expected a grid \"ListQuests\" below it");
  if (!pf_questItem) {
    Log::Error(std::string("quest panel: the row template \"Prefabs/") + kItemTemplate +
               "\" is missing");
  }
  On("OnOpen", [this](const Message&) { OnOpen(); });
}

void QuestPanelController::SetListQuest() {
  QuestDataController* quests = QuestDataController::Registered();
  if (!quests || !questGrid || !pf_questItem) return;
  // Both updates run before the loop, as the rows are filled from the collection they leave
  // behind.
  quests->UpdateStarsOnLevels();
  quests->LoadQuestData();
  GameObject& list = questGrid->Object();
  DestroyListItems(list);
  for (const auto& quest : quests->questDataCollection.ListQuestData) {
    // A quest that is not fed gets no row at all, so the grid shows no gap for it.
    if (!QuestFeed::IsFed(quest.QuestID)) continue;
    const Ref<GameObject> row = AddListItem(list, *pf_questItem, "Quest_" + quest.QuestID);
    if (auto* item = row->GetComponent<QuestItemController>()) item->SetAttribute(quest);
  }
  // The layout waits until the last row is in.
  questGrid->Reposition();
}

}  // namespace lanehold
