#pragma once

#include <string>

#include "platform/scene/Ref.h"

namespace lanehold {

class GameObject;
class Template;

// What the menu's list panels (quests, shop, library) share: they rebuild their rows and cards
// from a template under a grid, named by the table row they show.

// Destroys every child of `list` at once, so a rebuild made in the same frame starts empty.
void DestroyListItems(GameObject& list);
// A copy of `item` added under `list` with the name given.
Ref<GameObject> AddListItem(GameObject& list, const Template& item, std::string name);

}  // namespace lanehold
