/*
 * Empties a list object and adds named copies of a template to it.
 */
#include "ui/panels/ListItems.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

void DestroyListItems(GameObject& list) {
  // The loop takes the first child until none is left, so it relies on DestroyImmediate removing
  // it at once.
  Engine& engine = list.GetEngine();
  while (GameObject* item = list.Child(0)) engine.DestroyImmediate(item->SelfRef());
}

Ref<GameObject> AddListItem(GameObject& list, const Template& item, std::string name) {
  const Ref<GameObject> copy = list.GetEngine().Instantiate(item, &list);
  copy->SetName(std::move(name));
  return copy;
}

}  // namespace lanehold
