#pragma once

#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lanehold {

// Every component of kind T on an active object, in scene order.
template <class T>
std::vector<T*> ActiveComponents(Engine& engine) {
  std::vector<T*> found;
  const auto visit = [&](const auto& self, const GameObject& node) -> void {
    if (!node.ActiveInHierarchy()) return;
    if (T* component = node.GetComponent<T>()) found.push_back(component);
    for (const auto& child : node.Children()) self(self, *child);
  };
  for (const auto& root : engine.Roots()) visit(visit, *root);
  return found;
}

}  // namespace lanehold
