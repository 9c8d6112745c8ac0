#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lanehold {

class Grid;
class Template;

// The menu's quest panel ("Quests"): one row per quest of the quest table, in table order, under
// the grid "ListQuests", leaving out the quests nothing in the game feeds (they could never be
// done). Every "OnOpen" reads the table again and rebuilds the rows, so they show the counters
// and steps as they are (the stars won on levels included); a claim rebuilds them too.
class QuestPanelController : public Component {
 public:
  static constexpr const char* kItemTemplate = "UI/QuestItem";

  Ref<Grid> questGrid;
  std::shared_ptr<const Template> pf_questItem;

  void OnOpen() { SetListQuest(); }
  // Reads the quest table again and rebuilds the rows; a row is named "Quest_" + its id.
  void SetListQuest();

 protected:
  void Awake() override;
};

}  // namespace lanehold
